/*
 * Moves the pointer with QCursor::setPos, except on the offscreen, minimal and any Wayland
 * platform, which are recognised by the toolkit's platform name.
 */
#include "platform/Mauszeiger.h"

#include <QCursor>
#include <QGuiApplication>

namespace Plattform {

void mauszeigerSetzen(QPoint bildschirmPunkt)
{
    const QString plattform = QGuiApplication::platformName();
    if (plattform == QLatin1String("offscreen") || plattform == QLatin1String("minimal")
        || plattform.startsWith(QLatin1String("wayland")))
        return;
    QCursor::setPos(bildschirmPunkt);
}

} // namespace Plattform
