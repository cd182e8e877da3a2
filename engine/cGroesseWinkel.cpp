// Direction and elevation angle of a quantity's value.
#include "engine/cGroesse.h"

#include "engine/mBerechnung.h"

#include <cmath>

namespace Applikation {

double cGröße::Richtungswinkel() const
{
    return mBerechnung::RichtungswinkelBerechnen(x(), y());
}

void cGröße::setRichtungswinkel(double winkel)
{
    const double r = std::sqrt(x_() * x_() + y_() * y_());
    x_() = r * std::cos(winkel);
    y_() = r * std::sin(winkel);
}

double cGröße::Höhenwinkel() const
{
    return mBerechnung::HöhenwinkelBerechnen(x(), y(), z());
}

// The write treats y as the height, as the read does, so a written elevation reads back as
// written. The length of the vector is kept; its x-z part is scaled to the new horizontal
// length, and a vector without x-z part gets it along x.
void cGröße::setHöhenwinkel(double winkel)
{
    const double r = std::sqrt(x_() * x_() + y_() * y_() + z_() * z_());
    const double waagerecht = r * std::cos(winkel);
    const double xz = std::sqrt(x_() * x_() + z_() * z_());
    y_() = r * std::sin(winkel);
    if (waagerecht == 0.0) {
        x_() = 0.0;
        z_() = 0.0;
    } else if (xz == 0.0) {
        x_() = waagerecht;
        z_() = 0.0;
    } else {
        x_() *= waagerecht / xz;
        z_() *= waagerecht / xz;
    }
}

} // namespace Applikation
