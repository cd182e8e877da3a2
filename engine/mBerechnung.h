#pragma once
// Helpers that every part of the workbench uses: vector arithmetic and angles, values with
// units, colour texts and colour schemes, comparison codes and formula-text spacing.
// The functions keep no state except the scheme colours below.
#include <functional>

#include <QString>

#include "engine/Raumvektor.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation::mBerechnung {

// ---- Vector arithmetic and angles -----------------------------------------------------------
// π as the angle helpers use it for their fixed angles and quadrant corrections.
inline constexpr double Pi = 3.14159265358979;

// The plain operations are inline: the formula evaluator runs them many times per time step.
inline Raumvektor VektorSumme(const Raumvektor& a, const Raumvektor& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Raumvektor VektorDifferenz(const Raumvektor& a, const Raumvektor& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Raumvektor VektorMalSkalar(const Raumvektor& a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}
// The zero vector when s is 0.
inline Raumvektor VektorDurchSkalar(const Raumvektor& a, double s)
{
    if (s == 0.0)
        return {};
    return {a.x / s, a.y / s, a.z / s};
}
inline double Skalarprodukt(const Raumvektor& a, const Raumvektor& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Raumvektor Kreuzprodukt(const Raumvektor& a, const Raumvektor& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// x^n exactly as std::pow(x, n) gives it. The square is the common case and pow is slow:
// x*x is pow's result unless the exact square lies near the middle between two doubles.
// pow's error is at most 0.54 units in the last place, so when the exact square is more than
// 0.04 units away from such a middle no double but x*x lies within pow's bound, and pow
// must return it. Dekker's product (no fused multiply-add) gives the exact rounding error of
// x*x; with a margin of 0.05 units about one square in ten still calls pow, as do very
// large and very small squares and powers of two. A test compares this with pow over many
// millions of values.
inline double Potenz(double x, double n)
{
    if (n != 2.0)
        return std::pow(x, n);
    const double p = x * x;
    if (p > 1e-280 && p < 1e280) {
        constexpr double teiler = 134217729.0; // 2^27 + 1
        const double t = teiler * x;
        const double hi = t - (t - x);
        const double lo = x - hi;
        // Exact: x*x = p + fehler.
        const double fehler = ((hi * hi - p) + hi * lo + hi * lo) + lo * lo;
        std::uint64_t bits;
        std::memcpy(&bits, &p, sizeof bits);
        const std::uint64_t exponent = bits & 0x7ff0000000000000ULL;
        if ((bits & 0x000fffffffffffffULL) != 0) {
            double stelle; // the unit in the last place of p
            const std::uint64_t stellenBits = exponent - (52ULL << 52);
            std::memcpy(&stelle, &stellenBits, sizeof stelle);
            if (std::fabs(fehler) <= 0.45 * stelle)
                return p;
        }
    }
    // Here the compiler knows that n is 2 and would fold pow(x, 2) into x*x: hide it.
#if defined(__GNUC__)
    asm("" : "+m"(n));
#else
    n = *static_cast<volatile double*>(&n);
#endif
    return std::pow(x, n);
}

// a.x^n + a.y^n + a.z^n; 0 when a power cannot be formed or the sum overflows. (A negative
// component raised to a non-integral power gives NaN, an overflow infinity.)
inline double PotenzSumme(const Raumvektor& a, double n)
{
    const double summe = Potenz(a.x, n) + Potenz(a.y, n) + Potenz(a.z, n);
    return std::isfinite(summe) ? summe : 0.0;
}
// 0 when the result overflows.
inline double VektorBetrag(const Raumvektor& a)
{
    const double betrag = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    return std::isfinite(betrag) ? betrag : 0.0;
}

// The following four report an arithmetic fault through rechenfehler (when given): true after
// a fault, false otherwise. Callers that must react to the fault pass the flag.
double PunktAbstand(const Raumvektor& p, const Raumvektor& q, bool* rechenfehler = nullptr);
// Unit vector pointing from b to a; two equal points give the zero vector. A fault gives the
// zero vector.
Raumvektor Richtungsvektor(const Raumvektor& a, const Raumvektor& b, bool* rechenfehler = nullptr);
// Angle between a and b, 0 to π; 0 when either is the zero vector. Parallel and opposite
// vectors are a fault of the arc cosine; the result is then 0 or π.
double VektorZwischenwinkel(const Raumvektor& a, const Raumvektor& b, bool* rechenfehler = nullptr);
// Arc cosine for -1 < v < 1. Outside that range (both ends included) the fault is reported and
// v is taken as the nearest end, giving 0 or π; a v that is not a number gives 0.
double ArcusCosinus(double v, bool* rechenfehler = nullptr);

// Angle of the point (x, y) from the first axis towards the second, -Pi to Pi; 0 when y/x
// overflows.
double RichtungswinkelBerechnen(double x, double y);
// The same as RichtungswinkelBerechnen; the scene calls it under this name.
double WinkelBerechnen(double x, double y);
// Elevation angle with b as the height (the workbench's y axis), -Pi/2 to Pi/2; 0 when the
// quotient overflows.
double HöhenwinkelBerechnen(double a, double b, double c);

// ---- Values with units ----------------------------------------------------------------------
// The value as a short text with a decimal prefix chosen for its unit ("1,5 km", "2 h").
// A negative number of places or a value that is not finite (also after taking a "k" or "h"
// prefix off the unit) gives the empty text and sets fehler (when given).
QString WertMitEinheit(double wert, QString einheit, short nachkommastellen, bool* fehler = nullptr);

// ---- Colour texts and colour schemes --------------------------------------------------------
// Colour values: red + 256 * green + 65536 * blue.
inline constexpr int Weiß = 16777215;

// The seven scheme colours of the current colour scheme. The scheme number itself is
// mDefinitionen::Farbschema; number and colours always agree (FarbenDesSchemas), also before
// the program defaults run: the program starts with scheme 4 ("Grau") and its colours.
inline int SchemaRahmen1 = 2236962;
inline int SchemaRahmen2 = 5592405;
inline int SchemaHintergrund = 8947848;
inline int SchemaSchalter = 11184810;
inline int SchemaMarkiert = 13421772;
inline int SchemaAnzeige1 = 12303291;
inline int SchemaAnzeige2 = 14540253;

// Set by the main window: called with a scheme number 1 to 4 to check that menu entry and
// clear the other three. Without it nothing is marked.
inline std::function<void(int)> MenüHakenSetzen;

// The seven colours of one scheme, in the order of the scheme texts "cc-rahmen1", "cc-rahmen2",
// "cc-hintergrund", "cc-schalter", "cc-markiert", "cc-anzeige1", "cc-anzeige2".
struct Schemafarben {
    int Rahmen1 = 0;
    int Rahmen2 = 0;
    int Hintergrund = 0;
    int Schalter = 0;
    int Markiert = 0;
    int Anzeige1 = 0;
    int Anzeige2 = 0;
};
// The colours of scheme 1 to 4; any other number gives scheme 1.
Schemafarben FarbenDesSchemas(int schema);

// Selects scheme n: for 1 to 4 marks the menu entry and takes its colours; any other n takes
// the colours of scheme 1 and leaves the menu as it is. Farbschema becomes n in every case.
void FarbschemaSetzen(short n);
// A decimal number, a German colour word or a scheme text ("cc-rahmen1", any letter case);
// anything else, and a number outside the 32-bit range, gives white. Selects scheme 1 first
// while no scheme is chosen.
int FarbeAusText(const QString& text);
// The same lookup against given scheme colours, without choosing a scheme.
int FarbeAusTextMitSchema(const QString& text, const Schemafarben& schema);

// No scheme chosen (0) with the colours that number stands for (those of scheme 1), no menu
// hook; the first colour lookup then chooses scheme 1.
void zurücksetzen();

// ---- Comparison codes and text helpers ------------------------------------------------------
// Code 0 to 5 of a comparison word or symbol, exact and case-sensitive; anything else gives 0.
int VergleichsCode(const QString& text);
// Symbol of a code 0 to 5; any other code gives the empty text.
QString VergleichsZeichen(int code);
// One canonical spacing for formula and unit texts: every blank removed, then one blank around
// + - * / : ( ) { } [ ] X ^ and two blanks before and one after = < >.
QString FormelTextAufbereiten(const QString& text);
// "n" for a count of 2 or more, the empty text otherwise.
QString Mehrzahlendung(short anzahl);
// Makes the surface the one every diagram drawing routine draws on until the next call.
void ZeichenflächeSetzen(Plattform::Zeichenfläche* fläche);

} // namespace Applikation::mBerechnung
