// Run control: the scene follows the models after every step.
#include "workbench/mAblaufsteuerung.h"

namespace Applikation::mAblaufsteuerung {

void SzeneObjekteAktualisieren()
{
}

void SzeneVektorenAktualisieren()
{
}

} // namespace Applikation::mAblaufsteuerung
