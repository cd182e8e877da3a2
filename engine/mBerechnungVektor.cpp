/*
 * Geometry helpers on Raumvektor values: the distance between points, unit direction vectors, the
 * angle between two vectors, and plane and elevation angles from coordinates. Functions that take
 * a bool* report through melden whether their result came out non-finite or out of range. A caller
 * may pass null to skip the report.
 */
#include "engine/mBerechnung.h"

#include <cmath>

namespace Applikation::mBerechnung {

namespace {
// Writes the flag only when a pointer was given. Each call overwrites the previous report rather
// than adding to it.
void melden(bool* rechenfehler, bool fehler)
{
    if (rechenfehler)
        *rechenfehler = fehler;
}

bool endlich(const Raumvektor& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

double PunktAbstand(const Raumvektor& p, const Raumvektor& q, bool* rechenfehler)
{
    const double dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
    const double abstand = std::sqrt(dx * dx + dy * dy + dz * dz);
    melden(rechenfehler, !std::isfinite(abstand));
    return abstand;
}

Raumvektor Richtungsvektor(const Raumvektor& a, const Raumvektor& b, bool* rechenfehler)
{
    const Raumvektor d = VektorDifferenz(a, b);
    double länge = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (!endlich(d) || !std::isfinite(länge)) {
        melden(rechenfehler, true);
        return {};
    }
    melden(rechenfehler, false);
    // A zero-length difference is divided by 1e-7 instead of by zero, so two equal points give the
    // zero vector with no fault reported.
    if (länge == 0.0)
        länge = 1e-7;
    return VektorMalSkalar(d, 1.0 / länge);
}

double ArcusCosinus(double v, bool* rechenfehler)
{
    if (std::isnan(v)) {
        melden(rechenfehler, true);
        return 0.0;
    }
    // The closed form below divides by zero at ±1 and has no real value beyond: a fault, but
    // the nearest end of the range still gives the sound angle.
    if (v >= 1.0 || v <= -1.0) {
        melden(rechenfehler, true);
        return v >= 1.0 ? 0.0 : 4.0 * std::atan(1.0);
    }
    melden(rechenfehler, false);
    // For -1 < v < 1 this equals acos(v). For example, v = 0 gives atan(0) + π/2 = π/2.
    return std::atan(-v / std::sqrt(1.0 - v * v)) + 2.0 * std::atan(1.0);
}

double VektorZwischenwinkel(const Raumvektor& a, const Raumvektor& b, bool* rechenfehler)
{
    const double c = VektorBetrag(a) * VektorBetrag(b);
    // A zero-length vector has no direction, so the angle is taken as 0 and is not reported as a
    // fault.
    if (c == 0.0) {
        melden(rechenfehler, false);
        return 0.0;
    }
    return ArcusCosinus(Skalarprodukt(a, b) / c, rechenfehler);
}

double RichtungswinkelBerechnen(double x, double y)
{
    if (x == 0.0) {
        if (y > 0.0)
            return Pi / 2.0;
        if (y < 0.0)
            return -Pi / 2.0;
        return 0.0;
    }
    const double q = y / x;
    if (!std::isfinite(q))
        return 0.0;
    if (x > 0.0)
        return y == 0.0 ? 0.0 : std::atan(q);
    if (y == 0.0)
        return Pi;
    // For x < 0 the atan result is shifted by π toward the side of y. So (-1, 1) gives -π/4 + π =
    // 3π/4, and (-1, -1) gives π/4 - π = -3π/4.
    return y > 0.0 ? std::atan(q) + Pi : std::atan(q) - Pi;
}

double WinkelBerechnen(double x, double y) { return RichtungswinkelBerechnen(x, y); }

double HöhenwinkelBerechnen(double a, double b, double c)
{
    // The elevation of b above the horizontal length of (a, c). For example, a = 3, c = 4, b = 5
    // gives h = 5 and atan(1) = π/4.
    const double h = std::sqrt(a * a + c * c);
    if (std::isnan(h) || std::isnan(b))
        return 0.0;
    if (h != 0.0) {
        const double q = b / h;
        return std::isfinite(q) && std::isfinite(h) ? std::atan(q) : 0.0;
    }
    if (b > 0.0)
        return Pi / 2.0;
    if (b < 0.0)
        return -Pi / 2.0;
    return 0.0;
}

} // namespace Applikation::mBerechnung
