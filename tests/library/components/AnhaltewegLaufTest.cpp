/*
 * Checks the stopping-distance run at two levels. The value tests feed the pure functions of the
 * AnhaltewegLauf namespace hand-picked inputs, with boundary cases such as equality at a
 * threshold, zero factors and halfway rounding. The Anhaltelauf tests drive a whole component
 * through its LaufZustand values: they set properties, click panel entries and wait with bis until
 * a given state is reached. They then check that the same rules appear in positions, times,
 * diagram points and logged child calls. The expected texts depend on the German locale that the
 * value fixture sets.
 */
#include "library/components/AnhaltewegLauf.h"
#include "tests/library/components/AnhaltewegAufbau.h"

#include "platform/Zahlen.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Quindel::AnhaltewegLauf;
using namespace Quindel::Pruefung;
using Quindel::Anhalteweg;

namespace {

// Fixture for the pure value functions; its only duty is to fix the locale before each test.
class AnhaltewegLaufWerte : public ::testing::Test {
protected:
    // The expected texts such as "1,23 s" need the decimal comma, so every value test runs in the
    // German locale whatever the machine's default is.
    void SetUp() override { Plattform::setProgrammLocale(QLocale(QLocale::German, QLocale::Germany)); }
};

TEST_F(AnhaltewegLaufWerte, CueComesPast80MetresOrByChanceAfterTheFirstSecond)
{
    // Each row holds a position p in m, an elapsed time t in s, a chance value r and whether the
    // cue is due; the rows pin both sides of each boundary.
    const struct {
        double p, t;
        float r;
        bool fällig;
    } fälle[] = {
        {80.0, 0.5, 0.99f, false},   // exactly 80 m is not past it
        {80.001, 0.0, 0.0f, true},   // past 80 m at any time
        {40.0, 1.0, 0.999f, false},  // the first second never by chance
        {40.0, 1.001, 0.999f, true},
        {40.0, 5.0, 0.984f, false},
        {40.0, 5.0, 0.9851f, true},
    };
    // The row's inputs go into the failure message, so a failing row can be told apart from the
    // others.
    for (const auto& f : fälle)
        EXPECT_EQ(SignalFällig(f.p, f.t, f.r), f.fällig) << f.p << " " << f.t << " " << f.r;
}

TEST_F(AnhaltewegLaufWerte, ReactionDistanceAndAZeroFactor)
{
    // 70 * 1.23 / 3.6 = 23.91666…; with factor 0 the expected 86.1 is 70 * 1.23, so a zero factor
    // acts as 1 instead of dividing by zero.
    EXPECT_NEAR(Reaktionsweg(70, 1.23, 3.6), 23.916666, 1e-6);
    // A model that sets the factor to 0 still gives a finite distance.
    EXPECT_DOUBLE_EQ(Reaktionsweg(70, 1.23, 0), 86.1);
}

TEST_F(AnhaltewegLaufWerte, StopTimeIsInterpolatedOnlyPastZero)
{
    // From 1 to -1 km/h: half a step back.
    EXPECT_DOUBLE_EQ(StoppZeit(2.0, 2.02, 1.0, -1.0), 2.01);
    // Exactly 0 keeps the step's time; so does a speed equal to the previous one.
    EXPECT_DOUBLE_EQ(StoppZeit(2.0, 2.02, 1.0, 0.0), 2.02);
    // Equal speeds would give a zero denominator in the interpolation; the step's own time 2.02 is
    // expected instead.
    EXPECT_DOUBLE_EQ(StoppZeit(2.0, 2.02, -1.0, -1.0), 2.02);
}

TEST_F(AnhaltewegLaufWerte, WallDropsHalfAMetreAStepLowerSceneHigher)
{
    // Ten drop steps: step 0 gives 6.75, and each step takes off 0.5; the second scene (flag true)
    // is always 0.01 higher.
    for (int k = 0; k <= 9; ++k) {
        EXPECT_DOUBLE_EQ(MauerHöhe(k, false), 6.75 - k / 2.0) << k;
        EXPECT_DOUBLE_EQ(MauerHöhe(k, true), 6.76 - k / 2.0) << k;
    }
    EXPECT_DOUBLE_EQ(MauerHöhe(9, false), 2.25);
}

TEST_F(AnhaltewegLaufWerte, WallCrossingInterpolatesAndEqualXKeepsTheLastY)
{
    // Between the points 60 and 40, the expected y 50 is the linear value halfway along, at the
    // wall's x 20.
    const Durchgang d = MauerDurchgang(10, 60, 20, 30, 40);
    EXPECT_DOUBLE_EQ(d.x, 20);
    EXPECT_DOUBLE_EQ(d.y, 50);
    // The same call with both x values equal cannot interpolate; the x is still the wall's 20 and
    // the previous y 60 is kept.
    const Durchgang g = MauerDurchgang(30, 60, 20, 30, 40);
    EXPECT_DOUBLE_EQ(g.x, 20);
    EXPECT_DOUBLE_EQ(g.y, 60);
}

TEST_F(AnhaltewegLaufWerte, KineticEnergyAndZeroFactors)
{
    // 72 / 3.6 = 20 m/s, and 200 * 20² / 2 = 40000 J.
    EXPECT_NEAR(Bewegungsenergie(72, 3.6, 200, 1), 40000, 1e-9);
    // Both zero factors act as 1: 3 * 2² / 2 = 6.
    EXPECT_DOUBLE_EQ(Bewegungsenergie(2, 0, 3, 0), 6);
}

// The lower road's speeds after the upper run at tempo1.
std::vector<double> reihe(double tempo1, double tempo2)
{
    // The series has eight steps from the first speed to the second; for 70 → 80 each step is
    // 1.25.
    const double schritt = (tempo2 - tempo1) / 8;
    std::vector<double> läufe{tempo1 + schritt};
    // The cap of 100 ends the helper even when ReiheGehtWeiter never turns false, as it does for a
    // zero step.
    while (ReiheGehtWeiter(läufe.back(), schritt, tempo2) && läufe.size() < 100)
        läufe.push_back(läufe.back() + schritt);
    return läufe;
}

TEST_F(AnhaltewegLaufWerte, SeriesOfLowerSpeeds)
{
    // The first speed itself is not in the series; it begins one step above it and ends at exactly
    // 80.
    EXPECT_EQ(reihe(70, 80), (std::vector<double>{71.25, 72.5, 73.75, 75, 76.25, 77.5, 78.75, 80}));
    // 74.5 rounds to 74 (halves to even): a ninth run, then the series stops before 75.
    const auto neun = reihe(70, 74);
    // For 70 → 74 the step is 0.5, so nine speeds 70.5 … 74.5 follow.
    ASSERT_EQ(neun.size(), 9u);
    EXPECT_DOUBLE_EQ(neun.back(), 74.5);
    // Equal speeds give no step: the series would go on for ever.
    EXPECT_TRUE(ReiheGehtWeiter(70, 0, 70));
}

TEST_F(AnhaltewegLaufWerte, WallSettingOtherThanOneCountsAsNone)
{
    // Only exactly 1 means a wall; 0, 2, -1 and 255 all map to 0.
    EXPECT_EQ(MauerWert(1), 1);
    for (int m : {0, 2, -1, 255})
        EXPECT_EQ(MauerWert(m), 0) << m;
}

TEST_F(AnhaltewegLaufWerte, SceneTextsInTheGermanLocale)
{
    // Round(1.234, 2) gives 1.23, shown with a comma; a whole number is shown without decimals.
    EXPECT_EQ(ReaktionszeitText(Plattform::Round(1.234, 2)), QStringLiteral("Reaktionszeit: 1,23 s"));
    EXPECT_EQ(ReaktionszeitText(1), QStringLiteral("Reaktionszeit: 1 s"));
    // 41.125 lies exactly between: to the even neighbour.
    EXPECT_EQ(AufprallText(41.125), QStringLiteral("Aufprall mit 41,12 km/h"));
    EXPECT_EQ(AufprallText(70), QStringLiteral("Aufprall mit 70 km/h"));
    // Distance differences and their texts. -0.04 rounds to 0 and counts as lengthened, 0.25
    // rounds to even as 0,2, and -7.96 becomes "8 m verkürzt".
    const struct {
        double d;
        const char* text;
    } fälle[] = {
        {0.0, "Anhalteweg um 0 m verlängert"},
        {-0.04, "Anhalteweg um 0 m verlängert"},
        {0.25, "Anhalteweg um 0,2 m verlängert"},
        {12.345, "Anhalteweg um 12,3 m verlängert"},
        {-7.96, "Anhalteweg um 8 m verkürzt"},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(AnhaltewegText(f.d), QString::fromUtf8(f.text)) << f.d;
}

// ---- The run on scenes whose vehicles drive ---------------------------------------------------

TEST_F(Anhaltelauf, StartProcedureCreatesTheVehiclesAndMakesReady)
{
    // A fresh kit of its own rather than the fixture's, so the log holds everything from
    // Initialize onward.
    Bausatz frisch;
    Anhalteweg a{frisch, std::make_unique<Plattform::HandTaktgeber>()};
    a.Initialize();
    a.InitProperties();
    const QStringList& l = *frisch.protokoll();
    const QString vorbereitet = QStringLiteral("Simulation2.ErzeugeObjekt(Motorrad, Bewegung, Motorrad, Motorrad, Gelb, )");
    // The start procedure creates the lower scene's vehicle exactly once.
    EXPECT_EQ(l.count(vorbereitet), 1);
    EXPECT_EQ(frisch.s1->x(Pos), 3);
    // -1 is the idle state before a run, in which the panel offers only Start.
    EXPECT_EQ(a.LaufZustand, -1);
    EXPECT_EQ(a.LaufSchalter, QStringLiteral("Start;"));
}

TEST_F(Anhaltelauf, CueComesByPassing80MetresWithinTheFirstSecond)
{
    // At 300 km/h, about 83.3 m/s, the 80 m mark is passed well before the first second ends.
    setze("Tempo1", 300.0);
    setze("Tempo2", 300.0);
    klick("Start");
    ASSERT_TRUE(bis(2));
    const double p = b.s1->x(Pos);
    EXPECT_GT(p, 80);
    // The vehicle is past 80 m but at most one step of travel beyond it, so the cue came on the
    // step that crossed the mark.
    EXPECT_LE(p - 300 / 3.6 * dt, 80);
    // Reached within the first second, so this cue cannot have come by chance.
    EXPECT_LE(b.s1->x(Zeit), 1.0);
}

TEST_F(Anhaltelauf, CueComesNoLaterThanPassing80MetresAndByChanceOnlyAfterOneSecond)
{
    // Thirty seeds, each set after Neustart and before Start, so the run's chance draws come from
    // that seed.
    for (std::uint32_t saat = 1; saat <= 30; ++saat) {
        klick("Neustart");
        Plattform::ZufallSetzen(saat);
        klick("Start");
        ASSERT_TRUE(bis(2));
        const double p = b.s1->x(Pos);
        const double t = b.s1->x(Zeit) - k.StartZeit;
        // At the default 70 km/h the cue is never more than one step past 80 m, and when it comes
        // earlier it comes only after the first second.
        EXPECT_LE(p - 70 / 3.6 * dt, 80) << saat;
        EXPECT_TRUE(p > 80 || t > 1) << saat;
    }
}

TEST_F(Anhaltelauf, GivenReactionTimeBrakesAtTheEndOfItsDistance)
{
    // Mode 1 takes the given time 1.234, which is rounded to 1.23; braking starts 70 * 1.23 / 3.6
    // ≈ 23.917 m past the cue's position.
    setze("ReaktionsModus1", 1);
    setze("ReaktionsVorgabe1", 1.234);
    klick("Start");
    ASSERT_TRUE(bis(5));
    EXPECT_NEAR(b.s1->x(Pos) - k.SignalPosition, 70 * 1.23 / 3.6, 1e-9);
    EXPECT_NEAR(70 * 1.23 / 3.6, 23.917, 1e-3);
    EXPECT_EQ(zeilen(QStringLiteral("Simulation1.WarntextAnzeigen(R")),
              QStringList{QStringLiteral("Simulation1.WarntextAnzeigen(Reaktionszeit: 1,23 s, 24, Orange)")});
    // A given time shows no cue.
    EXPECT_TRUE(zeilen(QStringLiteral("Simulation1.WarntextAnzeigen(BREMSEN!")).isEmpty());
}

TEST_F(Anhaltelauf, StopBelowZeroMovesTheTimeBackToTheMomentOfZero)
{
    // After the step, a speed of -1 moves the time back to 2.01, while exactly 0 keeps 2.02.
    const struct {
        double v;
        double zeit;
    } fälle[] = {{-1.0, 2.01}, {0.0, 2.02}};
    for (const auto& f : fälle) {
        // Enters state 5 directly and feeds two steps of speed and time by hand; after the second
        // step the speed is held at 0 and the state becomes 7.
        k.LaufZustand = 5;
        b.s1->vorgeben(Tempo, 1.0);
        b.s1->vorgeben(Zeit, 2.0);
        k.LaufSchritt();
        b.s1->vorgeben(Tempo, f.v);
        b.s1->vorgeben(Zeit, 2.02);
        k.LaufSchritt();
        EXPECT_DOUBLE_EQ(b.s1->x(Zeit), f.zeit) << f.v;
        EXPECT_EQ(b.s1->x(Tempo), 0);
        EXPECT_EQ(k.LaufZustand, 7);
    }
}

TEST_F(Anhaltelauf, WallRunDropsTheWallAndEndsWithTheImpactOnly)
{
    setze("ReaktionsModus1", 1);
    setze("ReaktionsModus2", 3);
    klick("Start");
    ASSERT_TRUE(bis(7));
    // Cleared at state 7, so the counts below see only the wall's drop on the way to state 8.
    log().clear();
    ASSERT_TRUE(bis(8));
    const QString x = Plattform::CStr(k.MauerPosition);
    // Each of the ten wall heights is logged exactly once per scene, with the values MauerHöhe
    // gives, at the wall's position.
    for (int i = 0; i <= 9; ++i) {
        const QString z = QStringLiteral("KonfigurationGegenstand(24, 0, seitlich, ") + x + QStringLiteral(", 0, %1, 2,5, , HellGrau, DunkelRot, false)");
        EXPECT_EQ(log().count(QStringLiteral("Simulation1.") + z.arg(Plattform::CStr(6.75 - i / 2.0))), 1) << i;
        EXPECT_EQ(log().count(QStringLiteral("Simulation2.") + z.arg(Plattform::CStr(6.76 - i / 2.0))), 1) << i;
    }
    ASSERT_TRUE(bis(9));
    takt(); // waiting stops the upper scene
    EXPECT_FALSE(b.s1->läuft);
    EXPECT_EQ(k.LaufZustand, 9);
    EXPECT_EQ(k.LaufSchalter, QStringLiteral("Weiter;"));
    log().clear();
    klick("Weiter");
    ASSERT_TRUE(bisEnde());
    // After Weiter the lower vehicle is left exactly at the stop position, and the impact is
    // recorded.
    EXPECT_EQ(k.AufprallErfolgt, 1);
    EXPECT_EQ(b.s2->x(Pos), k.StoppPosition);
    // 80 km/h against 70 with the same reaction: the lower vehicle reaches the wall at speed.
    EXPECT_GT(k.Aufprallgeschwindigkeit, 30);
    EXPECT_EQ(zeilen(QStringLiteral("Simulation2.WarntextAnzeigen(A")),
              QStringList{QStringLiteral("Simulation2.WarntextAnzeigen(") + AufprallText(k.Aufprallgeschwindigkeit) +
                          QStringLiteral(", 30, Orange)")});
    EXPECT_TRUE(k.WiederholenMöglich);
    // The last panel list offers the repetition after Neustart.
    EXPECT_TRUE(zeilen(QStringLiteral("Panel.SchalterListeMitMarkierung")).last().startsWith(
        QStringLiteral("Panel.SchalterListeMitMarkierung(Neustart;Wiederholen;Mauer entfernen;")));
    EXPECT_EQ(k.LaufZustand, 14);
}

TEST_F(Anhaltelauf, ImpactOverTimeOrEnergyLeavesTheVehicleAtTheWall)
{
    setze("ReaktionsModus1", 1);
    // Each click on "Diagramm auswählen" advances DiagrammArt by one, so the three runs use kinds
    // 1, 2 and 3.
    for (int art = 1; art <= 3; ++art) {
        klick("Diagramm auswählen");
        ASSERT_EQ(k.DiagrammArt, art);
        klick("Start");
        ASSERT_TRUE(bis(9));
        klick("Weiter");
        ASSERT_TRUE(bisEnde()) << art;
        EXPECT_EQ(k.AufprallErfolgt, 1) << art;
        EXPECT_EQ(b.s2->x(Pos), k.StoppPosition) << art;
        // Neither the time diagrams nor the energy diagrams may hold a NaN or infinite point after
        // the impact.
        for (const auto& p : b.d1->punkte)
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << art;
    }
}

TEST_F(Anhaltelauf, LowerStopExactlyAtTheUpperStopIsLongerByZero)
{
    // Enters the final state with no impact and with the lower vehicle exactly at the upper stop,
    // so the difference is 0, which reads as lengthened.
    k.LaufZustand = 14;
    k.AufprallErfolgt = 0;
    k.StoppPosition = 51.3;
    b.s2->vorgeben(Pos, 51.3);
    k.LaufSchritt();
    EXPECT_EQ(zeilen(QStringLiteral("Simulation2.WarntextAnzeigen")),
              QStringList{QStringLiteral("Simulation2.WarntextAnzeigen(Anhalteweg um 0 m verlängert, 30, Orange)")});
}

// The speeds of the lower runs, one point per run in the second diagram.
std::vector<double> untereLäufe(const Diagramm& d)
{
    // Keeps only the points with r 1, a 2 and a positive x, one per lower run.
    std::vector<double> v;
    for (const auto& p : d.punkte)
        if (p.r == 1 && p.a == 2 && p.x > 0)
            v.push_back(p.x);
    return v;
}

TEST_F(Anhaltelauf, SeriesRunsTheLowerRoadAtRisingSpeeds)
{
    // For 80 the nine points are the first speed 70 and then steps of 1.25; for 74 the step of 0.5
    // gives ten points up to 74.5, as in reihe.
    const struct {
        double tempo2;
        std::vector<double> läufe;
    } fälle[] = {
        {80, {70, 71.25, 72.5, 73.75, 75, 76.25, 77.5, 78.75, 80}},
        {74, {70, 70.5, 71, 71.5, 72, 72.5, 73, 73.5, 74, 74.5}},
    };
    setze("Vorgabe", 2);
    setze("MauerAnzeigen", 0);
    setze("ReaktionsModus1", 1);
    for (const auto& f : fälle) {
        setze("Tempo2", f.tempo2);
        klick("Neustart");
        // Clears the points of earlier runs, so only this series is compared.
        b.d2->punkte.clear();
        klick("Start");
        ASSERT_TRUE(bis(9));
        klick("Weiter");
        // The long series needs a larger step limit than the default.
        ASSERT_TRUE(bisEnde(200000));
        EXPECT_EQ(untereLäufe(*b.d2), f.läufe) << f.tempo2;
        EXPECT_EQ(k.LaufZustand, 14);
        // The second scheme offers no repetition.
        EXPECT_FALSE(k.WiederholenMöglich);
        EXPECT_TRUE(zeilen(QStringLiteral("Panel.SchalterListeMitMarkierung")).last().startsWith(
            QStringLiteral("Panel.SchalterListeMitMarkierung(Neustart;Mauer verwenden;")));
    }
}

TEST_F(Anhaltelauf, SeriesAtEqualSpeedsRepeatsUntilRestart)
{
    setze("Vorgabe", 2);
    setze("MauerAnzeigen", 0);
    setze("ReaktionsModus1", 1);
    setze("Tempo2", 70.0);
    klick("Neustart");
    b.d2->punkte.clear();
    klick("Start");
    ASSERT_TRUE(bis(9));
    klick("Weiter");
    // With equal speeds the step is 0, so the series never ends; every point is 70 and at least
    // three runs have been made.
    EXPECT_FALSE(bisEnde(5000));
    EXPECT_EQ(untereLäufe(*b.d2), std::vector<double>(untereLäufe(*b.d2).size(), 70.0));
    EXPECT_GE(untereLäufe(*b.d2).size(), 3u);
    // Only Neustart stops the endless series: the state returns to -1 and the lower scene stops.
    klick("Neustart");
    EXPECT_EQ(k.LaufZustand, -1);
    EXPECT_FALSE(b.s2->läuft);
}

TEST_F(Anhaltelauf, ImpactAtTheDiagramsLastXKeepsItsY)
{
    // Relative to the signal, the vehicle is at 40 - 10 = 30, the diagram's last x. With no
    // interpolation possible, the impact point is at 35 - 10 = 25 and keeps the last y 55,
    // followed by a drop to 0.
    k.DiagrammArt = 0;
    k.LaufZustand = 13;
    k.SignalPosition = 10;
    k.StoppPosition = 35;
    b.s2->vorgeben(Pos, 40.0);
    b.d1->punkte.clear();
    b.d1->lx = 30;
    b.d1->ly = 55;
    double v = 42;
    k.Aufprall(v);
    ASSERT_GE(b.d1->punkte.size(), 2u);
    EXPECT_EQ(b.d1->punkte[0].x, 25);
    EXPECT_EQ(b.d1->punkte[0].y, 55);
    EXPECT_EQ(b.d1->punkte[1].y, 0);
    EXPECT_EQ(k.LaufZustand, 14);
    EXPECT_EQ(k.Aufprallgeschwindigkeit, 42);
}

TEST_F(Anhaltelauf, ZeroSpeedFactorAndAnOddWallSettingStillEndTheRun)
{
    const struct {
        double faktor;
        int mauer;
    } fälle[] = {{0, 1}, {3.6, 2}};
    setze("ReaktionsModus1", 1);
    for (const auto& f : fälle) {
        // Changes the model's speed factor and announces the change, so the component reads the
        // new factor.
        b.kind(QStringLiteral("Modell"))->vorgeben(QStringLiteral("SIFaktor(Geschwindigkeit)"), f.faktor);
        k.Modell->ModellÄnderung();
        setze("MauerAnzeigen", f.mauer);
        klick("Start");
        ASSERT_TRUE(bis(9)) << f.faktor;
        klick("Weiter");
        ASSERT_TRUE(bisEnde()) << f.faktor;
        EXPECT_EQ(k.LaufZustand, 14);
        EXPECT_TRUE(std::isfinite(b.s1->x(Pos)));
        EXPECT_TRUE(std::isfinite(b.s2->x(Pos)));
        // A factor 0 counts as 1: the reaction distance in m is speed times time.
        if (f.faktor == 0) {
            EXPECT_GT(k.StoppPosition - k.SignalPosition, 70.0);
        }
        // A wall setting other than 1 is no wall: no impact, the stopping distance is told.
        if (f.mauer == 2) {
            EXPECT_EQ(k.AufprallErfolgt, 0);
            EXPECT_EQ(zeilen(QStringLiteral("Simulation2.WarntextAnzeigen(Anhalteweg um")).size(), 1);
        }
        // Clears the log, so the next case's count of stopping-distance texts starts from zero.
        log().clear();
    }
}

TEST_F(Anhaltelauf, WallRunWithOneRoadShownEndsWithoutWaiting)
{
    // With only one road shown, the wall run goes to its end with no Weiter click and never starts
    // the lower scene's timer.
    setze("ReaktionsModus1", 1);
    setze("SimulationAnzeigenReal", 1);
    klick("Start");
    ASSERT_TRUE(bisEnde());
    EXPECT_EQ(k.LaufZustand, 14);
    EXPECT_TRUE(k.WiederholenMöglich);
    EXPECT_TRUE(zeilen(QStringLiteral("Simulation2.TimerStart")).isEmpty());
}

} // namespace
