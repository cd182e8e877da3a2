// The operators both engines share, under each engine's rules: which axis points up (the two
// angle conversions and the turned unit vector) and whether an operator keeps what its result
// row held where it computes nothing.
#include "engine/Operatoren.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>

using namespace Applikation;

namespace {

struct Zeile {
    int Art = 0;
    double x = 0.0, y = 0.0, z = 0.0;
};

struct Fall {
    const char* name;
    Operatorregeln regeln;
    int code;
    Zeile P, L, R;
    // Expected row P afterwards, and the kinds left in L and R.
    Zeile erwartet;
    int lArt, rArt;
};

const double c = std::cos(0.5), s = std::sin(0.5);

TEST(Operatoren, JedeAusgabeNachIhrenRegeln)
{
    const Fall fälle[] = {
        // Direction angle: in the ground plane; the library keeps the row's upward component.
        {"13 Werkbank", RegelnWerkbank, 13, {3, 0, 7, 9}, {0}, {2, 0.5}, {1, c, 0, s}, 0, 0},
        {"13 Bibliothek", RegelnBibliothek, 13, {3, 0, 7, 9}, {0}, {2, 0.5}, {1, c, s, 9}, 0, 0},
        // Elevation: in the upright plane through x.
        {"14 Werkbank", RegelnWerkbank, 14, {3, 0, 7, 9}, {0}, {2, 0.5}, {1, c, s, 0}, 0, 0},
        {"14 Bibliothek", RegelnBibliothek, 14, {3, 0, 7, 9}, {0}, {2, 0.5}, {1, c, 0, s}, 0, 0},
        // A function keeps its left neighbour.
        {"14 links bleibt", RegelnWerkbank, 14, {3}, {2, 4}, {2, 0.5}, {1, c, s, 0}, 2, 0},
        // Cross product of other kinds: zero vector, or the row as it was, kind 1 either way.
        {"X Werkbank", RegelnWerkbank, 4, {3, 1, 2, 3}, {2, 5}, {1, 1, 1, 1}, {1, 0, 0, 0}, 0, 0},
        {"X Bibliothek", RegelnBibliothek, 4, {3, 1, 2, 3}, {2, 5}, {1, 1, 1, 1}, {1, 1, 2, 3}, 0, 0},
        {"X Vektoren", RegelnBibliothek, 4, {3}, {1, 1, 0, 0}, {1, 0, 1, 0}, {1, 0, 0, 1}, 0, 0},
        // The same for both: multiplication of other kinds computes nothing and uses both up.
        {"* Vektor und nichts", RegelnWerkbank, 3, {3, 1}, {1, 1, 2, 3}, {0}, {3, 1}, 0, 0},
        {"- ohne links", RegelnBibliothek, 2, {3}, {0}, {1, 1, -2, 0}, {1, -1, 2, 0}, 0, 0},
        {"/ durch 0", RegelnWerkbank, 5, {3}, {2, 4}, {2, 0}, {2, 0}, 0, 0},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Zeile P = f.P, L = f.L, R = f.R;
        QStringList meldungen;
        OperatorAnwenden(f.code, P, L, R, f.regeln, [&](const QString& t) { meldungen << t; });
        EXPECT_TRUE(meldungen.isEmpty());
        EXPECT_EQ(P.Art, f.erwartet.Art);
        EXPECT_EQ(P.x, f.erwartet.x);
        EXPECT_EQ(P.y, f.erwartet.y);
        EXPECT_EQ(P.z, f.erwartet.z);
        EXPECT_EQ(L.Art, f.lArt);
        EXPECT_EQ(R.Art, f.rArt);
    }
}

// A failed operator reports and leaves every row; a message for the wrong kinds uses them up.
TEST(Operatoren, FehlerUndMeldungen)
{
    for (const Operatorregeln& regeln : {RegelnWerkbank, RegelnBibliothek}) {
        Zeile P{3}, L{0}, R{2, -4.0};
        QStringList m;
        OperatorAnwenden(7, P, L, R, regeln, [&](const QString& t) { m << t; });
        EXPECT_EQ(m, QStringList{"hat einen Fehler bei der Berechnung ausgelöst"});
        EXPECT_EQ(P.Art, 3);
        EXPECT_EQ(R.Art, 2);

        P = {3}, L = {1, 1, 2, 3}, R = {2, 1.0};
        m.clear();
        OperatorAnwenden(1, P, L, R, regeln, [&](const QString& t) { m << t; });
        EXPECT_EQ(m, QStringList{"enthält eine Addition von Vektoren und Skalaren"});
        EXPECT_EQ(P.Art, 3);
        EXPECT_EQ(L.Art, 0);
        EXPECT_EQ(R.Art, 0);

        P = {3}, L = {0}, R = {1, 1, 2, 3};
        m.clear();
        OperatorAnwenden(14, P, L, R, regeln, [&](const QString& t) { m << t; });
        EXPECT_EQ(m, QStringList{"enthält eine ungültige Winkelkonvertierung"});
        EXPECT_EQ(R.Art, 0);
    }
}

// Operand parts: the turned unit vector turns in the ground plane; components are read only
// where the part needs them.
TEST(Operatoren, OperandteileNachDerHöhenachse)
{
    const double v[3] = {3.0, 4.0, 12.0};
    struct Teilfall {
        Operatorregeln regeln;
        int teil;
        bool skalar;
        Raumvektor erwartet;
        int gelesen; // components read, as bits
    };
    const Teilfall fälle[] = {
        {RegelnWerkbank, 6, false, {12.0 / 13, 4.0 / 13, -3.0 / 13}, 7},
        {RegelnBibliothek, 6, false, {4.0 / 13, -3.0 / 13, 12.0 / 13}, 7},
        {RegelnBibliothek, 5, false, {3.0 / 13, 4.0 / 13, 12.0 / 13}, 7},
        {RegelnWerkbank, 0, true, {3, 0, 0}, 1},
        {RegelnWerkbank, 0, false, {3, 4, 12}, 7},
        {RegelnBibliothek, 2, false, {4, 0, 0}, 2},
        {RegelnWerkbank, 4, false, {13, 0, 0}, 0},
        {RegelnWerkbank, 9, false, {0, 0, 0}, 0},
    };
    for (const Teilfall& f : fälle) {
        int gelesen = 0;
        const Raumvektor r = Operandteil(
            f.teil, f.skalar, [&](int k) { gelesen |= 1 << k; return v[k]; }, [] { return 13.0; }, f.regeln);
        SCOPED_TRACE(f.teil);
        EXPECT_EQ(r.x, f.erwartet.x);
        EXPECT_EQ(r.y, f.erwartet.y);
        EXPECT_EQ(r.z, f.erwartet.z);
        EXPECT_EQ(gelesen, f.gelesen);
    }
    // A zero magnitude gives (1, 0, 0) for both unit vectors under both rules.
    for (const Operatorregeln& regeln : {RegelnWerkbank, RegelnBibliothek})
        for (int teil : {5, 6}) {
            const Raumvektor r = Operandteil(teil, false, [](int) { return 0.0; }, [] { return 0.0; }, regeln);
            EXPECT_EQ(r.x, 1.0);
            EXPECT_EQ(r.y, 0.0);
            EXPECT_EQ(r.z, 0.0);
        }
}

} // namespace
