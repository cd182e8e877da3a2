#pragma once
// The figures of the traffic scene that the scene classes share.
#include "library/simulation/Ansichtswerte.h"

#include <QString>

namespace Quindel::mSimulation {

// Side view of a wheel suspension from its model values: wheel and body positions (x, z),
// spring and tyre radius, number of windings and piston length, in the two colours.
void RadaufhängungZeichnen(double radX, double radZ, double positionX, double positionZ, double federradius,
                           double reifenradius, double windungszahl, double kolbenlänge, const QString& farbe1,
                           const QString& farbe2, const Ansichtswerte& ansicht);

} // namespace Quindel::mSimulation
