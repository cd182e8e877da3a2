// The random decoration tables of the two-dimensional traffic scene.
#include "library/engine/mBerechnung.h"

#include "platform/Zahlen.h"
#include "platform/Zufall.h"

#include <cmath>

namespace Quindel::mBerechnung {

void SzenenZufallsdatenErzeugen()
{
    // The numbers are drawn in exactly this order: two for a point, one for its shade.
    for (std::size_t i = 0; i <= 1000; ++i) {
        const double winkel = 2.0 * Plattform::Rnd() * Pi;
        const double radius = 70.0 * Plattform::Rnd();
        ZufallsPunktX[i] = radius * std::sin(winkel);
        ZufallsPunktY[i] = radius * std::cos(winkel);
        const int grün = static_cast<int>(Plattform::rundeGerade(Plattform::Rnd() * 200.0 + 50.0));
        ZufallsFarbe[i] = QString::number(256 * grün);
    }
    for (std::size_t i = 0; i <= 1000; ++i)
        ZitterTabelle[i] = 2.0 * Plattform::Rnd() - 1.0;
}

} // namespace Quindel::mBerechnung
