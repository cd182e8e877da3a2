#pragma once
#include <QString>

// One axis of an x-y diagram: its scale, tick step, the value where the axes cross and where the
// crossing stands. The workbench's diagram element and the library's diagram keep these as
// fields of their own and share the rules that change them.
namespace Applikation {

// Views one axis' fields of a diagram; the functions below change them in place.
struct Diagrammachse {
    double& maßstab;       // centimetres per data unit
    double& skalenteil;    // tick step in data units
    double& ursprung;      // the data value where the axes cross
    double& achsenPosition; // where the crossing stands, in centimetres from the margin's corner
};

// A move of the picture with the mouse: where it was pressed (surface centimetres), whether on
// the axes' crossing, and the axes at the press.
struct Verschiebung {
    bool amAchsenkreuz = false;
    double x0 = 0.0, y0 = 0.0;
    double achseX = 0.0, achseY = 0.0, ursprungX = 0.0, ursprungY = 0.0;
};

// The factor of one zoom step of the bar's zoom buttons.
inline constexpr double DiagrammZoomfaktor = 1.25;

namespace Diagrammachsen {

// A scale of 0 becomes 1; the tick step follows the scale, or stays when the scale has none.
void SkalenteilAnpassen(Diagrammachse a);

// Puts minimum one margin inside the plotting area's near edge and maximum one inside its far
// edge; länge is the plotting area's extent along the axis less both margins, rand the near
// margin. A reversed, empty or endless span changes nothing: false then.
bool GrenzenFestlegen(Diagrammachse a, double länge, double rand, double minimum, double maximum);

// The span 0 to maximum with the crossing at the near margin; false when nothing changed.
bool GrenzenNull(Diagrammachse a, double länge, double rand, double maximum);

// Both axes take the smaller scale.
void ProportionalitätErzwingen(Diagrammachse x, Diagrammachse y);

// One zoom step: the scale shrinks (vergrößern false) or grows by the zoom factor.
void Zoomen(Diagrammachse a, bool vergrößern);

// The bar's zoom commands ">x<", "<x>", ">y<" and "<y>": true when begriff is one of them and
// has been carried out.
bool Zoombefehl(const QString& begriff, Diagrammachse x, Diagrammachse y);

// Dragging along this axis by d centimetres (positive to the right or upwards) from the state at
// the press (ursprung0, achse0). On the crossing the axes move: with the left button the data
// stay in place and the crossing snaps onto the value 0 within half a tick step; elsewhere the
// left button slides the data under the axes, snapping the origin to 0 likewise; any other
// button moves the axes with the data.
void Ziehen(Diagrammachse a, double ursprung0, double achse0, double d, bool amAchsenkreuz,
            bool links);

// A move begun at the surface point (sx, sy) with the axes as they stand.
Verschiebung VerschiebungBeginnen(double sx, double sy, bool amAchsenkreuz, const Diagrammachse& x,
                                  const Diagrammachse& y);
// Both axes dragged as Ziehen does, the mouse now at the surface point (sx, sy).
void Verschieben(const Verschiebung& v, Diagrammachse x, Diagrammachse y, double sx, double sy, bool links);

} // namespace Diagrammachsen

// The part of the diagram's units (from its left and top edge) that a printed page shows.
struct Seitenausschnitt {
    double links = 0.0, oben = 0.0, breite = 0.0, höhe = 0.0;
};

// Fits a diagram of w by h units onto a page of pw by ph pixels: the diagram fills the page's
// narrower direction and is centred in the other. An empty or endless diagram or page has
// nothing to scale by: false then, and aus is left alone.
bool DiagrammSeiteEinpassen(double w, double h, double pw, double ph, Seitenausschnitt& aus);

} // namespace Applikation
