// The traffic view's recording and playback: the record layout of a step, the head, appending,
// playback paced by a handed-in clock, the end of a playback, recording on from mid-playback,
// and saving and opening ".rec" files, broken ones included.
#include "Simulationsaufbau.h"
#include "library/engine/mBerechnung.h"
#include "platform/Textdatei.h"
#include "stores/cAufzeichnungsDatei.h"
#include "tests/AlsBenutzer.h"
#include "tests/Dateibytes.h"
#include "tests/Schreibaufrufe.h"
#include "tests/Wachhund.h"

#include <QDir>
#include <QFile>
#include <array>
#include <memory>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace Quindel;
using Applikation::AufzeichnungsDatensatz;
using Applikation::cAufzeichnungsDatei;

const QString Position = QStringLiteral("Position");

// A view made where no file can be opened at all, as in a temporary folder that takes none: it
// has no recording file. Null where the limit cannot be set.
std::unique_ptr<sSimulation> ohneAufzeichnungsdatei()
{
    std::unique_ptr<sSimulation> t;
    {
        const TestHilfe::KeineFreieDatei keine;
        if (!keine.gesetzt())
            return nullptr;
        t = std::make_unique<sSimulation>();
    }
    Simulationsaufbau::anordnen(*t, false);
    return t;
}

class Aufzeichnung : public Simulationsaufbau::MitHandtakt {
protected:
    void SetUp() override
    {
        MitHandtakt::SetUp();
        s.setModellDatei(QStringLiteral("Aufzeichnung.mod"));
        s.setZeichnungsDatei(QStringLiteral("Kugel.drw"));
        s.setDatenDatei(QStringLiteral("Kugel.dat"));
    }

    // Object 1 with three quantities, object 2 with two.
    void zweiObjekte()
    {
        for (const char* m : {"Drei", "Zwei"})
            s.ErzeugeObjekt(QString::fromLatin1(m), QString::fromLatin1(m), QStringLiteral("Kugel"),
                            QStringLiteral("Kugel"), QStringLiteral("Rot"), QStringLiteral("Blau"));
        ASSERT_EQ(s.Objekt(1)->Berechnung->AnzahlGrößen(), 3);
        ASSERT_EQ(s.Objekt(2)->Berechnung->AnzahlGrößen(), 2);
    }
    // Records `n` steps of 0.5 s each (the real time runs 0.5 s per tick at factor 1).
    void aufnehmen(int n)
    {
        s.setZeitFaktor(1.0);
        s.TimerStart();
        for (int i = 0; i < n; ++i) {
            uhr += 0.5;
            s.Objekt(1)->Berechnung->setX(Position, 10.0 * (i + 1));
            takt->ticken();
        }
        s.TimerStop();
    }
    AufzeichnungsDatensatz satz(qint64 n)
    {
        cAufzeichnungsDatei d(s.TempDateiAufzeichnung());
        AufzeichnungsDatensatz r;
        EXPECT_TRUE(d.öffnen(false));
        EXPECT_TRUE(d.lesen(n, r)) << n;
        return r;
    }
    qint64 größe() { return QFile(s.TempDateiAufzeichnung()).size(); }
};

