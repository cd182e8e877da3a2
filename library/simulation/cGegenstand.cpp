/*
 * Keeps a fixed scene item's three sizes non-negative and, while proportions are fixed, scales the
 * other two by the same factor as the one just written. Drawing turns each size into a measure
 * relative to its nominal size and picks the plane by perspective.
 */
#include "library/simulation/cGegenstand.h"

#include "library/simulation/mSimulation.h"

namespace Quindel {

void cGegenstand::setBreite(double w)
{
    // A negative input is clamped to 0, which with fixed proportions also sets the other two sizes
    // to 0. Example: width 4 gives f = 4 / 2 = 2, so height and length become 4 as well.
    Breite_ = w < 0.0 ? 0.0 : w;
    if (FesteProportionen) {
        const double f = Breite_ / NennBreite;
        Höhe_ = f * NennHöhe;
        Länge_ = f * NennLänge;
    }
}

void cGegenstand::setLänge(double w)
{
    Länge_ = w < 0.0 ? 0.0 : w;
    if (FesteProportionen) {
        const double f = Länge_ / NennLänge;
        Höhe_ = f * NennHöhe;
        Breite_ = f * NennBreite;
    }
}

void cGegenstand::setHöhe(double w)
{
    Höhe_ = w < 0.0 ? 0.0 : w;
    if (FesteProportionen) {
        const double f = Höhe_ / NennHöhe;
        Breite_ = f * NennBreite;
        Länge_ = f * NennLänge;
    }
}

void cGegenstand::Zeichnen(const Ansichtswerte& a) const
{
    // Each measure is twice the ratio to the nominal size, so the default size 5 over nominal 2
    // gives 5.
    const double bm = 2.0 * Breite_ / NennBreite;
    const double lm = 2.0 * Länge_ / NennLänge;
    const double hm = 2.0 * Höhe_ / NennHöhe;
    // The top view uses x/y with width and length; every other perspective uses x/z with width and
    // height, together with the matching reference and rotation values of the view.
    if (a.Perspektive == QStringLiteral("oben"))
        mSimulation::GegenstandZeichnen(PositionX, PositionY, bm, lm, 0.0, Typ,
                                        {a.BezX, a.BezY, a.BezW, a.RotX, a.RotY, a.RotW}, Farbe1, Farbe2, a);
    else
        mSimulation::GegenstandZeichnen(PositionX, PositionZ, bm, hm, 0.0, Typ,
                                        {a.BezX, a.BezZ, a.BezH, a.RotX, a.RotZ, a.RotH}, Farbe1, Farbe2, a);
}

} // namespace Quindel
