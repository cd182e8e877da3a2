#pragma once
// A drawing surface that paints nothing and records every call with the state it was drawn
// in, in pixels: tests read what an element drew without comparing images.
#include "platform/Zeichenflaeche.h"

#include <QList>
#include <QStringList>

namespace Plattform {

class AufzeichnendeZeichenfläche final : public Zeichenfläche {
public:
    struct Aufruf {
        QString art; // "löschen", "linie", "polylinie", "polygon", "rechteck", "ellipse", "bogen", "torte", "text"
        QList<QPointF> punkte;   // corners; for rectangles, ellipses, arcs: top left, bottom right
        QString text;
        QColor stift;            // invalid when no outline is drawn
        double stiftBreite = 0.0;
        std::optional<QColor> füllung;
        Rastermodus raster = Rastermodus::Kopieren;
        Linienstil linienstil = Linienstil::Durchgezogen;
        QFont schrift;
        double winkel = 0.0;     // text angle; arc start
        double spanne = 0.0;     // arc span
        double radius = 0.0;     // rounded rectangle corner radius
    };

    explicit AufzeichnendeZeichenfläche(QSizeF größePixel) : größe_(größePixel) {}

    QSizeF größePixel() const override { return größe_; }
    const QList<Aufruf>& aufrufe() const { return aufrufe_; }
    void leeren() { aufrufe_.clear(); }
    // The calls of one kind, in order.
    QList<Aufruf> aufrufe(const QString& art) const;
    // Every text drawn, in order.
    QStringList texte() const;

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
    Aufruf neu(const QString& art) const;

    QSizeF größe_;
    QList<Aufruf> aufrufe_;
};

} // namespace Plattform