TEST_F(Aufzeichnung, OneStepWritesTheBlocksTheEndRecordAndTheHead)
{
    zweiObjekte();
    s.Neustart();
    int einzelwerte = 0, übernahmen = 0;
    s.DiagrammEinzelwert.verbinden([&](short&, short&, double&, double&, double&) { ++einzelwerte; });
    s.DiagrammWertübernahme.verbinden([&] { ++übernahmen; });
    s.Objekt(1)->Berechnung->setX(Position, 1.0);
    s.Objekt(1)->Berechnung->setz(Position, 3.0);
    s.Objekt(2)->Berechnung->setX(Position, 5.0);
    uhr += 3.0;
    s.Animationsschritt(); // a still step records too, at time 0 after a reset
    EXPECT_EQ(s.Schreibposition(), 7.0);
    EXPECT_EQ(größe(), 252);
    EXPECT_EQ(einzelwerte, 5);
    EXPECT_EQ(übernahmen, 1);
    const AufzeichnungsDatensatz kopf = satz(1);
    EXPECT_EQ(kopf.Objekt, 2);
    EXPECT_EQ(kopf.Größe, 3);
    EXPECT_EQ(kopf.Zeit, s.AufzeichnungsEnde());
    EXPECT_EQ(kopf.X, 7.0);
    EXPECT_EQ(kopf.Y, 0.0);
    const int erwartet[][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {0, 0}};
    for (int n = 2; n <= 7; ++n) {
        const AufzeichnungsDatensatz r = satz(n);
        EXPECT_EQ(r.Objekt, erwartet[n - 2][0]) << n;
        EXPECT_EQ(r.Größe, erwartet[n - 2][1]) << n;
        EXPECT_EQ(r.Zeit, 0.0) << n;
    }
    EXPECT_EQ(satz(2).X, 1.0);
    EXPECT_EQ(satz(2).Z, 3.0);
    EXPECT_EQ(satz(5).X, 5.0);
    // A second step follows the end record.
    aufnehmen(1);
    EXPECT_EQ(s.Schreibposition(), 13.0);
    EXPECT_EQ(satz(7).Objekt, 0);
    EXPECT_EQ(satz(8).Objekt, 1);
    EXPECT_DOUBLE_EQ(satz(8).Zeit, 0.5);
    EXPECT_EQ(satz(1).X, 13.0);
}

TEST_F(Aufzeichnung, EachStepReachesTheFileInTwoWrites)
{
    if (schreibaufrufe() < 0)
        GTEST_SKIP() << "The system does not count the writes (no /proc/self/io).";
    zweiObjekte();
    s.Neustart();
    uhr += 3.0;
    s.Animationsschritt();
    const qint64 vorher = schreibaufrufe();
    aufnehmen(5);
    EXPECT_LE(schreibaufrufe() - vorher, 2 * 5);
    EXPECT_EQ(größe(), 6 * 6 * 36 + 36);
    EXPECT_EQ(satz(1).X, 37.0);
}

TEST_F(Aufzeichnung, AFullDiskKeepsTheWholeStepsAndSaysSo)
{
    zweiObjekte();
    s.Neustart();
    uhr += 3.0;
    s.Animationsschritt();
    const QByteArray vorher = dateiBytes(s.TempDateiAufzeichnung());
    ASSERT_EQ(vorher.size(), 252);
    // Room for part of the next step of six records only.
    const TestHilfe::BenutzerLauf lauf = TestHilfe::mitDateigrenze(vorher.size() + 100, [&] {
        aufnehmen(3);
        return s.FehlerText() + QStringLiteral("#%1").arg(s.Schreibposition());
    });
    ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
    EXPECT_EQ(lauf.text, QString::fromUtf8("Die Aufzeichnung konnte nicht weitergeschrieben werden. Die Datei würde "
                                           "größer, als das System erlaubt.#7"));
    EXPECT_EQ(dateiBytes(s.TempDateiAufzeichnung()).toHex(), vorher.toHex());
}

// A recording file that can no longer be opened during the run (here a folder took its name) is
// told once with the reason, as a full disk is, instead of losing the steps unsaid.
TEST_F(Aufzeichnung, ARecordingFileThatWentAwayIsToldOnce)
{
    zweiObjekte();
    s.Neustart();
    aufnehmen(1);
    ASSERT_TRUE(s.FehlerText().isEmpty());
    const QString pfad = s.TempDateiAufzeichnung();
    ASSERT_TRUE(QFile::remove(pfad));
    ASSERT_TRUE(QDir().mkdir(pfad));
    aufnehmen(3);
    EXPECT_EQ(s.FehlerText().toStdString(),
              "Die Aufzeichnung konnte nicht weitergeschrieben werden. '" + pfad.toStdString() + "' ist ein Ordner.");
    EXPECT_TRUE(QDir().rmdir(pfad));
}

