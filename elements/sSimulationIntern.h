#pragma once
// Shared by the files of the simulation view.
#include "elements/sSimulation.h"

#include <QImage>
#include <QWidget>

namespace Applikation {

// One of the two drawing surfaces: a picture in pixels that the widget shows as it is.
class sSimulation::Bildfläche : public QWidget {
public:
    explicit Bildfläche(QWidget* eltern);
    // A picture of the given size, filled with the background; the same size keeps it.
    void größeSetzen(QSize g, const QColor& hintergrund);
    QImage bild;

protected:
    void paintEvent(QPaintEvent*) override;
};

// Sets the arrow bar's fields up and connects their events (sSimulationVektoren.cpp).
void vektorFelderEinrichten(sSimulation& s);

} // namespace Applikation
