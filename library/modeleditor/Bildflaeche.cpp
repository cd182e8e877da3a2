/*
 * Keeps the state of an old picture box and hands each change to the Zeichenfläche at once. Every
 * setter stores its field and calls stiftAnwenden, füllungAnwenden or schriftAnwenden, which push
 * pen, fill or font to the surface. Drawing calls that need another pen or fill set it for one
 * shape and then call the same appliers, so after each call the surface again matches the fields.
 * Coordinates pass through punkt, which holds them at a million pixels. A call with a coordinate
 * that is not finite returns before drawing and leaves the current point where it was.
 */
#include "library/modeleditor/Bildflaeche.h"

#include "modeleditor/Bildflaeche.h"
#include "platform/Schriften.h"
#include "platform/Zahlen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Quindel {

namespace {
// One million pixels, the bound on how far from the origin any coordinate may lie once it is
// turned into pixels.
constexpr double GrenzePixel = 1.0e6;
} // namespace

Bildfläche::Bildfläche(Plattform::Zeichenfläche& fläche) : f_(fläche)
{
    // An empty result from installierteSchrift makes schriftAnwenden fall back to the requested
    // name. The three appliers push the defaults: a black pen of width 1, no fill (style 1), and
    // Arial at 8 points.
    installiert_ = Plattform::installierteSchrift(schriftName_);
    stiftAnwenden();
    füllungAnwenden();
    schriftAnwenden();
}

bool Bildfläche::gültig(double wert)
{
    return std::isfinite(wert);
}

QPointF Bildfläche::punkt(double x, double y) const
{
    // Held at a million pixels either way from the origin.
    const double gx = GrenzePixel / f_.pixelProEinheitX();
    // The bound is in scale units, so it depends on the scale. At 37.8 pixels per unit, gx = 1e6 /
    // 37.8 ≈ 26455 units.
    const double gy = GrenzePixel / f_.pixelProEinheitY();
    return {std::clamp(x, -gx, gx), std::clamp(y, -gy, gy)};
}

double Bildfläche::begrenzt(double wert)
{
    return std::clamp(wert, -GrenzePixel, GrenzePixel);
}

void Bildfläche::stiftAnwenden()
{
    // With style 5 there is no pen, but the text colour is still set, so Print keeps writing in
    // the fore colour.
    if (linienStil_ == 5)
        f_.keinStift();
    else
        f_.setStift(vorder_, breite_);
    f_.setTextfarbe(vorder_);
}

void Bildfläche::setDrawStyle(int stil)
{
    linienStil_ = stil;
    stiftAnwenden();
}

void Bildfläche::füllungAnwenden()
{
    // Only style 0 fills; any other value leaves shapes unfilled.
    if (füllStil_ == 0)
        f_.setFüllung(füll_);
    else
        f_.keineFüllung();
}

void Bildfläche::schriftAnwenden()
{
    f_.setSchrift(installiert_.isEmpty() ? schriftName_ : installiert_, schriftGröße_, fett_, kursiv_,
                  unterstrichen_);
}

void Bildfläche::setForeColor(const QColor& c)
{
    vorder_ = c;
    stiftAnwenden();
}

void Bildfläche::setFillColor(const QColor& c)
{
    füll_ = c;
    füllungAnwenden();
}

void Bildfläche::setFillStyle(int stil)
{
    füllStil_ = stil;
    füllungAnwenden();
}

void Bildfläche::setDrawWidth(int pixel)
{
    // Widths below one pixel are raised to 1, so 0 or -3 both give 1.
    breite_ = std::max(1, pixel);
    stiftAnwenden();
}

void Bildfläche::setFontName(const QString& name)
{
    // Setting the same name again skips the font lookup and the reapply.
    if (name == schriftName_)
        return;
    schriftName_ = name;
    installiert_ = Plattform::installierteSchrift(name);
    schriftAnwenden();
}

void Bildfläche::setFontSize(double punkte)
{
    // NaN or infinite sizes are ignored and the old size is kept. Finite sizes are clamped, so 0.5
    // becomes 1 and 5000 becomes 2048.
    if (!gültig(punkte))
        return;
    schriftGröße_ = std::clamp(punkte, 1.0, 2048.0);
    schriftAnwenden();
}

void Bildfläche::setFontBold(bool an)
{
    fett_ = an;
    schriftAnwenden();
}