// A view whose recording file cannot be made (here no file can be opened at all, as in a
// temporary folder that takes none) says so once, at the first step, with the reason, as a
// full disk does; the run goes on, its values still reach the diagrams.
TEST_F(Aufzeichnung, ARecordingThatCannotBeMadeIsToldOnce)
{
    const TestHilfe::BenutzerLauf lauf = TestHilfe::imKind([] { return true; }, [this] {
        const std::unique_ptr<sSimulation> t = ohneAufzeichnungsdatei();
        if (!t)
            return QStringLiteral("keine Grenze");
        Plattform::HandTaktgeber* zeit = Simulationsaufbau::handTakt(*t, [this] { return uhr; });
        t->setPfad(Simulationsaufbau::Ordner);
        t->setModellDatei(QStringLiteral("Aufzeichnung.mod"));
        t->setZeichnungsDatei(QStringLiteral("Kugel.drw"));
        t->setDatenDatei(QStringLiteral("Kugel.dat"));
        t->ErzeugeObjekt(QStringLiteral("Drei"), QStringLiteral("Drei"), QStringLiteral("Kugel"),
                         QStringLiteral("Kugel"), QStringLiteral("Rot"), QStringLiteral("Blau"));
        t->Neustart();
        int einzelwerte = 0;
        t->DiagrammEinzelwert.verbinden([&](short&, short&, double&, double&, double&) { ++einzelwerte; });
        t->setZeitFaktor(1.0);
        t->TimerStart();
        for (int i = 0; i < 3; ++i) {
            uhr += 0.5;
            zeit->ticken();
        }
        return (t->FehlerKastenSichtbar() ? t->FehlerText() : QStringLiteral("kein Fehlerkasten"))
            + QStringLiteral("#%1#%2").arg(t->TempDateiAufzeichnung()).arg(einzelwerte);
    });
    ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
    EXPECT_EQ(lauf.text.toStdString(), "Die Aufzeichnungsdatei konnte nicht angelegt werden. Es sind zu viele "
                                       "Dateien zugleich geöffnet.##9");
}

// Saving a recording whose file could not be made names the reason the view was told, and
// writes nothing.
TEST_F(Aufzeichnung, SavingARecordingThatCouldNotBeMadeNamesTheReason)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString ziel = ordner.filePath(QStringLiteral("a.rec"));
    const TestHilfe::BenutzerLauf lauf = TestHilfe::imKind([] { return true; }, [&ziel] {
        const std::unique_ptr<sSimulation> t = ohneAufzeichnungsdatei();
        if (!t)
            return QStringLiteral("keine Grenze");
        t->DateiDialog = [&ziel](bool, const QString&, const QString&) { return ziel; };
        t->AufzeichnungSpeichernMitDialog();
        return t->FehlerKastenSichtbar() ? t->FehlerText() : QStringLiteral("kein Fehlerkasten");
    });
    ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
    EXPECT_EQ(lauf.text.toStdString(), "Fehler beim Speichern der Datei.\n"
                                       "Die Aufzeichnungsdatei konnte nicht angelegt werden.\n"
                                       "Es sind zu viele Dateien zugleich geöffnet.");
    EXPECT_FALSE(QFile::exists(ziel));
}

TEST_F(Aufzeichnung, PlaybackWaitsForTheRecordedTimeWithoutBlocking)
{
    zweiObjekte();
    s.Neustart();
    aufnehmen(4); // steps at 0, 0.5, 1.0, 1.5
    s.WiedergabeStarten();
    EXPECT_EQ(s.AufzeichnungsStatus(), 0);
    EXPECT_TRUE(takt->läuft());
    // The restart showed the first step.
    EXPECT_EQ(s.Objekt(1)->Berechnung->X(Position), 10.0);
    EXPECT_EQ(s.Leseposition(), 7.0);
    // 0.2 s later the next step (0.5 s) is not due: nothing changes, and the call returns.
    uhr += 0.2;
    takt->ticken();
    EXPECT_EQ(s.Objekt(1)->Berechnung->X(Position), 10.0);
    EXPECT_EQ(s.Leseposition(), 7.0);
    uhr += 0.35;
    takt->ticken();
    EXPECT_EQ(s.Objekt(1)->Berechnung->X(Position), 20.0);
    EXPECT_NEAR(s.ZeitPunkt(), 0.55, 1e-9);
    // A factor of 0 or below waits for nothing.
    s.setZeitFaktor(0.0);
    takt->ticken();
    EXPECT_EQ(s.Objekt(1)->Berechnung->X(Position), 30.0);
    takt->ticken();
    EXPECT_EQ(s.Objekt(1)->Berechnung->X(Position), 40.0);
    // The end stops the timer without Autoreverse.
    takt->ticken();
    EXPECT_FALSE(takt->läuft());
}

