// The time step on small models worked by hand: both methods, one and ten steps.
#include "tests/Fallnamen.h"
#include "tests/engine/ModellAufbau.h"

#include <cmath>

using namespace Applikation;

namespace {

// Absolute tolerance for results worked by hand, where the engine's rounding may differ in the
// last bits.
constexpr double genau = 1e-12;

class Zeitschritt : public ModellAufbau {};

// ds/dt = s from s = 1.
class Wachstum : public ModellAufbau, public ::testing::WithParamInterface<std::tuple<const char*, int, double>> {};

// ds = s on s, assigned so the rate formula sees s; one Euler-Cauchy step of 0.1 from 1 gives 1 +
// 0.1·1 = 1.1.
TEST_P(Wachstum, FolgtDerHandrechnung)
{
    z("Zustand", "Bestand; s; ; 1; Skalar; ; 1");
    z("Änderung", "Zuwachs; ds; s; s");
    z("Zuordnung", "s; ds");
    laden();
    ASSERT_EQ(b.AnzahlFehler(), 0) << b.FehlerGesamt().toStdString();
    const auto [verfahren, anzahl, erwartet] = GetParam();
    schritte(verfahren, anzahl, 0.1);
    EXPECT_NEAR(g("s").x(), erwartet, genau);
    EXPECT_TRUE(sätze.isEmpty());
}

// Classic fourth-order stages for ds/dt = s from 1 with h = 0.1: k1 = 1, k2 = 1 + 0.05·1 = 1.05,
// k3 = 1 + 0.05·1.05 = 1.0525, k4 = 1 + 0.1·1.0525 = 1.10525; since the equation is linear, each
// step multiplies by the same factor, so ten steps give rk1 to the tenth.
const double rk1 = 1.0 + 0.1 * (1.0 + 2 * 1.05 + 2 * 1.0525 + 1.10525) / 6.0;

INSTANTIATE_TEST_SUITE_P(Verfahren, Wachstum,
                         ::testing::Values(std::make_tuple("Euler-Cauchy", 1, 1.1),
                                           std::make_tuple("Euler-Cauchy", 10, std::pow(1.1, 10)),
                                           std::make_tuple("Runge-Kutta", 1, rk1),
                                           std::make_tuple("Runge-Kutta", 10, std::pow(rk1, 10))),
                         [](const auto& info) {
                             // The step count goes into the case name, with the singular suffix
                             // for a single step.
                             const int n = std::get<1>(info.param);
                             return Fallnamen::testname(std::get<0>(info.param)) + "_" + std::to_string(n) +
                                    (n == 1 ? "Schritt" : "Schritte");
                         });

// x' = v, v' = -x from (1, 0); the rate of v stands first, so a rate applied at once would
// change what the rate of x sees.
TEST_F(Zeitschritt, SchwingerWendetRatenErstNachAllenAn)
{
    // With x = 1 and v = 0, one Euler-Cauchy step should give x = 1 + 0.1·0 = 1; if dv were
    // applied before dx read v, x would come out as 0.99.
    z("Zustand", "Lage; x; ; 1; Skalar; ; 1");
    z("Zustand", "Tempo; v; ; 1; Skalar; ; 0");
    z("Änderung", "Beschleunigung; dv; v; -x");
    z("Änderung", "Geschwindigkeit; dx; x; v");
    z("Zuordnung", "x; dv");
    z("Zuordnung", "v; dx");
    laden();
    ASSERT_EQ(b.AnzahlFehler(), 0) << b.FehlerGesamt().toStdString();

    schritte("Euler-Cauchy", 1, 0.1);
    EXPECT_NEAR(g("x").x(), 1.0, genau);
    EXPECT_NEAR(g("v").x(), -0.1, genau);

    // The model keeps its state between calls, so both states go back to the start before the
    // second method.
    g("x").setX(1.0);
    g("v").setX(0.0);
    schritte("Runge-Kutta", 1, 0.1);
    const double h = 0.1;
    // Runge-Kutta on x'' = -x matches the series of cos and -sin up to h⁴: x = 1 - h²/2 + h⁴/24
    // and v = -(h - h³/6).
    EXPECT_NEAR(g("x").x(), 1 - h * h / 2 + h * h * h * h / 24, genau);
    EXPECT_NEAR(g("v").x(), -(h - h * h * h / 6), genau);
}

// r' = v, v' = g as vectors: Runge-Kutta is exact for the parabola, Euler-Cauchy lags.
TEST_F(Zeitschritt, WurfAlsVektor)
{
    // Gravity (0, -10, 0) and a start speed of (1, 2, 3), so only the y component of v changes.
    z("Parameter", "Schwere; g; ; 1; Vektor; ; 0; -10; 0");
    z("Zustand", "Ort; r; ; 1; Vektor; ; 0; 0; 0");
    z("Zustand", "Tempo; v; ; 1; Vektor; ; 1; 2; 3");
    z("Änderung", "Ortsänderung; dr; r; v");
    z("Änderung", "Tempoänderung; dv; v; g");
    z("Zuordnung", "v; dr");
    z("Zuordnung", "g; dv");
    laden();
    ASSERT_EQ(b.AnzahlFehler(), 0) << b.FehlerGesamt().toStdString();

    struct Fall {
        const char* verfahren;
        int anzahl;
        Raumvektor r, v;
    };
    // Euler-Cauchy uses the speed from before each step: after one step r = 0.1·(1, 2, 3) and v.y
    // = 2 - 1; after ten steps r.y = 0.1·(2 + 1 + … - 7) = -2.5, while Runge-Kutta hits the
    // parabola exactly, 2·1 - 5·1² = -3.
    const Fall fälle[] = {
        {"Euler-Cauchy", 1, {0.1, 0.2, 0.3}, {1, 1, 3}},
        {"Euler-Cauchy", 10, {1, -2.5, 3}, {1, -8, 3}},
        {"Runge-Kutta", 10, {1, -3, 3}, {1, -8, 3}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::string(f.verfahren) + " " + std::to_string(f.anzahl));
        // Each case starts again from r = 0, v = (1, 2, 3) because the previous case left its own
        // state behind.
        g("r").setX(0), g("r").setY(0), g("r").setZ(0);
        g("v").setX(1), g("v").setY(2), g("v").setZ(3);
        schritte(f.verfahren, f.anzahl, 0.1);
        EXPECT_NEAR(g("r").x(), f.r.x, genau);
        EXPECT_NEAR(g("r").y(), f.r.y, genau);
        EXPECT_NEAR(g("r").z(), f.r.z, genau);
        EXPECT_NEAR(g("v").x(), f.v.x, genau);
        EXPECT_NEAR(g("v").y(), f.v.y, genau);
        EXPECT_NEAR(g("v").z(), f.v.z, genau);
    }
}

// The stored value runs past the lower limit; reads stay at the limit.
TEST_F(Zeitschritt, ZustandMitGrenzen)
{
    // Three unit steps at rate -1 take the stored value from 0 to -3, while x() reads 0.
    z("Zustand", "Vorrat; s; ; 1; Skalar; ; 0; ; ; ; ; 0; 10000");
    z("Änderung", "Verbrauch; ds; s; -1");
    laden();
    schritte("Euler-Cauchy", 3, 1.0);
    EXPECT_EQ(g("s").x(), 0.0);
    EXPECT_NEAR(g("s").gespeichertX(), -3.0, genau);
}

// Every pass reads the values from before the pass, whatever the list order: after one step
// only the first link of the chain shows the new state.
TEST_F(Zeitschritt, KetteFolgtEinenDurchgangVersetzt)
{
    // The chain c ← b ← a ← s is listed in reverse; after one step s = 1 + 1 = 2 and a shows 2,
    // but b only shows 1 and c shows 0, each link one pass behind the one it reads.
    z("Zwischengröße", "Drei; c; Formel; b; ; ; ; 1; Skalar");
    z("Zwischengröße", "Zwei; b; Formel; a; ; ; ; 1; Skalar");
    z("Zwischengröße", "Eins; a; Formel; s; ; ; ; 1; Skalar");
    z("Zustand", "Quelle; s; ; 1; Skalar; ; 1");
    z("Änderung", "Zufluss; ds; s; 1");
    z("Zuordnung", "b; c");
    z("Zuordnung", "a; b");
    z("Zuordnung", "s; a");
    laden();
    ASSERT_EQ(b.AnzahlFehler(), 0) << b.FehlerGesamt().toStdString();
    schritte("Euler-Cauchy", 1, 1.0);
    EXPECT_EQ(g("s").x(), 2.0);
    EXPECT_EQ(g("a").x(), 2.0);
    EXPECT_EQ(g("b").x(), 1.0);
    EXPECT_EQ(g("c").x(), 0.0);
}

// A method name that matches neither name exactly, including a different case, the empty string
// and a shortened name, leaves s at 1.
TEST_F(Zeitschritt, UnbekanntesVerfahrenTutNichts)
{
    z("Zustand", "Bestand; s; ; 1; Skalar; ; 1");
    z("Änderung", "Zuwachs; ds; s; 1");
    laden();
    for (const char* verfahren : {"runge-kutta", "", "Euler"}) {
        schritte(verfahren, 1, 1.0);
        EXPECT_EQ(g("s").x(), 1.0) << verfahren;
    }
}

// The table maps 0→0 and 10→100, so the input 2,5 (decimal comma) interpolates to 25; Wahl's test
// 2.5 > 2 holds and gives 7, Nie's 2.5 < 2 fails and gives 0.5; dt 0 lets the step evaluate
// without moving any state.
TEST_F(Zeitschritt, TabelleUndVerzweigung)
{
    mTabellenRaum::TabellenZeileHinzufügen(QStringLiteral("Kennlinie"), QStringLiteral("Zeile"),
                                           QStringLiteral("0;0"));
    mTabellenRaum::TabellenZeileHinzufügen(QStringLiteral("Kennlinie"), QStringLiteral("Zeile"),
                                           QStringLiteral("10;100"));
    z("Parameter", "Eingang; e; ; 1; Skalar; ; 2,5");
    z("Zwischengröße", "Kurve; k; Tabelle; e; ; Kennlinie; ; 1; Skalar");
    z("Verzweigung", "Wahl; w; ; 1; Skalar; e; >; 2; 7; e");
    z("Verzweigung", "Nie; n; ; 1; Skalar; e; <; 2; 7; 0,5");
    z("Zuordnung", "e; k");
    z("Zuordnung", "e; w");
    z("Zuordnung", "e; n");
    laden();
    ASSERT_EQ(b.AnzahlFehler(), 0) << b.FehlerGesamt().toStdString();
    schritte("Euler-Cauchy", 1, 0.0);
    EXPECT_NEAR(g("k").x(), 25.0, genau);
    EXPECT_EQ(g("w").x(), 7.0);
    EXPECT_EQ(g("n").x(), 0.5);
}

// A vector rate cannot be added to a scalar state: s stays 1 and the step records the message
// instead.
TEST_F(Zeitschritt, VektorrateAufSkalarWirdGemeldet)
{
    z("Parameter", "Richtung; r; ; 1; Vektor; ; 1; 2; 3");
    z("Zustand", "Bestand; s; ; 1; Skalar; ; 1");
    z("Änderung", "Zuwachs; ds; s; r");
    z("Zuordnung", "r; ds");
    laden();
    schritte("Euler-Cauchy", 1, 1.0);
    EXPECT_EQ(g("s").x(), 1.0);
    EXPECT_TRUE(sätze.contains(QStringLiteral(
        "Zustandsgröße Bestand ist ein Skalar, die Änderungsrate `Zuwachs´ ergibt aber einen Vektor.")));
}

// A step on an empty model must do nothing; then with dt 0 the state stays at 4 while the
// intermediate quantity is still computed, 2·4 = 8.
TEST_F(Zeitschritt, LeeresModellUndDtNull)
{
    schritte("Runge-Kutta", 1, 1.0);
    EXPECT_EQ(b.AnzahlGrößen(), 0);

    z("Zustand", "Bestand; s; ; 1; Skalar; ; 4");
    z("Änderung", "Zuwachs; ds; s; 3");
    z("Zwischengröße", "Doppelt; d; Formel; 2 * s; ; ; ; 1; Skalar");
    z("Zuordnung", "s; d");
    laden();
    schritte("Runge-Kutta", 1, 0.0);
    EXPECT_EQ(g("s").x(), 4.0);
    EXPECT_EQ(g("d").x(), 8.0);
}

// A scalar rate on a vector state adds to every component; two rates on one state add up.
TEST_F(Zeitschritt, SkalareRateAufVektorUndZweiRaten)
{
    // The two rates add up to 2 + 0.5 = 2.5, and times 0.1 that adds 0.25 to each component.
    z("Zustand", "Ort; r; ; 1; Vektor; ; 1; 2; 3");
    z("Änderung", "Schub; dr; r; 2");
    z("Änderung", "Zug; dr2; r; 0,5");
    laden();
    schritte("Euler-Cauchy", 1, 0.1);
    EXPECT_NEAR(g("r").x(), 1.25, genau);
    EXPECT_NEAR(g("r").y(), 2.25, genau);
    EXPECT_NEAR(g("r").z(), 3.25, genau);
}

// With the comparison read from "=" the test 1 = 1 holds and picks 7; once Vergleich is
// overwritten with 6, the next step picks the second result, 9.
TEST_F(Zeitschritt, VergleichOhneCodeNimmtDasZweiteErgebnis)
{
    z("Verzweigung", "Wahl; w; ; 1; Skalar; 1; =; 1; 7; 9");
    laden();
    schritte("Euler-Cauchy", 1, 0.0);
    EXPECT_EQ(g("w").x(), 7.0);
    g("w").bezügeSchreiben().Vergleich = 6;
    schritte("Euler-Cauchy", 1, 0.0);
    EXPECT_EQ(g("w").x(), 9.0);
}

// The step works from a prepared copy of each compiled formula; a write to the coded form
// after compiling must reach the next step, for quantities and rates alike.
TEST_F(Zeitschritt, GeänderteCodierungGiltBeimNächstenSchritt)
{
    // Both p and the rate read the formula 2·3, so after one unit step p = 6 and s = 0 + 6.
    z("Zustand", "Bestand; s; ; 1; Skalar; ; 0");
    z("Zwischengröße", "Produkt; p; Formel; 2 * 3; ; ; ; 1; Skalar");
    z("Änderung", "Zuwachs; ds; s; 2 * 3");
    laden();
    ASSERT_EQ(b.AnzahlFehler(), 0) << b.FehlerGesamt().toStdString();
    schritte("Euler-Cauchy", 1, 1.0);
    EXPECT_EQ(g("p").x(), 6.0);
    EXPECT_EQ(g("s").x(), 6.0);

    // After the edits p evaluates to 15 and the rate to 14, so s goes from 6 to 6 + 14 = 20; stale
    // prepared copies would keep 6 and 12.
    g("p").setCodierung(1, 2, 5);
    Z::Änderung(b, 1)->setCodierung(3, 2, 7);
    schritte("Euler-Cauchy", 1, 1.0);
    EXPECT_EQ(g("p").x(), 15.0);
    EXPECT_EQ(g("s").x(), 20.0);
}

} // namespace
