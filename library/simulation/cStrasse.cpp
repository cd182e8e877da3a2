/*
 * Derives the four edges of a road segment's drivable area from its type, edge length and lane
 * width, and draws the segment in the top or the side plane. A side with a connector reaches half
 * the edge length from the position, a closed side only half the lane width.
 */
#include "library/simulation/cStrasse.h"

#include "library/simulation/mSimulation.h"

namespace Quindel {

namespace {

// Connectors of a segment type: north, south, west, east.
struct Anschlüsse {
    bool n, s, w, o;
};

// Type 12 connects like type 0, and any type without a case connects on no side.
Anschlüsse anschlüsse(int typ)
{
    switch (typ) {
    case 0: case 12: return {true, true, false, false};
    case 1: return {false, false, true, true};
    case 2: return {false, true, false, true};
    case 3: return {true, false, false, true};
    case 4: return {false, true, true, false};
    case 5: return {true, false, true, false};
    case 6: return {true, true, true, true};
    case 7: return {true, true, true, false};
    case 8: return {true, true, false, true};
    case 9: return {true, false, true, true};
    case 10: return {false, true, true, true};
    default: return {false, false, false, false};
    }
}

} // namespace

void cStraße::kantenBerechnen()
{
    const Anschlüsse a = anschlüsse(Typ_);
    // Example: edge 6, lane share 0.75, type 2 (south and east) at position 10, 10 gives north 10
    // + 2.25 = 12.25, south 7, west 7.75 and east 13.
    const auto e = [this](bool offen) { return offen ? L_ : r_ * L_; };
    Nord_ = PositionY + e(a.n) / 2.0;
    Süd_ = PositionY - e(a.s) / 2.0;
    West_ = PositionX - e(a.w) / 2.0;
    Ost_ = PositionX + e(a.o) / 2.0;
}

void cStraße::Zeichnen(const Ansichtswerte& a) const
{
    // The active colour is used while Aktuell is set, the plain colour otherwise.
    const QString& farbe = Aktuell ? FarbeAktiv : Farbe_;
    // The side view passes a fixed 6 as the second size instead of the edge length.
    if (a.Perspektive == QStringLiteral("oben"))
        mSimulation::StraßensegmentZeichnen(PositionX, PositionY, L_, L_, 0.0, r_, Typ_, farbe,
                                            {a.BezX, a.BezY, a.BezW, a.RotX, a.RotY, a.RotW}, a);
    else
        mSimulation::StraßensegmentZeichnen(PositionX, PositionZ, L_, 6.0, 0.0, r_, Typ_, farbe,
                                            {a.BezX, a.BezZ, a.BezH, a.RotX, a.RotZ, a.RotH}, a);
}

} // namespace Quindel
