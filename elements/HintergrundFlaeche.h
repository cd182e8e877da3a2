#pragma once
// The drawing of a background element, shared by both editions: a filled field with two nested
// frames in the colours of the current colour scheme.
#include <QColor>
#include <QRect>
#include <QWidget>

namespace Applikation {

// A colour value (red + 256 green + 65536 blue) as a colour.
QColor farbeAusWert(int wert);

class HintergrundFläche : public QWidget {
public:
    // Colour value (red + 256 green + 65536 blue) of a colour text, in the edition's scheme.
    using FarbeAusText = int (*)(const QString&);
    explicit HintergrundFläche(FarbeAusText farbeAusText, QWidget* eltern = nullptr);

    // Resolves the three colour texts again and redraws.
    void farbenAnwenden();

    // Places of the outer and inner frame, in pixels.
    QRect außenRahmen() const;
    QRect innenRahmen() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    // Follows a change of size; hidden widgets get no resize events, so the places are also
    // checked before they are used.
    void plätzePrüfen() const;
    void rahmenSetzen(QRect& rahmen, int einzugTwips) const;

    FarbeAusText farbeAusText;
    QColor rahmen1, rahmen2, hintergrund;
    mutable QRect außen, innen;
    mutable QSize bekannteGröße;
};

} // namespace Applikation
