/*
 * Turns each drawing call, given in units of the current scale, into pixels and hands it to the
 * implementation's pixel primitives. setMaßstab and setBenutzerMaßstab decide the scale.
 * pixelProEinheitX/Y and the origin then map every point, rectangle and radius. Pen, fill and font
 * are only stored here for the implementation to read. Point lists are converted into buffers
 * owned by the surface, so a returned span is valid only until the next conversion.
 */
#include "platform/Zeichenflaeche.h"

#include "platform/Beschriftung.h"
#include "platform/Twips.h"

#include <cmath>

namespace Plattform {

namespace {
// 96 pixels per inch divided by 2.54 centimetres per inch gives about 37.8 pixels per centimetre.
constexpr double PixelProZentimeter = 96.0 / 2.54;
}

void Zeichenfläche::setBenutzerMaßstab(double links, double oben, double breite, double höhe)
{
    // The origin is taken even when a span below is rejected.
    benutzerLinks_ = links;
    benutzerOben_ = oben;
    // A zero span would divide by zero; it keeps the previous span instead.
    if (breite != 0.0 && std::isfinite(breite))
        benutzerBreite_ = breite;
    if (höhe != 0.0 && std::isfinite(höhe))
        benutzerHöhe_ = höhe;
    maßstab_ = Maßstab::Benutzer;
}

double Zeichenfläche::pixelProEinheitX() const
{
    switch (maßstab_) {
    case Maßstab::Twips: return 1.0 / TwipsProPixel;
    case Maßstab::Pixel: return 1.0;
    case Maßstab::Zentimeter: return PixelProZentimeter;
    case Maßstab::Benutzer: {
        const double w = größePixel().width();
        // The surface's pixel width is divided by the span. An 800-pixel surface with breite 100
        // gives 8 pixels per unit, and breite -100 gives -8, turning the axis round. A surface of
        // zero width counts as one pixel, so the factor is never 0.
        return (w > 0.0 ? w : 1.0) / benutzerBreite_;
    }
    }
    // Reached only by a value outside the four enumerators.
    return 1.0;
}

double Zeichenfläche::pixelProEinheitY() const
{
    switch (maßstab_) {
    case Maßstab::Twips: return 1.0 / TwipsProPixel;
    case Maßstab::Pixel: return 1.0;
    case Maßstab::Zentimeter: return PixelProZentimeter;
    case Maßstab::Benutzer: {
        const double h = größePixel().height();
        return (h > 0.0 ? h : 1.0) / benutzerHöhe_;
    }
    }
    return 1.0;
}

void Zeichenfläche::setStift(const QColor& farbe, double breitePixel)
{
    stiftFarbe_ = farbe;
    // Zero, negative and NaN widths all become 0, which draws no outline.
    stiftBreite_ = breitePixel > 0.0 ? breitePixel : 0.0;
}

void Zeichenfläche::setSchrift(const QString& name, double punkte, bool fett, bool kursiv,
                               bool unterstrichen)
{
    // Zero, negative, infinite and NaN sizes fall back to 8 points.
    const double größe = punkte > 0.0 && std::isfinite(punkte) ? punkte : 8.0;
    // Formulas set their font before every character, mostly to the one in force: building a
    // font anew each time cost more than the drawing.
    if (schriftGesetzt_ && schrift_.family() == name && schrift_.pointSizeF() == größe && schrift_.bold() == fett &&
        schrift_.italic() == kursiv && schrift_.underline() == unterstrichen)
        return;
    schriftGesetzt_ = true;
    schrift_ = QFont(name);
    schrift_.setPointSizeF(größe);
    schrift_.setBold(fett);
    schrift_.setItalic(kursiv);
    schrift_.setUnderline(unterstrichen);
}

QRectF Zeichenfläche::rechteckPixel(const QRectF& r) const
{
    // A flipped user axis swaps the converted corners; normalized() restores a positive width and
    // height.
    return QRectF(punktPixel(r.topLeft()), punktPixel(r.bottomRight())).normalized();
}

std::span<const QPointF> Zeichenfläche::punktePixel(std::span<const QPointF> punkte)
{
    // The returned span points into the caller's list or this object's buffers, so it must be used
    // before the next conversion.
    if (maßstab_ == Maßstab::Pixel)
        return punkte; // already pixels: handed on without a copy
    // Up to 64 points fit in the fixed buffer.
    if (punkte.size() <= kleinerPuffer_.size()) {
        for (std::size_t i = 0; i < punkte.size(); ++i)
            kleinerPuffer_[i] = punktPixel(punkte[i]);
        return {kleinerPuffer_.data(), punkte.size()};
    }
    // Larger lists reuse the vector, whose capacity stays from earlier calls.
    puffer_.clear();
    for (const QPointF& p : punkte)
        puffer_.push_back(punktPixel(p));
    return {puffer_.data(), puffer_.size()};
}

void Zeichenfläche::löschen(const QColor& hintergrund) { pixelLöschen(hintergrund); }

void Zeichenfläche::linie(QPointF von, QPointF bis) { pixelLinie(punktPixel(von), punktPixel(bis)); }

void Zeichenfläche::polylinie(std::span<const QPointF> punkte)
{
    // Fewer than two points draw nothing.
    if (punkte.size() >= 2)
        pixelPolylinie(punktePixel(punkte));
}

void Zeichenfläche::polygon(std::span<const QPointF> punkte)
{
    if (punkte.size() >= 2)
        pixelPolygon(punktePixel(punkte));
}

void Zeichenfläche::rechteck(const QRectF& r) { pixelRechteck(rechteckPixel(r), 0.0, 0.0); }

void Zeichenfläche::abgerundetesRechteck(const QRectF& r, double radiusX, double radiusY)
{
    // Each radius is scaled by its own axis factor; abs() keeps it positive under a flipped user
    // axis.
    pixelRechteck(rechteckPixel(r), std::abs(radiusX * pixelProEinheitX()),
                  std::abs(radiusY * pixelProEinheitY()));
}

void Zeichenfläche::ellipse(const QRectF& r) { pixelEllipse(rechteckPixel(r)); }

void Zeichenfläche::kreis(QPointF mitte, double radius)
{
    // The radius is in scale units; with unequal axis factors the circle becomes an ellipse in
    // pixels.
    ellipse(QRectF(mitte.x() - radius, mitte.y() - radius, 2 * radius, 2 * radius));
}

void Zeichenfläche::bogen(const QRectF& r, double startGrad, double spannGrad)
{
    pixelBogen(rechteckPixel(r), startGrad, spannGrad, false);
}

void Zeichenfläche::torte(const QRectF& r, double startGrad, double spannGrad)
{
    pixelBogen(rechteckPixel(r), startGrad, spannGrad, true);
}

void Zeichenfläche::text(QPointF obenLinks, const QString& t)
{
    pixelText(punktPixel(obenLinks), t, 0.0);
}

void Zeichenfläche::textGedreht(QPointF obenLinks, const QString& t, double winkelGrad)
{
    pixelText(punktPixel(obenLinks), t, winkelGrad);
}

void Zeichenfläche::beschriftung(const QRectF& bereich, const QString& t, double innenrand)
{
    // The font is copied first because each measurement replaces schrift_ through setSchrift.
    const QFont eigene = schrift_;
    const auto messen = [&](const Beschriftungsschrift& s, const QString& x) {
        // Only family and size vary; bold, italic and underline stay the caller's.
        setSchrift(s.familie, s.punkte, eigene.bold(), eigene.italic(), eigene.underline());
        return textBreite(x);
    };
    const EingepassteBeschriftung e = beschriftungEinpassen(t, bereich.left(), bereich.width(),
                                                            {eigene.family(), eigene.pointSizeF()}, messen, innenrand);
    // Measuring an empty text sets the chosen font for the drawing that follows.
    messen(e.schrift, QString());
    // The text is centred vertically. In a bereich 300 units high with text 200 high, it starts 50
    // below the top.
    text(QPointF(e.links, bereich.top() + (bereich.height() - textHöhe(e.text)) / 2), e.text);
    // The caller's font stays in force for what it draws next.
    schrift_ = eigene;
}

} // namespace Plattform
