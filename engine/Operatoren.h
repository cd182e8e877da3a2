#pragma once
// The operators and functions of the formula evaluator and the parts of an operand, for both
// engines. One step combines rows L and R of a working table into row P; a row has a kind Art
// (0 none or used up, 1 vector, 2 scalar, 3 operator not yet executed, 4 bracket) and the values
// x, y, z. Where the two engines' rules differ, Operatorregeln names the difference; everything
// else, texts included, exists here once.
#include "engine/Raumvektor.h"
#include "engine/mBerechnung.h"

#include <QString>
#include <cmath>

namespace Applikation {

struct Operatorregeln {
    // The axis that points up. Function 13 (direction angle) gives a unit vector in the ground
    // plane, 14 (elevation) one in the upright plane through x, and operand part 6 turns the
    // unit vector a quarter in the ground plane.
    enum Achse { HöheY, HöheZ };
    Achse Höhe = HöheY;
    // What an operator leaves uncomputed in its result row: kept as the row held it (true) or
    // zero (false). Concerns a cross product of other kinds than two vectors and the upward
    // component of a direction angle.
    bool RestBehalten = false;
};

// The workbench: y points up, uncomputed components are zero.
inline constexpr Operatorregeln RegelnWerkbank{Operatorregeln::HöheY, false};
// The component library: z points up, uncomputed components keep what the row held.
inline constexpr Operatorregeln RegelnBibliothek{Operatorregeln::HöheZ, true};

// Part Teil of a quantity's value as a formula operand reads it: 0 the whole value (x only of
// a scalar), 1 to 3 one component, 4 the magnitude, 5 the unit vector, 6 the unit vector turned
// a quarter in the ground plane ((1, 0, 0) for both when the magnitude is 0), any other part
// nothing. komponente(0..2) reads x, y or z and betrag() the magnitude, each only where the
// part needs it and in this order (a read may have effects of its own).
template <class Komponente, class Betrag>
Raumvektor Operandteil(int Teil, bool skalar, Komponente komponente, Betrag betrag, const Operatorregeln& regeln)
{
    switch (Teil) {
    case 0:
        if (skalar)
            return {komponente(0), 0.0, 0.0};
        return {komponente(0), komponente(1), komponente(2)};
    case 1:
    case 2:
    case 3: return {komponente(Teil - 1), 0.0, 0.0};
    case 4: return {betrag(), 0.0, 0.0};
    case 5:
    case 6: {
        const double b = betrag();
        if (b == 0.0)
            return {1.0, 0.0, 0.0};
        if (Teil == 5)
            return {komponente(0) / b, komponente(1) / b, komponente(2) / b};
        if (regeln.Höhe == Operatorregeln::HöheY)
            return {komponente(2) / b, komponente(1) / b, -komponente(0) / b};
        return {komponente(1) / b, -komponente(0) / b, komponente(2) / b};
    }
    default: return {};
    }
}

// Unit vectors of the angle conversions; up is the row's upward component where the rules keep
// it, else 0.
inline Raumvektor Richtungswinkelvektor(double winkel, double oben, const Operatorregeln& regeln)
{
    if (regeln.Höhe == Operatorregeln::HöheY)
        return {std::cos(winkel), regeln.RestBehalten ? oben : 0.0, std::sin(winkel)};
    return {std::cos(winkel), std::sin(winkel), regeln.RestBehalten ? oben : 0.0};
}
inline Raumvektor Höhenwinkelvektor(double winkel, const Operatorregeln& regeln)
{
    if (regeln.Höhe == Operatorregeln::HöheY)
        return {std::cos(winkel), std::sin(winkel), 0.0};
    return {std::cos(winkel), 0.0, std::sin(winkel)};
}

// Operator code (1 to 15) on rows P, L and R. Operators 1 to 6 use up both operand rows,
// functions 7 to 15 the right one. A message for kinds that do not fit still uses them up; a
// result that is no finite number (and a root of a negative number or a negative base with a
// broken exponent) reports a fault of the calculation and leaves every row as it was. melden
// gets the message; any other code does nothing.
template <class Zeile, class Melden>
void OperatorAnwenden(int code, Zeile& P, Zeile& L, Zeile& R, const Operatorregeln& regeln, Melden&& melden)
{
    const int a = 10 * L.Art + R.Art;
    const Raumvektor lv{L.x, L.y, L.z};
    const Raumvektor rv{R.x, R.y, R.z};
    auto meldung = [&](const char16_t* text) { melden(QString::fromUtf16(text)); };
    auto rechenfehler = [&]() {
        melden(QStringLiteral("hat einen Fehler bei der Berechnung ausgelöst"));
        return false;
    };
    auto vektor = [&](const Raumvektor& v) {
        if (!(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)))
            return rechenfehler();
        P.x = v.x;
        P.y = v.y;
        P.z = v.z;
        P.Art = 1;
        return true;
    };
    auto skalar = [&](double w) {
        if (!std::isfinite(w))
            return rechenfehler();
        P.x = w;
        P.Art = 2;
        return true;
    };
    bool gut = true;
    switch (code) {
    case 1:
        if (a == 11)
            gut = vektor(mBerechnung::VektorSumme(lv, rv));
        else if (a == 22)
            gut = skalar(L.x + R.x);
        else
            meldung(u"enthält eine Addition von Vektoren und Skalaren");
        break;
    case 2:
        // Without a value on the left: the sign of the right one.
        if (a == 1 || a == 31 || a == 41)
            gut = vektor(mBerechnung::VektorDifferenz(Raumvektor{}, rv));
        else if (a == 2 || a == 32 || a == 42)
            gut = skalar(-R.x);
        else if (a == 11)
            gut = vektor(mBerechnung::VektorDifferenz(lv, rv));
        else if (a == 22)
            gut = skalar(L.x - R.x);
        else
            meldung(u"enthält eine Subtraktion von Vektoren und Skalaren");
        break;
    case 3:
        // Other kinds compute nothing and report nothing.
        if (a == 11)
            gut = skalar(mBerechnung::Skalarprodukt(lv, rv));
        else if (a == 12)
            gut = vektor(mBerechnung::VektorMalSkalar(lv, R.x));
        else if (a == 21)
            gut = vektor(mBerechnung::VektorMalSkalar(rv, L.x));
        else if (a == 22)
            gut = skalar(L.x * R.x);
        break;
    case 4:
        if (a == 11)
            gut = vektor(mBerechnung::Kreuzprodukt(lv, rv));
        else if (regeln.RestBehalten)
            P.Art = 1;
        else
            gut = vektor(Raumvektor{});
        break;
    case 5:
        if (a == 12)
            gut = vektor(mBerechnung::VektorDurchSkalar(lv, R.x));
        else if (a == 22)
            gut = skalar(R.x == 0.0 ? 0.0 : L.x / R.x);
        else
            meldung(u"enthält eine Division durch einen Vektor");
        break;
    case 6:
        if (a == 12) {
            gut = skalar(mBerechnung::PotenzSumme(lv, R.x));
        } else if (a == 22) {
            // A negative base with a broken exponent has no real power.
            if (L.x < 0.0 && R.x != std::floor(R.x))
                gut = rechenfehler();
            else
                gut = skalar(mBerechnung::Potenz(L.x, R.x));
        } else {
            meldung(u"weist einen Vektor im Exponenten auf");
        }
        break;
    default: {
        if (code < 7 || code > 15)
            return;
        const bool rs = R.Art == 2;
        switch (code) {
        case 7:
            if (!rs)
                meldung(u"enthält eine Wurzel aus einem Vektor");
            else if (R.x < 0.0)
                gut = rechenfehler();
            else
                gut = skalar(std::sqrt(R.x));
            break;
        case 8:
            if (R.Art == 1)
                gut = skalar(mBerechnung::VektorBetrag(rv));
            else if (rs)
                gut = skalar(std::fabs(R.x));
            else
                meldung(u"enthält eine unzulässige Betragsbildung");
            break;
        case 9:
            if (rs) gut = skalar(std::sin(R.x)); else meldung(u"enthält einen Sinus aus einem Vektor");
            break;
        case 10:
            if (rs) gut = skalar(std::cos(R.x)); else meldung(u"enthält eine Cosinus aus einem Vektor");
            break;
        case 11:
            if (rs) gut = skalar(std::tan(R.x)); else meldung(u"enthält eine Tangens aus einem Vektor");
            break;
        case 12:
            if (rs) gut = skalar(std::atan(R.x)); else meldung(u"enthält eine Arcustangens aus einem Vektor");
            break;
        case 13:
            if (rs)
                gut = vektor(Richtungswinkelvektor(R.x, regeln.Höhe == Operatorregeln::HöheY ? P.y : P.z, regeln));
            else
                meldung(u"enthält eine ungültige Winkelkonvertierung");
            break;
        case 14:
            if (rs)
                gut = vektor(Höhenwinkelvektor(R.x, regeln));
            else
                meldung(u"enthält eine ungültige Winkelkonvertierung");
            break;
        default:
            if (rs) gut = skalar(R.x >= 0.0 ? R.x : 0.0); else meldung(u"enthält eine Positivierung eines Vektors");
            break;
        }
        if (gut)
            R.Art = 0;
        return;
    }
    }
    if (gut) {
        L.Art = 0;
        R.Art = 0;
    }
}

} // namespace Applikation
