#include "library/components/AnhaltewegLauf.h"

#include "platform/Zahlen.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Quindel::AnhaltewegLauf;

namespace {

class AnhaltewegLaufWerte : public ::testing::Test {
protected:
    void SetUp() override { Plattform::setProgrammLocale(QLocale(QLocale::German, QLocale::Germany)); }
};

TEST_F(AnhaltewegLaufWerte, CueComesPast80MetresOrByChanceAfterTheFirstSecond)
{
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
    for (const auto& f : fälle)
        EXPECT_EQ(SignalFällig(f.p, f.t, f.r), f.fällig) << f.p << " " << f.t << " " << f.r;
}

TEST_F(AnhaltewegLaufWerte, ReactionDistanceAndAZeroFactor)
{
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
    EXPECT_DOUBLE_EQ(StoppZeit(2.0, 2.02, -1.0, -1.0), 2.02);
}

TEST_F(AnhaltewegLaufWerte, WallDropsHalfAMetreAStepLowerSceneHigher)
{
    for (int k = 0; k <= 9; ++k) {
        EXPECT_DOUBLE_EQ(MauerHöhe(k, false), 6.75 - k / 2.0) << k;
        EXPECT_DOUBLE_EQ(MauerHöhe(k, true), 6.76 - k / 2.0) << k;
    }
    EXPECT_DOUBLE_EQ(MauerHöhe(9, false), 2.25);
}

TEST_F(AnhaltewegLaufWerte, WallCrossingInterpolatesAndEqualXKeepsTheLastY)
{
    const Durchgang d = MauerDurchgang(10, 60, 20, 30, 40);
    EXPECT_DOUBLE_EQ(d.x, 20);
    EXPECT_DOUBLE_EQ(d.y, 50);
    const Durchgang g = MauerDurchgang(30, 60, 20, 30, 40);
    EXPECT_DOUBLE_EQ(g.x, 20);
    EXPECT_DOUBLE_EQ(g.y, 60);
}

TEST_F(AnhaltewegLaufWerte, KineticEnergyAndZeroFactors)
{
    EXPECT_NEAR(Bewegungsenergie(72, 3.6, 200, 1), 40000, 1e-9);
    EXPECT_DOUBLE_EQ(Bewegungsenergie(2, 0, 3, 0), 6);
}

// The lower road's speeds after the upper run at tempo1.
std::vector<double> reihe(double tempo1, double tempo2)
{
    const double schritt = (tempo2 - tempo1) / 8;
    std::vector<double> läufe{tempo1 + schritt};
    while (ReiheGehtWeiter(läufe.back(), schritt, tempo2) && läufe.size() < 100)
        läufe.push_back(läufe.back() + schritt);
    return läufe;
}

TEST_F(AnhaltewegLaufWerte, SeriesOfLowerSpeeds)
{
    EXPECT_EQ(reihe(70, 80), (std::vector<double>{71.25, 72.5, 73.75, 75, 76.25, 77.5, 78.75, 80}));
    // 74.5 rounds to 74 (halves to even): a ninth run, then the series stops before 75.
    const auto neun = reihe(70, 74);
    ASSERT_EQ(neun.size(), 9u);
    EXPECT_DOUBLE_EQ(neun.back(), 74.5);
    // Equal speeds give no step: the series would go on for ever.
    EXPECT_TRUE(ReiheGehtWeiter(70, 0, 70));
}

TEST_F(AnhaltewegLaufWerte, WallSettingOtherThanOneCountsAsNone)
{
    EXPECT_EQ(MauerWert(1), 1);
    for (int m : {0, 2, -1, 255})
        EXPECT_EQ(MauerWert(m), 0) << m;
}

TEST_F(AnhaltewegLaufWerte, SceneTextsInTheGermanLocale)
{
    EXPECT_EQ(ReaktionszeitText(Plattform::Round(1.234, 2)), QStringLiteral("Reaktionszeit: 1,23 s"));
    EXPECT_EQ(ReaktionszeitText(1), QStringLiteral("Reaktionszeit: 1 s"));
    // 41.125 lies exactly between: to the even neighbour.
    EXPECT_EQ(AufprallText(41.125), QStringLiteral("Aufprall mit 41,12 km/h"));
    EXPECT_EQ(AufprallText(70), QStringLiteral("Aufprall mit 70 km/h"));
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

} // namespace
