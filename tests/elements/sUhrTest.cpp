/*
 * Tests the clock element's modes, hand angles and time step, its binding to a model quantity, its
 * drawing and the library variant. vorbereiten injects a hand-driven timer and a time-of-day
 * source that reads the fixture's tageszeit. Each tick therefore sees whatever time the test has
 * just set. Mode 0 follows the time of day, while Start, Stopp and Rückstellung drive the
 * stopwatch modes 1 and 2. zeigerEnde gives hand tips in twips, which the tests check against the
 * 1125-twip centre.
 */
#include "ElementTestHilfen.h"

#include "elements/Elementdienste.h"
#include "elements/sUhr.h"
#include "library/modeleditor/sUhr.h"
#include "tests/Fallnamen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace ElementTest;
using Applikation::sUhr;
using Applikation::Elementdienste::dienste;

namespace {

class UhrTest : public ::testing::Test {
protected:
    void SetUp() override { testFarbenSetzen(); }
    void TearDown() override { Applikation::Elementdienste::zurücksetzen(); }

    // A clock of 150 × 150 pixels (2250 twips) whose timer and time of day the test drives.
    Plattform::HandTaktgeber* vorbereiten(sUhr& u)
    {
        auto takt = std::make_unique<Plattform::HandTaktgeber>();
        auto* zeiger = takt.get();
        u.setTaktgeber(std::move(takt));
        // The lambda captures this, so each tick sees changes to tageszeit made after setup.
        u.setTageszeit([this] { return tageszeit; });
        // 150 pixels are 2250 twips, so the centre is at 1125.
        u.resize(150, 150);
        zeigen(u);
        return zeiger;
    }

