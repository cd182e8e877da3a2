/*
 * Stores one vector as foot, length, heading and elevation and projects it onto the axes. It draws
 * the vector as an arrow, in the top plane from its x/y length or in the side plane from its x/z
 * length, and keeps the tip that the arrow drawing returns.
 */
#include "library/simulation/cVektor.h"

#include "library/simulation/mSimulation.h"

#include <cmath>

namespace Quindel {

namespace {
constexpr double Pi = 3.14159265358979;
} // namespace

// x and y use only the heading and z only the elevation. Example: length 2, heading 0, elevation
// Pi/6 give x 2, y 0 and z 1.
double cVektor::LängeX() const { return Länge * std::cos(Richtungswinkel); }
double cVektor::LängeY() const { return Länge * std::sin(Richtungswinkel); }
double cVektor::LängeZ() const { return Länge * std::sin(Höhenwinkel); }

double cVektor::LängeXY() const
{
    const double x = LängeX(), y = LängeY();
    return std::sqrt(x * x + y * y);
}

double cVektor::LängeXZ() const
{
    const double x = LängeX(), z = LängeZ();
    return std::sqrt(x * x + z * z);
}

void cVektor::Zeichnen(const Ansichtswerte& a)
{
    QPointF spitze;
    if (a.Perspektive == QStringLiteral("oben")) {
        const double l = LängeXY();
        // A projected length of 0 or NaN draws nothing and leaves the tip from the previous
        // drawing.
        if (!(l > 0.0))
            return;
        spitze = mSimulation::VektorpfeilZeichnen(FußX, FußY, l, Richtungswinkel, Breite, WertAnpassung, Farbe,
                                                  {a.BezX, a.BezY, a.BezW, a.RotX, a.RotY, a.RotW}, Beschriftung, a,
                                                  LängenMaßstab);
    } else {
        const double l = LängeXZ();
        if (!(l > 0.0))
            return;
        // A heading pointing backwards turns the elevation into Pi minus it, so the side-view
        // arrow points the other way.
        const double winkel = std::abs(Richtungswinkel) > Pi / 2.0 ? Pi - Höhenwinkel : Höhenwinkel;
        spitze = mSimulation::VektorpfeilZeichnen(FußX, FußZ, l, winkel, Breite, WertAnpassung, Farbe,
                                                  {a.BezX, a.BezZ, a.BezH, a.RotX, a.RotZ, a.RotH}, Beschriftung, a,
                                                  LängenMaßstab);
    }
    SpitzeX_ = spitze.x();
    SpitzeY_ = spitze.y();
}

void cVektor::Zeitschritt(double xx, double yy, double zz, double ll, double ww, double hh)
{
    FußX = xx;
    FußY = yy;
    FußZ = zz;
    Länge = ll;
    Richtungswinkel = ww;
    Höhenwinkel = hh;
}

} // namespace Quindel
