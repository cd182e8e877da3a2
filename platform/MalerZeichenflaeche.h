#pragma once
// The drawing surface over a QPainter: the same calls paint a widget, an offscreen QImage or a
// printer page. Coordinates are pixels at 96 dpi; on a device of another resolution (a printer)
// the painter is scaled so that a drawing keeps its size.
#include "platform/Zeichenflaeche.h"

#include <QPainter>

class QPaintDevice;

namespace Plattform {

class MalerZeichenfläche : public Zeichenfläche {
public:
    // Begins painting on the device; painting ends when the surface is destroyed.
    explicit MalerZeichenfläche(QPaintDevice& gerät);
    // Paints with a painter that is already active on a device (a page being printed).
    explicit MalerZeichenfläche(QPainter& maler);
    ~MalerZeichenfläche() override;

    QSizeF größePixel() const override { return größe_; }
    QPainter& maler() { return *maler_; }

protected:
    void pixelLöschen(const QColor& hintergrund) override;
    void pixelLinie(QPointF von, QPointF bis) override;
    void pixelPolylinie(std::span<const QPointF> punkte) override;
    void pixelPolygon(std::span<const QPointF> punkte) override;
    void pixelRechteck(const QRectF& r, double radiusX, double radiusY) override;
    void pixelEllipse(const QRectF& r) override;
    void pixelBogen(const QRectF& r, double startGrad, double spannGrad, bool torte) override;
    void pixelText(QPointF obenLinks, const QString& t, double winkelGrad) override;
    QSizeF textGrößePixel(const QString& t) const override;

private:
    void einrichten();
    void stiftUndFüllungAnwenden();
    QFont geräteSchrift() const;

    QPainter eigener_;
    QPainter* maler_ = nullptr;
    QSizeF größe_;
    double dpi_ = 96.0;
};

} // namespace Plattform
