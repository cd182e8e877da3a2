#include "elements/Kastentitel.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace Applikation::Kastentitel {

int breite(const QWidget& fenster)
{
    QFont fett = fenster.font();
    fett.setBold(true);
    const QFontMetrics maß(fett);
    // Icon and buttons are about as wide as the title bar is high.
    const int knopf = maß.height() + 8;
    return maß.horizontalAdvance(fenster.windowTitle()) + 4 * knopf + 16;
}

void einrichten(QMessageBox& kasten)
{
    auto* raster = qobject_cast<QGridLayout*>(kasten.layout());
    if (!raster)
        return;
    int b = breite(kasten);
    if (const QScreen* bildschirm = kasten.screen())
        b = std::min(b, bildschirm->availableSize().width());
    // The box sizes itself from its layout's least width each time it is shown; a strut across
    // all columns makes that width the title's.
    const QMargins rand = raster->contentsMargins();
    raster->addItem(new QSpacerItem(b - rand.left() - rand.right(), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                    raster->rowCount(), 0, 1, raster->columnCount());
}

} // namespace Applikation::Kastentitel
