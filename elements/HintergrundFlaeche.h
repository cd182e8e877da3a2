#pragma once
// The drawing of a background element, shared by both editions: a filled field with two nested
// frames in the colours of the current colour scheme.
#include <QColor>
#include <QRect>
#include <QWidget>

namespace Applikation {

class HintergrundFläche : public QWidget {
public:
    explicit HintergrundFläche(QWidget* eltern = nullptr);

    // Resolves the three colour texts again and redraws.
    void farbenAnwenden();

    // Places of the outer and inner frame, in pixels.
    QRect außenRahmen() const { return außen; }
    QRect innenRahmen() const { return innen; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void rahmenSetzen(QRect& rahmen, int einzugTwips);

    QColor rahmen1, rahmen2, hintergrund;
    QRect außen, innen;
};

} // namespace Applikation
