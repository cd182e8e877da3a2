#pragma once
// One light source of the scene.
#include "engine/Raumvektor.h"

#include <QStringList>

namespace Applikation {

struct LichtquellenDaten {
    Raumvektor Position;
    double Helligkeit = 0.0;
    double FarbeRot = 0.0;
    double FarbeGrün = 0.0;
    double FarbeBlau = 0.0;
    Raumvektor Richtung;
    // Opening angle of the light cone in radians; 0 = light in all directions.
    double Abstrahlwinkel = 0.0;
    // Lines of its record in the configuration file that held a number too large for a
    // double: given back as they stood on saving.
    QStringList BehalteneZeilen;
};

} // namespace Applikation
