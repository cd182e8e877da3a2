/*
 * Draws a fixed-size logo picture centred on white inside a one-pixel frame in "cc-rahmen1". A
 * left click inside the picture calls bildGeklickt, and a 500 ms timer polls the keyboard service
 * and raises Klick on F12. The picture's place is cached against the last size seen, as in the
 * background element.
 */
#include "elements/LogoFlaeche.h"

#include "platform/Twips.h"
#include "elements/HintergrundFlaeche.h"
#include "elements/Elementdienste.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace Applikation {

namespace {

// Computed once when the program starts; the picture keeps this size whatever the control's size.
const int BildBreite = Plattform::pixelAusTwips(1350);
const int BildHöhe = Plattform::pixelAusTwips(885);

// The logo picture: a moving body on a road with its trail of motion.
void logoZeichnen(QPainter& p, const QRect& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, QColor(0, 0, 128));
    const qreal b = r.width(), h = r.height();
    const QPointF o = r.topLeft();
    p.setPen(QPen(QColor(232, 153, 16), h * 0.08));
    p.drawLine(o + QPointF(b * 0.08, h * 0.82), o + QPointF(b * 0.92, h * 0.82));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 153, 16));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(o + QPointF(b * (0.2 + 0.12 * i), h * 0.5), h * 0.04 * (i + 1), h * 0.04 * (i + 1));
    p.setBrush(Qt::white);
    p.drawEllipse(o + QPointF(b * 0.72, h * 0.5), h * 0.2, h * 0.2);
    p.restore();
}

} // namespace

LogoFläche::LogoFläche(FarbeAusText farbeAusText, QWidget* eltern)
    : QWidget(eltern), farbeAusText(farbeAusText)
{
    resize(Plattform::pixelAusTwips(5370), Plattform::pixelAusTwips(2535));
    zeitgeber.setInterval(500);
    QObject::connect(&zeitgeber, &QTimer::timeout, this, [this] { tastenAbfragen(); });
    zeitgeber.start();
    Anpassung();
}

void LogoFläche::rahmenFärben()
{
    rahmen = farbeAusWert(farbeAusText(QStringLiteral("cc-rahmen1")));
    update();
}

void LogoFläche::Anpassung()
{
    rahmenFärben();
    bekannteGröße = QSize();
    platzPrüfen();
    update();
}

void LogoFläche::platzPrüfen() const
{
    if (bekannteGröße == size())
        return;
    bekannteGröße = size();
    // A control narrower than the picture gives a negative left edge, and the picture is clipped
    // on both sides; a width of 100 with a picture 90 wide puts it at 5.
    bild = QRect((width() - BildBreite) / 2, (height() - BildHöhe) / 2, BildBreite, BildHöhe);
}

QRect LogoFläche::bildFeld() const
{
    platzPrüfen();
    return bild;
}

void LogoFläche::tastenAbfragen()
{
    // The neutral service answers "", so nothing fires until the program connects it.
    if (Elementdienste::dienste.TasteAbfragen() == QStringLiteral("{F12}"))
        Klick();
}

void LogoFläche::resizeEvent(QResizeEvent* ereignis)
{
    Anpassung();
    QWidget::resizeEvent(ereignis);
}

void LogoFläche::mousePressEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() == Qt::LeftButton && bildFeld().contains(ereignis->position().toPoint()))
        bildGeklickt();
    QWidget::mousePressEvent(ereignis);
}

void LogoFläche::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    logoZeichnen(p, bildFeld());
    p.setPen(rahmen);
    p.setBrush(Qt::NoBrush);
    // Shrunk by one pixel so that the one-pixel line's right and bottom edges stay inside the
    // widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace Applikation
