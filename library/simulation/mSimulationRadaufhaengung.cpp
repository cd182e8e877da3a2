#include "library/simulation/mSimulation.h"

namespace Quindel::mSimulation {

// The suspension figure comes with the scene's other figures; until then the side view of a
// suspension stays empty.
void RadaufhängungZeichnen(double, double, double, double, double, double, double, double, const QString&,
                           const QString&, const Ansichtswerte&)
{
}

} // namespace Quindel::mSimulation
