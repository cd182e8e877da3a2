/*
 * Moves the pointer through QCursor, but only when the platform name is not on the list of those
 * that cannot move it; otherwise it reports false without moving.
 */
#include "platform/Zeiger.h"

#include <QCursor>
#include <QGuiApplication>

namespace Plattform {

bool ZeigerSetzbar()
{
    const QString p = QGuiApplication::platformName();
    return !p.isEmpty() && !p.startsWith(QLatin1String("wayland")) && p != QLatin1String("offscreen")
           && p != QLatin1String("minimal") && p != QLatin1String("vnc");
}

bool ZeigerSetzen(QPoint bildschirmPunkt)
{
    if (!ZeigerSetzbar())
        return false;
    QCursor::setPos(bildschirmPunkt);
    return true;
}

} // namespace Plattform
