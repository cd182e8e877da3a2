// The run control's access to the scene objects' engines, kept in this one place.
#include "workbench/mAblaufsteuerungIntern.h"

namespace Applikation::mAblaufsteuerung::intern {

int anzahlObjekte()
{
    return 0;
}

int anzahlGrößen(int)
{
    return 0;
}

void wertLesen(int, int, double& x, double& y, double& z)
{
    x = y = z = 0.0;
}

void wertSetzen(int, int, double, double, double)
{
}

void objektZeitschritt(int, double)
{
}

void szeneAufbauen()
{
}

} // namespace Applikation::mAblaufsteuerung::intern
