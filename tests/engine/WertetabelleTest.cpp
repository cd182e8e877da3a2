// The table lookup under each edition's rules, insertion beside rows of equal input, and the
// extremes from either start.
#include "engine/Wertetabelle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Applikation::Wertetabelle;

namespace {

// One input with the result expected under each of two rule pairings; the comment beside each
// field names the Rundung and GleicheEingänge it goes with.
struct Fall {
    double eingang;
    double früherSteigung;  // SteigungZuerst, FrühereZeile
    double späterProdukt;   // ProduktZuerst, SpätereZeile
};

TEST(Wertetabelle, RegelnDerBeidenAusgaben)
{
    std::vector<double> ein;
    std::vector<double> aus;
    for (const auto& [e, w] : {std::pair{10.0, 1.0}, {0.0, 0.0}, {10.0, 4.0}, {20.0, 6.0}, {20.0, 8.0}})
        ASSERT_TRUE(Einfügen(ein, aus, e, w, 100));
    ASSERT_EQ(ein, (std::vector<double>{0, 10, 10, 20, 20}));
    ASSERT_EQ(aus, (std::vector<double>{0, 1, 4, 6, 8}));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // EXPECT_EQ compares exact doubles, so each rounding order must give its own bits: at 3 the
    // first interval (0→0, 10→1) gives the slope 1/10 times 3 under SteigungZuerst and 3·1/10,
    // written 0.3, under ProduktZuerst; inputs below 0, above 20 and NaN give 0.
    const Fall fälle[] = {
        {3.0, 3.0 * (1.0 / 10.0), 0.3},
        {10.0, 4.0, 4.0},     // inside: the later interval, whatever the rule
        {15.0, 5.0, 5.0},
        {20.0, 6.0, 8.0},     // the table ends in two rows of input 20
        {-1.0, 0.0, 0.0},
        {20.5, 0.0, 0.0},
        {nan, 0.0, 0.0},
    };
    for (const Fall& f : fälle) {
        EXPECT_EQ(Wert(ein, aus, f.eingang, Rundung::SteigungZuerst, GleicheEingänge::FrühereZeile), f.früherSteigung)
            << f.eingang;
        EXPECT_EQ(Wert(ein, aus, f.eingang, Rundung::ProduktZuerst, GleicheEingänge::SpätereZeile), f.späterProdukt)
            << f.eingang;
    }
}

// A table already at its limit of 1 row refuses the row and leaves both vectors as they were; an
// empty table reads as 0.
TEST(Wertetabelle, VolleTabelleNimmtNichtsAuf)
{
    std::vector<double> ein{1.0};
    std::vector<double> aus{2.0};
    EXPECT_FALSE(Einfügen(ein, aus, 0.0, 5.0, 1));
    EXPECT_EQ(ein.size(), 1u);
    EXPECT_EQ(aus.size(), 1u);
    EXPECT_EQ(Wert(ein, aus, 1.0, Rundung::ProduktZuerst, GleicheEingänge::SpätereZeile), 2.0);
    EXPECT_EQ(Wert({}, {}, 1.0, Rundung::ProduktZuerst, GleicheEingänge::SpätereZeile), 0.0);
}

// Expected minimum and maximum for one list of values, once when the search starts from the ±1e21
// bound and once when it starts from the first value.
struct Extremfall {
    std::vector<double> werte;
    double kleinsterGrenze, größterGrenze;       // Extremstart::Grenze
    double kleinsterErste, größterErste;         // Extremstart::ErsteZeile
};

TEST(Wertetabelle, ExtremeVonBeidenStarts)
{
    // From Grenze, Kleinster starts at 1e21 and Größter at -1e21, so values all above 1e21 leave
    // the minimum at 1e21; from ErsteZeile the first value is the start, and an empty list gives
    // the bounds either way.
    const Extremfall fälle[] = {
        {{}, 1e21, -1e21, 1e21, -1e21},
        {{3.0, -2.0, 7.0}, -2.0, 7.0, -2.0, 7.0},
        {{2e21, 3e21}, 1e21, 3e21, 2e21, 3e21},       // all beyond the lower bound
        {{-5e21, -2e21}, -5e21, -1e21, -5e21, -2e21}, // all beyond the upper bound
        {{1e21}, 1e21, 1e21, 1e21, 1e21},
    };
    for (const Extremfall& f : fälle) {
        EXPECT_EQ(Kleinster(f.werte, Extremstart::Grenze), f.kleinsterGrenze) << f.werte.size();
        EXPECT_EQ(Größter(f.werte, Extremstart::Grenze), f.größterGrenze) << f.werte.size();
        EXPECT_EQ(Kleinster(f.werte, Extremstart::ErsteZeile), f.kleinsterErste) << f.werte.size();
        EXPECT_EQ(Größter(f.werte, Extremstart::ErsteZeile), f.größterErste) << f.werte.size();
    }
}

} // namespace
