// Direction and elevation angle of a quantity's value.
#include "engine/cGroesse.h"

#include <cmath>

namespace Applikation {

double cGröße::Richtungswinkel() const
{
    return 0.0; // vorläufig: awaits the angle helpers of mBerechnung
}

void cGröße::setRichtungswinkel(double winkel)
{
    const double r = std::sqrt(x_ * x_ + y_ * y_);
    x_ = r * std::cos(winkel);
    y_ = r * std::sin(winkel);
}

double cGröße::Höhenwinkel() const
{
    return 0.0; // vorläufig: awaits the angle helpers of mBerechnung
}

void cGröße::setHöhenwinkel(double)
{
    // vorläufig: awaits the angle helpers of mBerechnung
}

} // namespace Applikation
