/*
 * Maps Zeichenfläche's pixel calls onto a QPainter. The painter is either one begun here on a
 * device and ended in the destructor, or an active one passed in. einrichten() scales the painter
 * once from the device's logical dpi to 96 dpi and records the surface size in those units. Each
 * drawing call returns early on an inactive painter, then sets pen, brush and composition mode
 * before drawing, so that state left by text or clearing does not carry over into shapes.
 */
#include "platform/MalerZeichenflaeche.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <cmath>

namespace Plattform {

namespace {
constexpr double BasisDpi = 96.0;
}

MalerZeichenfläche::MalerZeichenfläche(QPaintDevice& gerät)
{
    // If begin() fails, the painter stays inactive and einrichten() reports a size of zero.
    eigener_.begin(&gerät);
    maler_ = &eigener_;
    einrichten();
}

MalerZeichenfläche::MalerZeichenfläche(QPainter& maler) : maler_(&maler) { einrichten(); }

MalerZeichenfläche::~MalerZeichenfläche()
{
    if (eigener_.isActive())
        eigener_.end();
}

void MalerZeichenfläche::einrichten()
{
    QPaintDevice* gerät = maler_->device();
    if (!gerät || !maler_->isActive()) {
        größe_ = QSizeF(0, 0);
        return;
    }
    // A device that reports no resolution is taken as 96 dpi, so the factors stay 1 instead of
    // dividing by zero. Example: a 600 dpi printer gives fx = 6.25, and a page 4960 device pixels
    // wide measures 793.6 here.
    dpi_ = gerät->logicalDpiX() > 0 ? gerät->logicalDpiX() : BasisDpi;
    const double dpiY = gerät->logicalDpiY() > 0 ? gerät->logicalDpiY() : BasisDpi;
    const double fx = dpi_ / BasisDpi;
    const double fy = dpiY / BasisDpi;
    maler_->scale(fx, fy);
    größe_ = QSizeF(gerät->width() / fx, gerät->height() / fy);
    maler_->setRenderHint(QPainter::Antialiasing, false);
}

QFont MalerZeichenfläche::geräteSchrift() const
{
    // The painter is scaled to 96 dpi, so the point size is taken back by the device's
    // resolution; the text then has the size it has on the screen.
    QFont f = schrift();
    // Example: a 10 pt font on a 600 dpi device becomes 1.6 pt, which the painter's scale of 6.25
    // brings back to 10 pt on the page.
    f.setPointSizeF(schrift().pointSizeF() * BasisDpi / dpi_);
    return f;
}

void MalerZeichenfläche::stiftUndFüllungAnwenden()
{
    if (stiftBreite() > 0.0) {
        QPen stift(stiftFarbe());
        stift.setWidthF(stiftBreite());
        stift.setJoinStyle(Qt::MiterJoin);
        if (linienstil() == Linienstil::Gepunktet)
            stift.setStyle(Qt::DotLine);
        maler_->setPen(stift);
    } else {
        maler_->setPen(Qt::NoPen);
    }
    maler_->setBrush(füllung() ? QBrush(*füllung()) : QBrush(Qt::NoBrush));
    // Only some engines support raster operations; on the others the mask mode falls back to
    // ordinary blending.
    const bool rasterOps = maler_->paintEngine()
        && maler_->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    if (rastermodus() == Rastermodus::MaskeStiftNicht && rasterOps)
        maler_->setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
    else
        maler_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void MalerZeichenfläche::pixelLöschen(const QColor& hintergrund)
{
    if (!maler_->isActive())
        return;
    // Source mode writes the background colour, alpha included, over every pixel instead of
    // blending it. Normal blending is restored afterwards for later calls.
    maler_->setCompositionMode(QPainter::CompositionMode_Source);
    maler_->fillRect(QRectF(QPointF(0, 0), größe_), hintergrund);
    maler_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void MalerZeichenfläche::pixelLinie(QPointF von, QPointF bis)
{
    if (!maler_->isActive())
        return;
    stiftUndFüllungAnwenden();
    maler_->drawLine(von, bis);
}

void MalerZeichenfläche::pixelPolylinie(std::span<const QPointF> punkte)
{
    if (!maler_->isActive())
        return;
    stiftUndFüllungAnwenden();
    maler_->drawPolyline(punkte.data(), static_cast<int>(punkte.size()));
}

void MalerZeichenfläche::pixelPolygon(std::span<const QPointF> punkte)
{
    if (!maler_->isActive())
        return;
    stiftUndFüllungAnwenden();
    maler_->drawPolygon(punkte.data(), static_cast<int>(punkte.size()), Qt::WindingFill);
}

void MalerZeichenfläche::pixelRechteck(const QRectF& r, double radiusX, double radiusY)
{
    if (!maler_->isActive())
        return;
    stiftUndFüllungAnwenden();
    if (radiusX > 0.0 || radiusY > 0.0)
        maler_->drawRoundedRect(r, radiusX, radiusY);
    else
        maler_->drawRect(r);
}

void MalerZeichenfläche::pixelEllipse(const QRectF& r)
{
    if (!maler_->isActive())
        return;
    stiftUndFüllungAnwenden();
    maler_->drawEllipse(r);
}

void MalerZeichenfläche::pixelBogen(const QRectF& r, double startGrad, double spannGrad, bool torte)
{
    if (!maler_->isActive())
        return;
    stiftUndFüllungAnwenden();
    // QPainter takes angles in sixteenths of a degree, so 90.5° becomes 1448.
    const int start = static_cast<int>(std::lround(startGrad * 16.0));
    const int spann = static_cast<int>(std::lround(spannGrad * 16.0));
    if (torte)
        maler_->drawPie(r, start, spann);
    else
        maler_->drawArc(r, start, spann);
}

void MalerZeichenfläche::pixelText(QPointF obenLinks, const QString& t, double winkelGrad)
{
    if (!maler_->isActive())
        return;
    const QFont f = geräteSchrift();
    maler_->setFont(f);
    maler_->setPen(textfarbe());
    // Text sets its own pen and mode instead of calling stiftUndFüllungAnwenden(), so a raster
    // mask left by a shape is reset here.
    maler_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Qt places text by its baseline; adding the ascent makes obenLinks the top edge of the text.
    const double oberlänge = QFontMetricsF(f, maler_->device()).ascent();
    if (winkelGrad == 0.0) {
        maler_->drawText(QPointF(obenLinks.x(), obenLinks.y() + oberlänge), t);
        return;
    }
    maler_->save();
    maler_->translate(obenLinks);
    // The text turns about its translated top-left corner. The angle is negated because y grows
    // downward, so positive degrees turn the text counter-clockwise on screen.
    maler_->rotate(-winkelGrad);
    maler_->drawText(QPointF(0.0, oberlänge), t);
    maler_->restore();
}

QSizeF MalerZeichenfläche::textGrößePixel(const QString& t) const
{
    const QFont f = geräteSchrift();
    // Without an active painter, the metrics come from the font alone.
    const QFontMetricsF m = maler_->isActive() ? QFontMetricsF(f, maler_->device()) : QFontMetricsF(f);
    return QSizeF(m.horizontalAdvance(t), m.height());
}

} // namespace Plattform
