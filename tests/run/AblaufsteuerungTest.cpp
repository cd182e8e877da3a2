/*
 * Tests of the run control mA, driven by the fixture's clock jetzt and its values werte. They
 * cover how the model time moves in fixed-interval and real-time modes, and how a recomputation at
 * standstill and the timer setup behave. They also cover how playback walks the recorded steps,
 * ends or repeats at the last one and waits for the clock by the time factor. The rest is how
 * jumping in time, recording anew and resetting change the recording. Each test sets the modes in
 * mDefinitionen first, then calls ZeitschrittBerechnen and the start, stop and jump methods in the
 * order under test.
 */
#include "Testablauf.h"

#include <QFileInfo>

using namespace Testablauf;

// The delays add up to 3.51 s of clock time, yet three ticks of 0.25 must give 0.75 for model and
// maximum time alike.
TEST_F(Ablauf, FestesIntervallSchreitetJeTaktUmDasIntervallFort)
{
    // Any mode text but exactly "Echtzeit" means a fixed interval, however late the tick comes.
    for (const char* modus : {"Festintervall", "echtzeit", ""}) {
        SCOPED_TRACE(modus);
        mDefinitionen::Iterationsmodus = QString::fromUtf8(modus);
        mDefinitionen::Iterationsintervall = 0.25;
        // Resetting for each mode keeps the passes from adding up.
        mA::ZeitInitialisieren();
        EXPECT_EQ(mA::ModellZeit, 0.0);
        for (double verspätung : {0.01, 3.0, 0.5}) {
            jetzt += verspätung;
            mA::ZeitschrittBerechnen(false);
        }
        EXPECT_DOUBLE_EQ(mA::ModellZeit, 0.75);
        EXPECT_DOUBLE_EQ(mA::MaximaleZeit, 0.75);
    }
}

TEST_F(Ablauf, EchtzeitMitZeitfaktorZweiLäuftDoppeltSoSchnell)
{
    mDefinitionen::Zeitfaktor = 2.0;
    mA::ZeitInitialisieren();
    jetzt += 100.0; // a pause before the start is not counted
    mA::AblaufStarten();
    EXPECT_TRUE(mA::Läuft());
    // 250 ticks of 0.04 s clock time at factor 2 give 250 × 0.04 × 2 = 20.0 model seconds.
    for (int k = 0; k < 250; ++k) {
        jetzt += 0.04;
        mA::ZeitschrittBerechnen(false);
    }
    EXPECT_NEAR(mA::ModellZeit, 20.0, 1e-9);
    // 2 × 0.04 per step for quantity 1 of the object: the engines got the same steps.
    EXPECT_NEAR(werte[0][0].x, 20.0, 1e-9);
}

TEST_F(Ablauf, ZeitInitialisierenZeichnetEinenSchrittZurZeitNullAuf)
{
    // The three live steps before do not count: ZeitInitialisieren starts the recording afresh,
    // and the next tick of 0.04 s reaches 0.04.
    liveLauf(3);
    mA::ZeitInitialisieren();
    EXPECT_EQ(mA::ModellZeit, 0.0);
    EXPECT_EQ(mA::MaximaleZeit, 0.0);
    EXPECT_EQ(mA::AnzahlDatensätze, 4); // head, two values, step end
    jetzt += 0.04;
    mA::ZeitschrittBerechnen(false);
    EXPECT_DOUBLE_EQ(mA::ModellZeit, 0.04);
}

TEST_F(Ablauf, NeuberechnungImStillstandHängtEinenSchrittZurGleichenZeitAn)
{
    // liveLauf(2) leaves the time at 0.08; a recomputation (true) keeps that time and appends a
    // step without a head, two value records and the end record, 3 in all.
    liveLauf(2);
    const qint64 vorher = mA::AnzahlDatensätze;
    mA::ZeitschrittBerechnen(true);
    EXPECT_DOUBLE_EQ(mA::ModellZeit, 0.08);
    EXPECT_DOUBLE_EQ(mA::MaximaleZeit, 0.08);
    EXPECT_EQ(mA::AnzahlDatensätze, vorher + 3);
}

TEST_F(Ablauf, ZeitgeberEinstellenRundetDasIntervall)
{
    // 0.0125 s is 12.5 ms; the fixture's intervall and ZeitgeberIntervall must agree, and the
    // clock's 5.0 becomes LetzteUhrzeit.
    mDefinitionen::Iterationsintervall = 0.0125;
    jetzt = 5.0;
    mA::ZeitgeberEinstellen();
    EXPECT_EQ(intervall, 12); // 12.5 ms, halves to the even number
    EXPECT_EQ(mA::ZeitgeberIntervall(), 12);
    EXPECT_EQ(mA::LetzteUhrzeit, 5.0);
}

