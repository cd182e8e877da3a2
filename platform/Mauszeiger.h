#pragma once
// Puts the screen pointer on a point of the screen. Where the windowing system lets no program
// move the pointer (offscreen, Wayland) nothing happens.
#include <QPoint>

namespace Plattform {

void mauszeigerSetzen(QPoint bildschirmPunkt);

} // namespace Plattform
