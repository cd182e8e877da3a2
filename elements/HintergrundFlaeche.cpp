/*
 * Paints a background field: the widget filled in the scheme's background colour, with an outer
 * and an inner frame inset 15 and 60 twips, each filled and outlined in its own colour. The frames
 * are cached in mutable members and recomputed only when the size differs from the last one seen,
 * so const accessors and painting refresh them too.
 */
#include "elements/HintergrundFlaeche.h"

#include "platform/Twips.h"

#include <QPainter>

namespace Applikation {

namespace {

constexpr int RahmenBreite = 3; // pixels

} // namespace

QColor farbeAusWert(int wert)
{
    // Example: 33023 (255 + 256 · 128) gives red 255, green 128, blue 0.
    return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF);
}

HintergrundFläche::HintergrundFläche(FarbeAusText farbeAusText, QWidget* eltern)
    : QWidget(eltern), farbeAusText(farbeAusText)
{
    resize(Plattform::pixelAusTwips(11055), Plattform::pixelAusTwips(6720));
    farbenAnwenden();
}

void HintergrundFläche::farbenAnwenden()
{
    rahmen1 = farbeAusWert(farbeAusText(QStringLiteral("cc-rahmen1")));
    rahmen2 = farbeAusWert(farbeAusText(QStringLiteral("cc-rahmen2")));
    hintergrund = farbeAusWert(farbeAusText(QStringLiteral("cc-hintergrund")));
    update();
}

QRect HintergrundFläche::außenRahmen() const
{
    plätzePrüfen();
    return außen;
}

QRect HintergrundFläche::innenRahmen() const
{
    plätzePrüfen();
    return innen;
}

void HintergrundFläche::plätzePrüfen() const
{
    if (bekannteGröße == size())
        return;
    bekannteGröße = size();
    rahmenSetzen(außen, 15);
    rahmenSetzen(innen, 60);
}

void HintergrundFläche::rahmenSetzen(QRect& rahmen, int einzugTwips) const
{
    // A control smaller than the insets keeps the frame where it was.
    const double breite = Plattform::twipsAusPixel(width()) - 2.0 * einzugTwips;
    const double höhe = Plattform::twipsAusPixel(height()) - 2.0 * einzugTwips;
    const int links = Plattform::pixelAusTwips(einzugTwips);
    // Each axis is checked on its own: a control wide enough but too low gets a new left and width
    // and keeps its old top and height; the new top equals the inset, as the left does.
    if (breite >= 0)
        rahmen.setRect(links, rahmen.top(), Plattform::pixelAusTwips(breite), rahmen.height());
    if (höhe >= 0)
        rahmen.setRect(rahmen.left(), links, rahmen.width(), Plattform::pixelAusTwips(höhe));
}

void HintergrundFläche::resizeEvent(QResizeEvent* ereignis)
{
    plätzePrüfen();
    QWidget::resizeEvent(ereignis);
}

void HintergrundFläche::paintEvent(QPaintEvent*)
{
    plätzePrüfen();
    QPainter p(this);
    p.fillRect(rect(), hintergrund);
    auto zeichne = [&p, this](const QRect& r, const QColor& rahmen) {
        if (r.width() <= 0 || r.height() <= 0)
            return;
        p.fillRect(r, hintergrund);
        // The frame line lies inside the rectangle.
        QPen stift(rahmen, RahmenBreite);
        stift.setJoinStyle(Qt::MiterJoin);
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        // Half the pen width in from each edge, so the outer edge of the 3-pixel line lies on r.
        const qreal h = RahmenBreite / 2.0;
        p.drawRect(QRectF(r).adjusted(h, h, -h, -h));
    };
    zeichne(außen, rahmen1);
    zeichne(innen, rahmen2);
}

} // namespace Applikation
