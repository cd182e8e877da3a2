// The formula evaluator: every operator with fitting and misfitting kinds, component suffixes,
// arithmetic failures and the vector/scalar check of the result.
#include "tests/Fallnamen.h"
#include "tests/engine/ModellAufbau.h"

#include <cmath>

using namespace Applikation;

namespace {

// One evaluator case. For example, {"v/2", "Vektor", {1.5, 0, 2}, ""} expects t = (3; 0; 4)/2
// after the step, with no message.
struct Fall {
    const char* formel;
    // This text fills the last column of the Zwischengröße line built below, so it sets the
    // declared kind of the tested quantity, not the kind the formula yields.
    const char* art; // "Skalar" or "Vektor"
    // The three components are compared one by one with a tolerance of 1e-12. A scalar result sits
    // in x, with y and z at 0.
    Raumvektor erwartet;
    // A non-empty text must come out as the only message for Test, as "Zwischengröße Test " +
    // meldung + ".".
    const char* meldung; // expected message of the quantity "Test", or "" for none
};

using Fallnamen::PrintTo;

// Value-parameterised fixture: RechnetUndMeldet runs once for each Fall listed in
// INSTANTIATE_TEST_SUITE_P.
class Auswertung : public ModellAufbau, public ::testing::WithParamInterface<Fall> {};

TEST_P(Auswertung, RechnetUndMeldet)
{
    const Fall& f = GetParam();
    // Set before any line is added, as in EngineModell::SetUp, so the model is read only from the
    // lines written here.
    mDefinitionen::ZuordnungenAutomatisch = 0;
    // Inputs to the formulas: a = 6, n = -4, v = (3; 0; 4), w = (0; 1; 0), p = 10, o = (0; 0; 0).
    // h is chosen so that sin(h) lies within 1e-12 of 1, which the case 2*sin(h) expects.
    z("Parameter", "Pa; a; ; 1; Skalar; ; 6");
    z("Parameter", "Nu; n; ; 1; Skalar; ; -4");
    z("Parameter", "Vau; v; ; 1; Vektor; ; 3; 0; 4");
    z("Parameter", "We; w; ; 1; Vektor; ; 0; 1; 0");
    z("Parameter", "Zehn; p; ; 1; Skalar; ; 10");
    z("Parameter", "Leer; o; ; 1; Vektor; ; 0; 0; 0");
    z("Parameter", "Halb; h; ; 1; Skalar; ; 1,5707963267949");
    // The case fills in formula and kind. For example, "a+p*2" and "Skalar" give "Test; t; Formel;
    // a+p*2; ; ; ; 1; Skalar".
    z("Zwischengröße", QStringLiteral("Test; t; Formel; %1; ; ; ; 1; %2")
                           .arg(QString::fromUtf8(f.formel), QString::fromUtf8(f.art)));
    laden();
    // Messages raised while loading are dropped, so only those from the step are compared.
    sätze.clear();
    schritte("Euler-Cauchy", 1, 0.0);
    EXPECT_NEAR(g("t").x(), f.erwartet.x, 1e-12);
    EXPECT_NEAR(g("t").y(), f.erwartet.y, 1e-12);
    EXPECT_NEAR(g("t").z(), f.erwartet.z, 1e-12);
    // Messages about other quantities are ignored. Only sentences about Test count.
    QStringList eigene;
    for (const QString& s : sätze)
        if (s.startsWith(QStringLiteral("Zwischengröße Test ")))
            eigene << s;
    // Both passes of the step raise the same message.
    eigene.removeDuplicates();
    // An empty expected text means the step must raise no message for Test at all.
    if (*f.meldung)
        EXPECT_EQ(eigene, QStringList{QStringLiteral("Zwischengröße Test ") + QString::fromUtf8(f.meldung) + "."});
    else
        EXPECT_TRUE(eigene.isEmpty()) << eigene.join('\n').toStdString();
}

// Worked checks. "2^3^2" = 64 means (2^3)^2, evaluated left to right. "a-p-2" = 6-10-2 = -6. "vXw"
// = (0·0-4·1, 4·0-3·0, 3·1-0·0) = (-4; 0; 3). "5.+2,5+2.5" = 10 accepts both decimal marks.
// Misfitting kinds report and leave 0, while "a/0" gives 0 silently. A zero vector's direction
// "o.w" is (1; 0; 0). In the last two cases the value is still set but the kind mismatch is
// reported.
INSTANTIATE_TEST_SUITE_P(
    Operatoren, Auswertung,
    ::testing::Values(
        Fall{"a+p*2", "Skalar", {26, 0, 0}, ""},
        Fall{"5.+2,5+2.5", "Skalar", {10, 0, 0}, ""},
        Fall{"(a+p)*2", "Skalar", {32, 0, 0}, ""},
        Fall{"a-p-2", "Skalar", {-6, 0, 0}, ""},
        Fall{"2^3^2", "Skalar", {64, 0, 0}, ""},
        Fall{"2*sin(h)", "Skalar", {2, 0, 0}, ""},
        Fall{"-a", "Skalar", {-6, 0, 0}, ""},
        Fall{"-v", "Vektor", {-3, 0, -4}, ""},
        Fall{"a*(-v)", "Vektor", {-18, 0, -24}, ""},
        Fall{"v+w", "Vektor", {3, 1, 4}, ""},
        Fall{"v-w", "Vektor", {3, -1, 4}, ""},
        Fall{"v+a", "Skalar", {0, 0, 0}, "enthält eine Addition von Vektoren und Skalaren"},
        Fall{"a-v", "Skalar", {0, 0, 0}, "enthält eine Subtraktion von Vektoren und Skalaren"},
        Fall{"v*w", "Skalar", {0, 0, 0}, ""},
        Fall{"v*v", "Skalar", {25, 0, 0}, ""},
        Fall{"v*2", "Vektor", {6, 0, 8}, ""},
        Fall{"2*v", "Vektor", {6, 0, 8}, ""},
        Fall{"vXw", "Vektor", {-4, 0, 3}, ""},
        Fall{"aXp", "Vektor", {0, 0, 0}, ""},
        Fall{"a/0", "Skalar", {0, 0, 0}, ""},
        Fall{"v/0", "Vektor", {0, 0, 0}, ""},
        Fall{"v/2", "Vektor", {1.5, 0, 2}, ""},
        Fall{"v/w", "Skalar", {0, 0, 0}, "enthält eine Division durch einen Vektor"},
        Fall{"v^2", "Skalar", {25, 0, 0}, ""},
        Fall{"a^v", "Skalar", {0, 0, 0}, "weist einen Vektor im Exponenten auf"},
        Fall{"Wurzel(a+3)", "Skalar", {3, 0, 0}, ""},
        Fall{"Wurzel(n)", "Skalar", {0, 0, 0}, "hat einen Fehler bei der Berechnung ausgelöst"},
        Fall{"n^0,5", "Skalar", {0, 0, 0}, "hat einen Fehler bei der Berechnung ausgelöst"},
        Fall{"n^2", "Skalar", {16, 0, 0}, ""},
        Fall{"p^1000", "Skalar", {0, 0, 0}, "hat einen Fehler bei der Berechnung ausgelöst"},
        Fall{"Wurzel(v)", "Skalar", {0, 0, 0}, "enthält eine Wurzel aus einem Vektor"},
        Fall{"Betrag(v)", "Skalar", {5, 0, 0}, ""},
        Fall{"|(n)", "Skalar", {4, 0, 0}, ""},
        Fall{"sin(v)", "Skalar", {0, 0, 0}, "enthält einen Sinus aus einem Vektor"},
        Fall{"cos(v)", "Skalar", {0, 0, 0}, "enthält eine Cosinus aus einem Vektor"},
        Fall{"tan(v)", "Skalar", {0, 0, 0}, "enthält eine Tangens aus einem Vektor"},
        Fall{"atn(v)", "Skalar", {0, 0, 0}, "enthält eine Arcustangens aus einem Vektor"},
        Fall{"arctan(1)", "Skalar", {std::atan(1.0), 0, 0}, ""},
        Fall{"Richtung(0)", "Vektor", {1, 0, 0}, ""},
        Fall{"Höhenwinkel(h)", "Vektor", {std::cos(1.5707963267949), 1, 0}, ""},
        Fall{"Winkel(v)", "Skalar", {0, 0, 0}, "enthält eine ungültige Winkelkonvertierung"},
        Fall{"Positiv(-0,5)", "Skalar", {0, 0, 0}, ""},
        Fall{"Positiv(0,5)", "Skalar", {0.5, 0, 0}, ""},
        Fall{"Positiv(v)", "Skalar", {0, 0, 0}, "enthält eine Positivierung eines Vektors"},
        Fall{"v.b", "Skalar", {5, 0, 0}, ""},
        Fall{"v.x+v.z", "Skalar", {7, 0, 0}, ""},
        Fall{"v.w", "Vektor", {0.6, 0, 0.8}, ""},
        Fall{"v.s", "Vektor", {0.8, 0, -0.6}, ""},
        Fall{"o.w", "Vektor", {1, 0, 0}, ""},
        Fall{"o.s", "Vektor", {1, 0, 0}, ""},
        Fall{"5", "Vektor", {5, 0, 0}, "wurde als Vektor definiert, die Formel `5´ ergibt aber ein Skalar"},
        Fall{"v", "Skalar", {3, 0, 0}, "wurde als Skalar definiert, die Formel `v´ ergibt aber einen Vektor"}),
    Fallnamen::NachFormel());

} // namespace
