#pragma once
// The drawing and the keys of a logo element, shared by both editions: the product logo picture
// centred in a frame on white; a click on the picture and the key F12 raise Klick.
#include "platform/Ereignis.h"

#include <QColor>
#include <QRect>
#include <QTimer>
#include <QWidget>

namespace Applikation {

class LogoFläche : public QWidget {
public:
    // Colour value (red + 256 green + 65536 blue) of a colour text, in the edition's scheme.
    using FarbeAusText = int (*)(const QString&);
    explicit LogoFläche(FarbeAusText farbeAusText, QWidget* eltern = nullptr);

    Plattform::Ereignis<> Klick;

    // Frame over the whole control in "cc-rahmen1", picture centred.
    void Anpassung();
    // The frame takes "cc-rahmen1" again.
    void rahmenFärben();

    QRect bildFeld() const;
    // The key poll that the timer runs every 500 ms (also callable directly).
    void tastenAbfragen();

protected:
    // A click on the picture; the standard edition first opens the about box.
    virtual void bildGeklickt() { Klick(); }
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    // Hidden widgets get no resize events: the picture's place is checked before it is used.
    void platzPrüfen() const;

    FarbeAusText farbeAusText;
    QColor rahmen;
    mutable QRect bild;
    mutable QSize bekannteGröße;
    QTimer zeitgeber;
};

} // namespace Applikation
