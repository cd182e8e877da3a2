#pragma once
// A drawing surface that paints nothing and records every call with the state it was drawn
// in, in pixels: tests read what an element drew without comparing images.
#include "platform/Zeichenflaeche.h"

#include <QFontMetricsF>
#include <QHash>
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
    // Sizes measured in the font in force: a diagram of thousands of symbols sets its formulas one
    // character at a time, and each measuring shapes the text anew.
    mutable QFont maßSchrift_;
    mutable std::optional<QFontMetricsF> maß_;
    mutable QHash<QString, QSizeF> größen_;
};

} // namespace Plattform

// Every member moves by its bytes: a recording of a whole diagram grows without copying each call.
Q_DECLARE_TYPEINFO(Plattform::AufzeichnendeZeichenfläche::Aufruf, Q_RELOCATABLE_TYPE);
