// The table lookup under each edition's rules, and insertion beside rows of equal input.
#include "engine/Wertetabelle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Applikation::Wertetabelle;

namespace {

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

} // namespace