void Bildfläche::setFontItalic(bool an)
{
    kursiv_ = an;
    schriftAnwenden();
}

void Bildfläche::setFontUnderline(bool an)
{
    unterstrichen_ = an;
    schriftAnwenden();
}

void Bildfläche::Cls(const QColor& hintergrund)
{
    f_.löschen(hintergrund);
    CurrentX = 0.0;
    CurrentY = 0.0;
}

void Bildfläche::Line(double x1, double y1, double x2, double y2)
{
    Line(x1, y1, x2, y2, vorder_);
}

void Bildfläche::Line(double x1, double y1, double x2, double y2, const QColor& farbe)
{
    if (!gültig(x1) || !gültig(y1) || !gültig(x2) || !gültig(y2))
        return;
    // Style 5 draws nothing but still moves the current point. The pen is switched to farbe for
    // this one segment, and stiftAnwenden restores the fore colour.
    if (linienStil_ != 5) {
        f_.setStift(farbe, breite_);
        f_.linie(punkt(x1, y1), punkt(x2, y2));
        stiftAnwenden();
    }
    CurrentX = x2;
    CurrentY = y2;
}

void Bildfläche::LineTo(double x, double y)
{
    Line(CurrentX, CurrentY, x, y);
}

void Bildfläche::Box(double x1, double y1, double x2, double y2, const QColor& farbe)
{
    if (!gültig(x1) || !gültig(y1) || !gültig(x2) || !gültig(y2))
        return;
    f_.setStift(farbe, breite_);
    // The fill is dropped so that only the outline is drawn. Both appliers then restore the pen
    // and fill the fields describe.
    f_.keineFüllung();
    f_.rechteck(QRectF(punkt(x1, y1), punkt(x2, y2)).normalized());
    stiftAnwenden();
    füllungAnwenden();
    CurrentX = x2;
    CurrentY = y2;
}

void Bildfläche::BoxGefüllt(double x1, double y1, double x2, double y2, const QColor& farbe)
{
    if (!gültig(x1) || !gültig(y1) || !gültig(x2) || !gültig(y2))
        return;
    f_.setStift(farbe, breite_);
    f_.setFüllung(farbe);
    f_.rechteck(QRectF(punkt(x1, y1), punkt(x2, y2)).normalized());
    stiftAnwenden();
    füllungAnwenden();
    CurrentX = x2;
    CurrentY = y2;
}

void Bildfläche::Circle(double x, double y, double radius)
{
    if (!gültig(x) || !gültig(y) || !gültig(radius))
        return;
    const QPointF m = punkt(x, y);
    // The radius is clamped with the X scale only, and a negative radius is drawn with its
    // absolute value. The current pen and fill are used as they are.
    const double r = std::min(std::abs(radius), GrenzePixel / f_.pixelProEinheitX());
    f_.kreis(m, r);
    CurrentX = x;
    CurrentY = y;
}

void Bildfläche::Polygon(std::span<const QPointF> punkte)
{
    // Up to 16 corners are converted in a stack array; more go into a heap vector.
    std::array<QPointF, 16> klein;
    std::vector<QPointF> groß;
    QPointF* ziel = klein.data();
    if (punkte.size() > klein.size()) {
        groß.resize(punkte.size());
        ziel = groß.data();
    }
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        const QPointF& p = punkte[i];
        // One corner that is not finite cancels the whole polygon, and nothing is drawn. Polygon
        // never moves the current point.
        if (!gültig(p.x()) || !gültig(p.y()))
            return;
        // Each coordinate is rounded to a device pixel by the workbench's polygonPixel and held at
        // a million pixels. xAusPixel and yAusPixel then turn it back into scale units.
        const double px = begrenzt(Applikation::Bildfläche::polygonPixel(p.x()));
        const double py = begrenzt(Applikation::Bildfläche::polygonPixel(p.y()));
        ziel[i] = QPointF(f_.xAusPixel(px), f_.yAusPixel(py));
    }
    f_.polygon(std::span<const QPointF>(ziel, punkte.size()));
}

void Bildfläche::Print(const QString& text)
{
    // If the current point is not finite, nothing is written and the point stays as it is.
    if (!gültig(CurrentX) || !gültig(CurrentY))
        return;
    f_.text(punkt(CurrentX, CurrentY), text);
    // Moving right by TextWidth lets consecutive Print calls continue on the same line.
    CurrentX += TextWidth(text);
}

} // namespace Quindel