TEST_F(Aufzeichnung, AutoreverseRestartsButAnEmptyRecordingStops)
{
    zweiObjekte();
    s.Neustart();
    aufnehmen(2);
    s.setAutoreverse(true);
    s.setZeitFaktor(0.0);
    s.WiedergabeStarten();
    takt->ticken(); // step 2
    takt->ticken(); // end: starts anew
    EXPECT_TRUE(takt->läuft());
    EXPECT_EQ(s.Leseposition(), 1.0);
    // An empty recording: the head reads as zeros, nothing restarts forever.
    sSimulation leer;
    leer.setAutoreverse(true);
    leer.WiedergabeStarten();
    leer.Animationsschritt(true);
    EXPECT_EQ(leer.AufzeichnungsStatus(), 0);
    EXPECT_LE(leer.Schreibposition(), 1.0);
}

TEST_F(Aufzeichnung, RecordingOnFromMidPlaybackDropsTheRestOfTheOldRecording)
{
    zweiObjekte();
    s.Neustart();
    aufnehmen(8); // 8 blocks of 6 records: end record 49
    s.setZeitFaktor(0.0);
    s.WiedergabeStarten();
    takt->ticken(5); // steps 1 to 6 read: at the end record 37... of step 6
    const double lese = s.Leseposition();
    EXPECT_EQ(lese, 37.0);
    s.AufnahmeStarten();
    EXPECT_EQ(s.AufzeichnungsStatus(), 1);
    EXPECT_EQ(s.Schreibposition(), 37.0);
    // Played back before anything new is recorded: the old steps 7 and 8 never show.
    s.TimerStop();
    s.WiedergabeStarten();
    takt->ticken(10);
    EXPECT_EQ(s.Objekt(1)->Berechnung->X(Position), 60.0);
    EXPECT_FALSE(takt->läuft());
    // Recording on goes on at the record after the position reached.
    s.TimerStop();
    s.WiedergabeStarten();
    takt->ticken(2);
    s.AufnahmeStarten();
    const double p = s.Schreibposition();
    aufnehmen(1);
    EXPECT_EQ(satz(static_cast<qint64>(p) + 1).Objekt, 1);
    EXPECT_EQ(s.Schreibposition(), p + 6.0);
}

TEST_F(Aufzeichnung, RecordingOnFromRecordFortyGoesOnAtFortyOne)
{
    // One object of two quantities: three records a step, end records 4, 7, ..., 40, ...
    s.ErzeugeObjekt(QStringLiteral("Zwei"), QStringLiteral("Zwei"), QStringLiteral("Kugel"), QStringLiteral("Kugel"),
                    QStringLiteral("Rot"), QStringLiteral("Blau"));
    s.Neustart();
    aufnehmen(15);
    s.setZeitFaktor(0.0);
    s.WiedergabeStarten(); // shows step 1
    takt->ticken(12);
    ASSERT_EQ(s.Leseposition(), 40.0);
    s.AufnahmeStarten();
    aufnehmen(1);
    EXPECT_EQ(satz(41).Objekt, 1);
    EXPECT_EQ(satz(41).Größe, 1);
    EXPECT_EQ(satz(43).Objekt, 0);
    EXPECT_EQ(s.Schreibposition(), 43.0);
    EXPECT_EQ(satz(1).X, 43.0);
}