TEST_F(Ablauf, StartStopUndAnzeigeImStillstand)
{
    // The stub catches the timer's on/off state; the display refresh counts only while stopped, so
    // the call after starting leaves the count at 1.
    bool zeitgeber = false;
    mA::Hauptfenster.ZeitgeberSchalten = [&](bool an) { zeitgeber = an; };
    mA::AnzeigeAktualisierenImStillstand();
    EXPECT_EQ(elementeAktualisiert, 1);
    mA::TimerStartStop();
    EXPECT_TRUE(zeitgeber);
    mA::AnzeigeAktualisierenImStillstand();
    EXPECT_EQ(elementeAktualisiert, 1);
    mA::TimerStartStop();
    EXPECT_FALSE(zeitgeber);
    EXPECT_FALSE(mA::Läuft());
}

TEST_F(Ablauf, WiedergabeStartenOhneAufzeichnungSchaltetNurDenZeitgeber)
{
    // Straight after ZeitInitialisieren the status stays 1 (live) and only the run starts.
    mA::ZeitInitialisieren();
    mA::WiedergabeStarten();
    EXPECT_EQ(mDefinitionen::AufzeichnungsStatus, 1);
    EXPECT_TRUE(mA::Läuft());
}

TEST_F(Ablauf, WiedergabeNachLiveLaufEndetBeimErstenTakt)
{
    // After a live run the first call only switches to playback (status 0) without running; the
    // second starts it, and its first tick stops the run.
    liveLauf(3);
    mA::WiedergabeStarten();
    EXPECT_EQ(mDefinitionen::AufzeichnungsStatus, 0);
    EXPECT_FALSE(mA::Läuft());
    mA::WiedergabeStarten();
    EXPECT_TRUE(mA::Läuft());
    mA::ZeitschrittBerechnen(false);
    EXPECT_FALSE(mA::Läuft());

    // With repetition the end jumps back to time 0 and plays on.
    mA::WiedergabeWiederholen = true;
    mA::AblaufStarten();
    // The 99s must be overwritten by the step at time 0 that the jump back loads.
    werte[0][0] = {99, 99, 99};
    mA::ZeitschrittBerechnen(false);
    EXPECT_TRUE(mA::Läuft());
    EXPECT_EQ(mA::ModellZeit, 0.0);
    EXPECT_EQ(werte[0][0].x, 0.0);
}

TEST_F(Ablauf, NeuberechnungVorDemErstenGespieltenSchrittLiestKeinenKopf)
{
    // Two objects of two quantities each; a recomputation straight after switching to playback
    // must leave werte[1][1] and the time of 0.08 as they were.
    szene({2, 2});
    liveLauf(2);
    const auto vorher = werte;
    mA::WiedergabeStarten();
    mA::ZeitschrittBerechnen(true);
    EXPECT_EQ(werte[1][1].x, vorher[1][1].x);
    EXPECT_EQ(werte[1][1].y, vorher[1][1].y);
    EXPECT_NEAR(mA::ModellZeit, 0.08, 1e-12);
}

TEST_F(Ablauf, WiedergabeSpieltDieSchritteInIhremTaktZurück)
{
    liveLauf(3);
    const auto ende = werte;
    mA::WiedergabeStarten();
    mA::ZeitAufAnfang();
    EXPECT_EQ(mA::ModellZeit, 0.0);
    EXPECT_EQ(werte[0][1].x, 0.0);

    mA::AblaufStarten();
    const double start = jetzt;
    for (int k = 1; k <= 3; ++k) {
        // Step k stands at 0.04·k and quantity 2 recorded 0.08·k: 0.04, 0.08, 0.12 against 0.08,
        // 0.16, 0.24.
        mA::ZeitschrittBerechnen(false);
        EXPECT_NEAR(mA::ModellZeit, 0.04 * k, 1e-12);
        EXPECT_NEAR(werte[0][1].x, 0.08 * k, 1e-12);
    }
    // Each step waited on the clock for its recorded time.
    EXPECT_NEAR(jetzt - start, 0.12, 1e-12);
    EXPECT_EQ(werte[0][1].x, ende[0][1].x);
    mA::ZeitschrittBerechnen(false);
    EXPECT_FALSE(mA::Läuft());
}

TEST_F(Ablauf, WiedergabeWartetNachZeitfaktorUndNieOhnePositivenFaktor)
{
    struct Fall {
        double faktor;
        double wartezeit;
        double modellzeit;
    };
    // Factor 0.5 makes a step of 0.04 model seconds wait 0.04 / 0.5 = 0.08 s; factor 0 or below
    // waits not at all, and every case still reaches the step at 0.04.
    for (const Fall& f : {Fall{0.5, 0.08, 0.04}, Fall{0.0, 0.0, 0.04}, Fall{-1.0, 0.0, 0.04}}) {
        SCOPED_TRACE(f.faktor);
        // Status 1 so liveLauf records afresh; status 0 then plays it from the start.
        mDefinitionen::AufzeichnungsStatus = 1;
        liveLauf(1);
        mDefinitionen::AufzeichnungsStatus = 0;
        mA::ZeitAufAnfang();
        mDefinitionen::Zeitfaktor = f.faktor;
        const double start = jetzt;
        mA::ZeitschrittBerechnen(false);
        EXPECT_NEAR(jetzt - start, f.wartezeit, 1e-12);
        EXPECT_NEAR(mA::ModellZeit, f.modellzeit, 1e-12);
        // Put back so the next case records at normal speed.
        mDefinitionen::Zeitfaktor = 1.0;
    }
}

