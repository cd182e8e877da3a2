#include "elements/HintergrundFlaeche.h"

#include "platform/Twips.h"
#include "workbench/mBerechnungErsatz.h"

#include <QPainter>

namespace Applikation {

namespace {

constexpr int RahmenBreite = 3; // pixels

} // namespace

HintergrundFläche::HintergrundFläche(QWidget* eltern)
    : QWidget(eltern)
{
    resize(Plattform::pixelAusTwips(11055), Plattform::pixelAusTwips(6720));
    farbenAnwenden();
}

void HintergrundFläche::farbenAnwenden()
{
    rahmen1 = mBerechnungErsatz::Farbe(QStringLiteral("cc-rahmen1"));
    rahmen2 = mBerechnungErsatz::Farbe(QStringLiteral("cc-rahmen2"));
    hintergrund = mBerechnungErsatz::Farbe(QStringLiteral("cc-hintergrund"));
    update();
}

void HintergrundFläche::rahmenSetzen(QRect& rahmen, int einzugTwips)
{
    // A control smaller than the insets keeps the frame where it was.
    const double breite = Plattform::twipsAusPixel(width()) - 2.0 * einzugTwips;
    const double höhe = Plattform::twipsAusPixel(height()) - 2.0 * einzugTwips;
    const int links = Plattform::pixelAusTwips(einzugTwips);
    if (breite >= 0)
        rahmen.setRect(links, rahmen.top(), Plattform::pixelAusTwips(breite), rahmen.height());
    if (höhe >= 0)
        rahmen.setRect(rahmen.left(), links, rahmen.width(), Plattform::pixelAusTwips(höhe));
}

void HintergrundFläche::resizeEvent(QResizeEvent* ereignis)
{
    rahmenSetzen(außen, 15);
    rahmenSetzen(innen, 60);
    QWidget::resizeEvent(ereignis);
}

void HintergrundFläche::paintEvent(QPaintEvent*)
{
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
        const qreal h = RahmenBreite / 2.0;
        p.drawRect(QRectF(r).adjusted(h, h, -h, -h));
    };
    zeichne(außen, rahmen1);
    zeichne(innen, rahmen2);
}

} // namespace Applikation
