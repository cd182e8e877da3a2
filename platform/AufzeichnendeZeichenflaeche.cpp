/*
 * Records drawing calls instead of painting them. Each pixel override gets an Aufruf from neu,
 * which captures the current pen, fill, raster mode, line style and font. The override then adds
 * the call's geometry and appends it to aufrufe_ in call order. aufrufe(art) and texte() filter
 * that list by kind. textGrößePixel measures with QFontMetricsF and caches sizes per text for the
 * font in force.
 */
#include "platform/AufzeichnendeZeichenflaeche.h"


namespace Plattform {

AufzeichnendeZeichenfläche::Aufruf AufzeichnendeZeichenfläche::neu(const QString& art) const
{
    Aufruf a;
    a.art = art;
    // The pen is recorded only when its width is positive; otherwise stift stays an invalid colour
    // and stiftBreite stays 0.
    if (stiftBreite() > 0.0) {
        a.stift = stiftFarbe();
        a.stiftBreite = stiftBreite();
    }
    a.füllung = füllung();
    a.raster = rastermodus();
    a.linienstil = linienstil();
    a.schrift = schrift();
    return a;
}

QList<AufzeichnendeZeichenfläche::Aufruf> AufzeichnendeZeichenfläche::aufrufe(const QString& art) const
{
    QList<Aufruf> ergebnis;
    for (const Aufruf& a : aufrufe_)
        if (a.art == art)
            ergebnis.append(a);
    return ergebnis;
}

QStringList AufzeichnendeZeichenfläche::texte() const
{
    QStringList ergebnis;
    for (const Aufruf& a : aufrufe_)
        if (a.art == QStringLiteral("text"))
            ergebnis.append(a.text);
    return ergebnis;
}

void AufzeichnendeZeichenfläche::pixelLöschen(const QColor& hintergrund)
{
    Aufruf a = neu(QStringLiteral("löschen"));
    // The background colour replaces whatever fill neu captured, so a clear carries its own
    // colour.
    a.füllung = hintergrund;
    aufrufe_.append(std::move(a));
}

void AufzeichnendeZeichenfläche::pixelLinie(QPointF von, QPointF bis)
{
    Aufruf a = neu(QStringLiteral("linie"));
    a.punkte = {von, bis};
    aufrufe_.append(std::move(a));
}

void AufzeichnendeZeichenfläche::pixelPolylinie(std::span<const QPointF> punkte)
{
    Aufruf a = neu(QStringLiteral("polylinie"));
    a.punkte = QList<QPointF>(punkte.begin(), punkte.end());
    aufrufe_.append(std::move(a));
}

void AufzeichnendeZeichenfläche::pixelPolygon(std::span<const QPointF> punkte)
{
    Aufruf a = neu(QStringLiteral("polygon"));
    a.punkte = QList<QPointF>(punkte.begin(), punkte.end());
    aufrufe_.append(std::move(a));
}

void AufzeichnendeZeichenfläche::pixelRechteck(const QRectF& r, double radiusX, double)
{
    Aufruf a = neu(QStringLiteral("rechteck"));
    a.punkte = {r.topLeft(), r.bottomRight()};
    // Only the horizontal corner radius is recorded; the vertical one is ignored.
    a.radius = radiusX;
    aufrufe_.append(std::move(a));
}

void AufzeichnendeZeichenfläche::pixelEllipse(const QRectF& r)
{
    Aufruf a = neu(QStringLiteral("ellipse"));
    a.punkte = {r.topLeft(), r.bottomRight()};
    aufrufe_.append(std::move(a));
}

void AufzeichnendeZeichenfläche::pixelBogen(const QRectF& r, double startGrad, double spannGrad, bool torte)
{
    // The flag chooses the kind, so aufrufe("torte") and aufrufe("bogen") return pies and arcs
    // separately.
    Aufruf a = neu(torte ? QStringLiteral("torte") : QStringLiteral("bogen"));
    a.punkte = {r.topLeft(), r.bottomRight()};
    a.winkel = startGrad;
    a.spanne = spannGrad;
    aufrufe_.append(std::move(a));
}

void AufzeichnendeZeichenfläche::pixelText(QPointF obenLinks, const QString& t, double winkelGrad)
{
    Aufruf a = neu(QStringLiteral("text"));
    a.punkte = {obenLinks};
    a.text = t;
    // Text records textfarbe in stift, replacing the pen colour neu captured.
    a.stift = textfarbe();
    a.winkel = winkelGrad;
    aufrufe_.append(std::move(a));
}

QSizeF AufzeichnendeZeichenfläche::textGrößePixel(const QString& t) const
{
    // The metrics are rebuilt and the cache emptied on first use or after the font changes, so a
    // size measured in one font is never returned for another.
    if (!maß_ || schrift() != maßSchrift_) {
        maßSchrift_ = schrift();
        maß_.emplace(maßSchrift_);
        größen_.clear();
    }
    const auto gemessen = größen_.constFind(t);
    if (gemessen != größen_.cend())
        return *gemessen;
    // The height is the font's line height, the same for every text in that font.
    const QSizeF g(maß_->horizontalAdvance(t), maß_->height());
    größen_.insert(t, g);
    return g;
}

} // namespace Plattform