TEST_F(Ablauf, ZeitSetzenZeigtDenErstenSchrittAbDieserZeit)
{
    // Steps at 0, 0.04, 0.08, 0.12 and 0.16; 0.05 lies between two steps, so the later one at 0.08
    // is shown.
    liveLauf(4);
    mDefinitionen::AufzeichnungsStatus = 0;
    mA::ZeitSetzen(0.05);
    EXPECT_NEAR(mA::ModellZeit, 0.08, 1e-12);
    EXPECT_NEAR(werte[0][0].x, 0.08, 1e-12);

    // Beyond the last step the search stops at the end; the next step ends the playback.
    mA::AblaufStarten();
    mA::ZeitSetzen(7.0);
    mA::ZeitschrittBerechnen(false);
    EXPECT_FALSE(mA::Läuft());
}

TEST_F(Ablauf, LiveLaufNachZeitSetzenVerwirftDieSpäterenSchritte)
{
    // In live mode ZeitSetzen keeps recording (status 1), shows the step at 0.08 and refreshes the
    // display.
    liveLauf(5);
    mA::ZeitSetzen(0.08);
    EXPECT_EQ(mDefinitionen::AufzeichnungsStatus, 1);
    EXPECT_NEAR(werte[0][0].x, 0.08, 1e-12);
    EXPECT_GE(elementeAktualisiert, 1);

    jetzt += 0.04;
    mA::ZeitschrittBerechnen(false);
    EXPECT_NEAR(mA::ModellZeit, 0.12, 1e-12);
    EXPECT_NEAR(mA::MaximaleZeit, 0.12, 1e-12);
    // 36 bytes per record: the file holds exactly the counted records, so the steps after 0.08 are
    // gone.
    EXPECT_EQ(QFileInfo(mDefinitionen::TempDateiAufzeichnung).size(), mA::AnzahlDatensätze * 36);

    // Played from the start, the recording ends with the new step.
    mDefinitionen::AufzeichnungsStatus = 0;
    mA::ZeitAufAnfang();
    mA::AblaufStarten();
    std::vector<double> zeiten{mA::ModellZeit};
    // The tick that ends playback adds no time, leaving 0, 0.04, 0.08 and 0.12.
    while (mA::Läuft()) {
        mA::ZeitschrittBerechnen(false);
        if (mA::Läuft())
            zeiten.push_back(mA::ModellZeit);
    }
    ASSERT_EQ(zeiten.size(), 4u);
    EXPECT_NEAR(zeiten[3], 0.12, 1e-12);
}

TEST_F(Ablauf, AufnahmeStartenInDerWiedergabeRechnetVomGespieltenStandWeiter)
{
    liveLauf(4);
    mDefinitionen::AufzeichnungsStatus = 0;
    // Playback stands at 0.04; AufnahmeStarten switches to recording without running, and the next
    // tick computes on from there to 0.08.
    mA::ZeitSetzen(0.04);
    mA::AufnahmeStarten();
    EXPECT_EQ(mDefinitionen::AufzeichnungsStatus, 1);
    EXPECT_FALSE(mA::Läuft());
    jetzt += 0.04;
    mA::ZeitschrittBerechnen(false);
    EXPECT_NEAR(mA::ModellZeit, 0.08, 1e-12);
    EXPECT_NEAR(werte[0][0].x, 0.08, 1e-12);
    EXPECT_NEAR(mA::MaximaleZeit, 0.08, 1e-12);

    // Recording again from the start keeps the first step and the new one only.
    mDefinitionen::AufzeichnungsStatus = 0;
    mA::ZeitInitialisieren();
    // 4 records for the step at 0 (head, two values, end) plus 3 for the new step give 7.
    mA::AufnahmeStarten();
    jetzt += 0.04;
    mA::ZeitschrittBerechnen(false);
    EXPECT_NEAR(mA::ModellZeit, 0.04, 1e-12);
    EXPECT_NEAR(mA::MaximaleZeit, 0.04, 1e-12);
    EXPECT_EQ(mA::AnzahlDatensätze, 7);
}

TEST_F(Ablauf, AblaufZurücksetzenBeginntLiveBeiNull)
{
    liveLauf(3);
    mDefinitionen::AufzeichnungsStatus = 0;
    // Called in playback (status 0), the reset returns to live recording with both times at 0.
    mA::AblaufZurücksetzen();
    EXPECT_EQ(mDefinitionen::AufzeichnungsStatus, 1);
    EXPECT_EQ(mA::ModellZeit, 0.0);
    EXPECT_EQ(mA::MaximaleZeit, 0.0);
    // ZeitInitialisieren records the step at time 0, and the recomputation after it once more.
    EXPECT_EQ(mA::AnzahlDatensätze, 7);
}