    double tageszeit = 0;
};

struct Zeigerfall {
    const char* name;
    double uhrzeit;
    // 0 is the second hand, 1 the minute hand and 2 the hour hand.
    int zeiger;
    double grad; // clockwise from twelve
};

using Fallnamen::PrintTo;

class UhrZeiger : public UhrTest, public ::testing::WithParamInterface<Zeigerfall> {};

TEST_P(UhrZeiger, WinkelDerZeiger)
{
    const Zeigerfall& f = GetParam();
    sUhr u;
    vorbereiten(u);
    u.setModus(2);
    u.setUhrzeit(f.uhrzeit);
    // Each hand is shorter by its index: 1125 for seconds, 1125 · 5/6 for minutes and about 803.6
    // for hours.
    const double r = 1125.0 * 5 / (f.zeiger + 5);
    const double a = f.grad * M_PI / 180;
    const QPointF ende = u.zeigerEnde(f.zeiger);
    // Screen y grows downward, so twelve o'clock lies above the centre and y subtracts the cosine.
    EXPECT_NEAR(ende.x(), 1125 + r * std::sin(a), 1e-6);
    EXPECT_NEAR(ende.y(), 1125 - r * std::cos(a), 1e-6);
}

// 90 s puts the second hand at 30 s, which is 180°, and the minute hand at 1.5 min, which is 9°;
// at three o'clock the minute and second hands both point at twelve.
INSTANTIATE_TEST_SUITE_P(Uhr, UhrZeiger, ::testing::Values(
    Zeigerfall{"Null_Sekunden", 0, 0, 0}, Zeigerfall{"Null_Minuten", 0, 1, 0}, Zeigerfall{"Null_Stunden", 0, 2, 0},
    Zeigerfall{"Sekunde90_Sekunden", 90, 0, 180}, Zeigerfall{"Sekunde90_Minuten", 90, 1, 9},
    Zeigerfall{"DreiUhr_Stunden", 3 * 3600, 2, 90}, Zeigerfall{"DreiUhr_Minuten", 3 * 3600, 1, 0},
    Zeigerfall{"DreiUhr_Sekunden", 3 * 3600, 0, 0}),
    Fallnamen::NachName());

TEST_F(UhrTest, NeueUhrZeigtDieTageszeit)
{
    sUhr u;
    EXPECT_EQ(u.Modus(), 0);
    // A new clock's own timer is already running before setup replaces it.
    EXPECT_TRUE(u.taktgeber().läuft());
    auto* takt = vorbereiten(u);
    EXPECT_EQ(takt->intervall(), 1000);
    tageszeit = 36000;
    takt->ticken();
    EXPECT_EQ(u.Uhrzeit(), 36000.0);
    // The time step leaves a clock of mode 0 alone.
    u.StandardBereich = 1;
    u.ZeitschrittAusführen();
    EXPECT_EQ(u.Uhrzeit(), 36000.0);
}

TEST_F(UhrTest, StoppuhrLäuftVomGezeigtenWeiter)
{
    sUhr u;
    auto* takt = vorbereiten(u);
    tageszeit = 1000;
    // Rückstellung switches to mode 2 with the timer stopped, and Start then counts from 1000:
    // 1042 gives 42.
    u.Rückstellung();
    EXPECT_EQ(u.Modus(), 2);
    EXPECT_FALSE(takt->läuft());
    u.Start();
    tageszeit = 1042;
    takt->ticken();
    EXPECT_EQ(u.Uhrzeit(), 42.0);
    u.Stopp();
    EXPECT_EQ(u.Uhrzeit(), 42.0);
    tageszeit = 2000;
    // Starting again counts on from the shown 42, so 2010 gives 42 + 10 = 52 in mode 1.
    u.Start();
    EXPECT_EQ(u.Modus(), 1);
    tageszeit = 2010;
    takt->ticken();
    EXPECT_EQ(u.Uhrzeit(), 52.0);
    // Start in a running mode changes nothing.
    u.Start();
    takt->ticken();
    EXPECT_EQ(u.Uhrzeit(), 52.0);
    // Across midnight the shown time drops by a day.
    tageszeit = 5;
    takt->ticken();
    // The start reference is 2000 - 42 = 1958, so time of day 5 shows 5 - 1958.
    EXPECT_EQ(u.Uhrzeit(), 5.0 - 1958.0);
    // Konfiguration stores without switching the timer.
    u.Konfiguration(2, 7);
    // Konfiguration(2, 7) stores mode 2 and time 7, but the timer keeps running.
    EXPECT_TRUE(takt->läuft());
    EXPECT_EQ(u.Uhrzeit(), 7.0);
}

TEST_F(UhrTest, ZeitschrittNimmtModellzeitOderBindung)
{
    // Model time is 3.5, and the single object Auto has a quantity that reads 600.
    dienste.ModellZeit = [] { return 3.5; };
    dienste.ObjektNummerErmitteln = [](const QString& n) { return n == "Auto" ? 1 : 0; };
    dienste.AnzahlObjekte = [] { return 1; };
    dienste.GrößenNummer = [](int, const QString&) { return 1; };
    dienste.GrößenAbfrageN = [](int, int, const QString&) { return 600.0; };
    sUhr standard, gebunden;
    vorbereiten(standard);
    vorbereiten(gebunden);
    standard.StandardBereich = 1;
    standard.setModus(2);
    gebunden.setModus(2);
    // With StandardBereich 1 in mode 2, the time step takes the model time.
    standard.ZeitschrittAusführen();
    EXPECT_EQ(standard.Uhrzeit(), 3.5);
    gebunden.BezugZuweisen("Auto", "Zeit", "x");
    gebunden.AnzeigeAktualisieren();
    EXPECT_EQ(gebunden.Uhrzeit(), 0.0); // not resolved yet
    gebunden.LeistenBestücken();
    gebunden.AnzeigeAktualisieren();
    // The bound value shows only once LeistenBestücken has resolved the binding.
    EXPECT_EQ(gebunden.Uhrzeit(), 600.0);
}

TEST_F(UhrTest, ZeichnetOffscreenUndNichtEndlicheZeitOhneZeiger)
{
    sUhr u;
    vorbereiten(u);
    u.setModus(2);
    // 15 s puts the second hand at three o'clock, to the right of the centre near (110, 75).
    u.setUhrzeit(15); // second hand to three
    QImage bild = abbild(&u);
    auto rot = [&bild] { // the one-pixel hand lies on the row boundary
        return bild.pixelColor(110, 74) == QColor(192, 0, 0) || bild.pixelColor(110, 75) == QColor(192, 0, 0);
    };
    EXPECT_TRUE(rot());
    EXPECT_EQ(bild.pixelColor(75, 75), QColor(Qt::black));  // hub
    EXPECT_EQ(bild.pixelColor(40, 110), QColor(Qt::white)); // face
    // A NaN time draws no hand.
    u.setUhrzeit(std::numeric_limits<double>::quiet_NaN());
    bild = abbild(&u);
    EXPECT_FALSE(rot());
}

TEST_F(UhrTest, BibliothekHeißtZeitUndHatKeineBindung)
{
    Quindel::sUhr u;
    u.setZeit(90);
    // The library element names the time property Zeit, and Stopp leaves it in mode 2.
    EXPECT_EQ(u.Zeit(), 90.0);
    EXPECT_TRUE(u.hatEigenschaft("Zeit"));
    EXPECT_FALSE(u.hatEigenschaft("Uhrzeit"));
    EXPECT_FALSE(u.hatMethode("BezugZuweisen"));
    ASSERT_TRUE(u.aufrufen("Stopp").has_value());
    EXPECT_EQ(u.Modus(), 2);
}

} // namespace