TEST_F(Aufzeichnung, SavingAndOpeningCopyAndCheckTheFile)
{
    zweiObjekte();
    s.Neustart();
    aufnehmen(3);
    QTemporaryDir ordner;
    const QString gut = ordner.filePath(QStringLiteral("gut.rec"));
    s.AufzeichnungSpeichern(gut);
    EXPECT_FALSE(s.FehlerKastenSichtbar());
    QFile g(gut);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QByteArray inhalt = g.readAll();
    EXPECT_EQ(inhalt.size(), 19 * 36);

    // An empty dialog result copies nothing and shows nothing.
    s.DateiDialog = [](bool, const QString&, const QString&) { return QString(); };
    s.AufzeichnungSpeichernMitDialog();
    EXPECT_FALSE(s.FehlerKastenSichtbar());

    // Broken files leave the recording as it is.
    auto schreiben = [&](const QString& name, const QByteArray& daten) {
        bytesSchreiben(ordner.filePath(name), daten);
        return ordner.filePath(name);
    };
    QByteArray falscherKopf = inhalt;
    falscherKopf[12] = char(0x7f); // the end position's double turns huge
    falscherKopf[19] = char(0x7f);
    QByteArray fremdesObjekt = inhalt;
    fremdesObjekt[36] = 9; // object 9 of 2
    const QByteArray kaputt[] = {inhalt.left(100), QByteArray(), falscherKopf, fremdesObjekt,
                                 QByteArray(36 * 10000, char(0xff))};
    aufnehmen(1);
    const qint64 vorher = größe();
    for (const QByteArray& k : kaputt) {
        s.FehlerVerbergen();
        s.AufzeichnungÖffnen(schreiben(QStringLiteral("kaputt.rec"), k));
        EXPECT_TRUE(s.FehlerKastenSichtbar());
        EXPECT_EQ(s.FehlerText(), QString::fromUtf16(u"Fehler beim Öffnen der Datei."));
        EXPECT_EQ(größe(), vorher);
    }
    s.FehlerVerbergen();
    s.DateiDialog = [&](bool speichern, const QString& titel, const QString&) {
        EXPECT_FALSE(speichern);
        EXPECT_EQ(titel, QString::fromUtf16(u"Diagramm Öffnen"));
        return gut;
    };
    s.AufzeichnungÖffnenMitDialog();
    EXPECT_FALSE(s.FehlerKastenSichtbar());
    EXPECT_EQ(größe(), 19 * 36);
    // Played back, the opened recording's head counts.
    s.setZeitFaktor(0.0);
    s.WiedergabeStarten();
    EXPECT_EQ(s.Schreibposition(), 19.0);
    takt->ticken(2);
    EXPECT_EQ(s.Objekt(1)->Berechnung->X(Position), 30.0);

    s.AufzeichnungSpeichern(ordner.filePath(QStringLiteral("fehlt/x.rec")));
    EXPECT_TRUE(s.FehlerKastenSichtbar());
    EXPECT_EQ(s.FehlerText(), QStringLiteral("Fehler beim Speichern der Datei. ")
                                  + mBerechnung::Speicherhinweis(
                                      QStringLiteral("Den Ordner '%1' gibt es nicht.").arg(ordner.filePath("fehlt")), false));
}

TEST_F(Aufzeichnung, AModelOfTheMostQuantitiesIsCreatedAndRecorded)
{
    // 32767 quantities: a 16-bit loop counter over them would wrap and never end.
    QTemporaryDir ordner;
    QStringList zeilen{"[Viel]", "Nullpunkt 0 ; 0"};
    for (int i = 1; i <= cBerechnung::MaxAnzahl; ++i)
        zeilen.append(QStringLiteral("Parameter P%1 ; p ; m ; 1 ; Skalar ; %1 ; ; ; 0 ; 0").arg(i));
    ASSERT_TRUE(Plattform::Textdatei::schreiben(ordner.filePath(QStringLiteral("Viel.mod")), zeilen).isEmpty());
    for (const char* datei : {"Kugel.drw", "Kugel.dat"})
        ASSERT_TRUE(QFile::copy(Simulationsaufbau::Ordner + QLatin1Char('/') + QLatin1String(datei),
                                ordner.filePath(QLatin1String(datei))));
    s.setPfad(ordner.path());
    s.setModellDatei(QStringLiteral("Viel.mod"));
    Wachhund wache("Objekt und Aufzeichnung mit 32767 Größen", std::chrono::seconds(25));
    s.ErzeugeObjekt(QStringLiteral("Viel"), QStringLiteral("Viel"), QStringLiteral("Kugel"), QStringLiteral("Kugel"),
                    QStringLiteral("Rot"), QStringLiteral("Blau"));
    ASSERT_EQ(s.Objekt(1)->Berechnung->AnzahlGrößen(), cBerechnung::MaxAnzahl);
    s.Neustart();
    s.Animationsschritt();
    EXPECT_EQ(s.Schreibposition(), 2.0 + cBerechnung::MaxAnzahl);
    EXPECT_EQ(satz(1).Größe, cBerechnung::MaxAnzahl);
    const AufzeichnungsDatensatz letzter = satz(1 + cBerechnung::MaxAnzahl);
    EXPECT_EQ(letzter.Größe, cBerechnung::MaxAnzahl);
    EXPECT_EQ(letzter.X, double(cBerechnung::MaxAnzahl));
}

