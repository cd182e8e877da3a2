/*
 * Tests the library's calculation module: the elevation angle from three coordinates with the
 * third taken as height, and a colour scheme that the library holds apart from the workbench's.
 * Both modules keep their scheme as shared state between calls, so the colour test resets them
 * before and after.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/mBerechnung.h"
#include "library/engine/mBerechnung.h"
#include "stores/mDefinitionen.h"

namespace Q = Quindel::mBerechnung;

TEST(QuindelBerechnung, HoehenwinkelMitZAlsHoehe)
{
    constexpr double P = 3.14159265358979;
    // Each row gives a, b, c and the expected angle, compared exactly; e.g. {3, 0, 4}: horizontal
    // distance 3, height 4, angle atan(4/3).
    const struct { double a, b, c, winkel; } fälle[] = {
        {0, 0, 5, P / 2}, {0, 0, -5, -P / 2}, {0, 0, 0, 0}, {3, 0, 4, std::atan(4.0 / 3.0)},
        {0, 3, 4, std::atan(4.0 / 3.0)}, {0, 5, 0, 0}, {1e-100, 0, 1e300, 0},
    };
    // The inputs are streamed so that a failing row names itself.
    for (const auto& f : fälle)
        EXPECT_EQ(Q::HöhenwinkelBerechnen(f.a, f.b, f.c), f.winkel) << f.a << " " << f.b << " " << f.c;
}

TEST(QuindelBerechnung, EigenesFarbschema)
{
    Q::zurücksetzen();
    Applikation::mBerechnung::zurücksetzen();
    // The workbench is set to scheme 4 so the library's lookup below can be seen not to read it.
    Applikation::mBerechnung::FarbschemaSetzen(4);

    // The first lookup chooses the library's scheme 1 and leaves the workbench's alone.
    EXPECT_EQ(Q::FarbeAusText("cc-rahmen1"), 255);
    EXPECT_EQ(Q::Farbschema, 1);
    EXPECT_EQ(Applikation::mDefinitionen::Farbschema, 4);
    EXPECT_EQ(Applikation::mBerechnung::FarbeAusText("cc-rahmen1"), 2236962);

    Q::FarbschemaSetzen(3);
    // The name is given in other letter case and still finds the scheme 3 entry.
    EXPECT_EQ(Q::FarbeAusText("CC-Rahmen1"), 13369344);
    Q::FarbschemaSetzen(7);
    EXPECT_EQ(Q::FarbeAusText("cc-rahmen1"), 255);
    EXPECT_EQ(Q::Farbschema, 7);
    // Scheme 0 keeps the colours of scheme 1, and the next lookup calls the setter again.
    Q::FarbschemaSetzen(0);
    EXPECT_EQ(Q::AktuelleSchemafarben.Rahmen1, 255);
    EXPECT_EQ(Q::FarbeAusText("Weiß"), 16777215);
    EXPECT_EQ(Q::Farbschema, 1);
    EXPECT_EQ(Q::FarbeAusText("hellgrün"), 8454016);
    // A decimal text just past the 32-bit unsigned range yields the same value as "Weiß".
    EXPECT_EQ(Q::FarbeAusText("4294967296"), 16777215);

    // All three resets run so that no scheme leaks into later tests.
    Q::zurücksetzen();
    Applikation::mBerechnung::zurücksetzen();
    Applikation::mDefinitionen::zurücksetzen();
}
