// The run control's access to the scene objects' engines, kept in this one place.
#include "workbench/mAblaufsteuerungIntern.h"

namespace Applikation::mAblaufsteuerung::intern {

namespace {

int anzahlObjekteR()
{
    return 0;
}

int anzahlGrößenR(int)
{
    return 0;
}

void wertLesenR(int, int, double& x, double& y, double& z)
{
    x = y = z = 0.0;
}

void wertSetzenR(int, int, double, double, double)
{
}

void zeitschrittR(int, double)
{
}

double betragR(int, int)
{
    return 0.0;
}

Raumvektor wertNachNameR(int, const QString&)
{
    return {};
}

Lagenamen lageR(int)
{
    return {};
}

} // namespace

Modellzugang registerzugang()
{
    return {anzahlObjekteR, anzahlGrößenR, wertLesenR, wertSetzenR,
            zeitschrittR,   betragR,       wertNachNameR, lageR};
}

Modellzugang& modellzugang()
{
    static Modellzugang zugang = registerzugang();
    return zugang;
}

void szeneAufbauen()
{
}

} // namespace Applikation::mAblaufsteuerung::intern