TEST_F(Aufzeichnung, ARecordingWithNonFiniteValuesOpensAgain)
{
    // A model that diverged leaves infinite and undefined values in its recording; the file the
    // view saved must open again.
    zweiObjekte();
    s.Neustart();
    s.setZeitFaktor(1.0);
    s.TimerStart();
    const double werte[] = {qInf(), -qInf(), qQNaN()};
    for (const double w : werte) {
        uhr += 0.5;
        s.Objekt(1)->Berechnung->setX(Position, w);
        s.Objekt(2)->Berechnung->setY(Position, w);
        takt->ticken();
    }
    s.TimerStop();
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("weg.rec"));
    s.AufzeichnungSpeichern(datei);
    ASSERT_FALSE(s.FehlerKastenSichtbar());
    s.AufzeichnungÖffnen(datei);
    EXPECT_FALSE(s.FehlerKastenSichtbar()) << s.FehlerText().toStdString();
    s.setZeitFaktor(0.0);
    s.WiedergabeStarten();
    takt->ticken();
    EXPECT_EQ(s.Objekt(1)->Berechnung->X(Position), -qInf());
}

TEST_F(Aufzeichnung, DraggingTheTimeMarkerShowsTheStepAtOrAfterIt)
{
    zweiObjekte();
    s.MaßstabsAnpassung();
    s.setStatusAnzeigen(true);
    s.Neustart();
    aufnehmen(4); // x = 10, 20, 30, 40 at 0, 0.5, 1.0, 1.5 s
    s.WiedergabeStarten();
    s.TimerStop();
    ASSERT_EQ(s.AufzeichnungsEnde(), 1.5);
    const std::array<double, 4> z = s.Zeitleiste();
    ASSERT_NE(z[2], z[3]);
    s.MausGedrückt(z[0], z[1]);
    ASSERT_TRUE(s.ZeitZiehen);
    // 0.75 s, while the clock stands still: the step of 1.0 s shows at once.
    s.MausBewegt(z[2] + (z[3] - z[2]) * 0.5, z[1]);
    EXPECT_EQ(s.Objekt(1)->Berechnung->X(Position), 30.0);
    EXPECT_EQ(s.ZeitPunkt(), 1.0);
    s.MausBewegt(z[2], z[1]); // back to the start
    EXPECT_EQ(s.Objekt(1)->Berechnung->X(Position), 10.0);
    s.MausLosgelassen();
    EXPECT_FALSE(takt->läuft());
}

TEST_F(Aufzeichnung, LightsInPlaybackAdvanceOncePerPlayedStep)
{
    zweiObjekte();
    s.ErzeugeAmpel(1, 1, 1, 0); // red for 5 s
    s.Neustart();
    aufnehmen(16); // steps every 0.5 s up to 7.5 s
    s.Ampel(1)->setZustand(1);
    s.setZeitFaktor(0.25);
    s.WiedergabeStarten();
    // A tick every 0.1 s of real time: 0.025 s of model time, a recorded step every 20 ticks.
    double umgesprungen = -1.0;
    s.AmpelUmgesprungen.verbinden([&](short&, int&, int&) {
        if (umgesprungen < 0.0)
            umgesprungen = s.ZeitPunkt();
    });
    for (int i = 0; i < 20 * 16 && takt->läuft(); ++i) {
        uhr += 0.1;
        takt->ticken();
    }
    // The red phase ends with the model time of 5 s, not after a fraction of it.
    EXPECT_GE(umgesprungen, 4.4);
    EXPECT_LE(umgesprungen, 5.6);
}

TEST_F(Aufzeichnung, SeekingFindsTheStepOfTheTime)
{
    zweiObjekte();
    s.Neustart();
    aufnehmen(4); // steps at 0, 0.5, 1.0, 1.5
    s.setZeitFaktor(0.0);
    s.WiedergabeStarten();
    takt->ticken(1); // the second step, at 0.5 s
    s.TimerStop();
    ASSERT_EQ(s.ZeitPunkt(), 0.5);
    s.AufzeichnungSuchen();
    EXPECT_EQ(s.Leseposition(), 7.0); // the next read takes the step of 0.5 s
    s.Neustart();
    s.AufzeichnungSuchen();
    EXPECT_EQ(s.Leseposition(), 1.0);
}

} // namespace
