/*
 * Thin drawing helpers that keep a fore colour, draw width, optional fill and font on the
 * Zeichenfläche itself, so each call reads and rewrites that shared surface state. Shape calls
 * skip their step when a coordinate is not finite. kastenGefüllt and kastenRand save the pen
 * colour, pen width and fill, set their own, draw through kasten and then put the saved values
 * back. punkt builds on kastenGefüllt with a square one draw width wide. The font setters read the
 * current QFont and write it again whole, changing one attribute.
 */
#include "modeleditor/Bildflaeche.h"

#include "engine/mBerechnung.h"
#include "platform/Zahlen.h"

#include <cmath>
#include <limits>
#include <optional>

namespace Applikation::Bildfläche {

QColor farbe(const QString& farbText) { return farbeAusWert(mBerechnung::FarbeAusText(farbText)); }

// Bits above the third byte are ignored; for example 0x302010 gives red 16, green 32 and blue 48.
QColor farbeAusWert(int wert) { return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF); }

QColor farbe(int rot, int grün, int blau) { return QColor(rot, grün, blau); }

namespace {
// A drawing step whose coordinates are no finite numbers is left out, as a failing step is.
bool endlich(std::initializer_list<double> werte)
{
    for (double w : werte)
        if (!std::isfinite(w))
            return false;
    return true;
}
} // namespace

void vorne(Zeichenfläche& z, const QColor& farbe)
{
    // A pen width of 0 or below becomes 1 pixel, so the fore colour always draws with a visible
    // pen.
    z.setStift(farbe, z.stiftBreite() > 0.0 ? z.stiftBreite() : 1.0);
    z.setTextfarbe(farbe);
}

void breite(Zeichenfläche& z, double pixel) { z.setStift(z.stiftFarbe(), pixel); }

void füllen(Zeichenfläche& z, const QColor& farbe) { z.setFüllung(farbe); }

void hohl(Zeichenfläche& z) { z.keineFüllung(); }

void linie(Zeichenfläche& z, double x1, double y1, double x2, double y2)
{
    if (!endlich({x1, y1, x2, y2}))
        return;
    // The fill is saved and switched off for the line, then restored; when no fill was on, it
    // stays off.
    const std::optional<QColor> füllung = z.füllung();
    z.keineFüllung();
    z.linie(QPointF(x1, y1), QPointF(x2, y2));
    if (füllung)
        z.setFüllung(*füllung);
}

void kasten(Zeichenfläche& z, double x1, double y1, double x2, double y2)
{
    if (!endlich({x1, y1, x2, y2}))
        return;
    // normalized() accepts the corners in any order: (5,5) to (1,1) becomes a 4 by 4 box at (1,1).
    z.rechteck(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void kastenGefüllt(Zeichenfläche& z, double x1, double y1, double x2, double y2, const QColor& farbe)
{
    const QColor stift = z.stiftFarbe();
    const double b = z.stiftBreite();
    const std::optional<QColor> füllung = z.füllung();
    // The edge is drawn at width 1 in the fill colour, so the box shows no outline in the fore
    // colour.
    z.setStift(farbe, 1.0);
    z.setFüllung(farbe);
    kasten(z, x1, y1, x2, y2);
    // The saved state comes back even when kasten skipped a non-finite box.
    z.setStift(stift, b);
    if (füllung)
        z.setFüllung(*füllung);
    else
        z.keineFüllung();
}

void kastenRand(Zeichenfläche& z, double x1, double y1, double x2, double y2, const QColor& farbe)
{
    const QColor stift = z.stiftFarbe();
    const double b = z.stiftBreite();
    const std::optional<QColor> füllung = z.füllung();
    // A zero width is drawn as 1 pixel here, but the original width b is what gets restored.
    z.setStift(farbe, b > 0.0 ? b : 1.0);
    z.keineFüllung();
    kasten(z, x1, y1, x2, y2);
    z.setStift(stift, b);
    if (füllung)
        z.setFüllung(*füllung);
}

void kreis(Zeichenfläche& z, double x, double y, double radius)
{
    if (!endlich({x, y, radius}))
        return;
    // A negative radius is drawn as its size: -2 gives a circle of radius 2.
    z.kreis(QPointF(x, y), std::abs(radius));
}

void punkt(Zeichenfläche& z, double x, double y)
{
    const double b = z.stiftBreite() > 0.0 ? z.stiftBreite() : 1.0;
    // The width in pixels is turned into surface units per axis; for example b = 2 at 37.8 pixels
    // per unit gives w ≈ 0.053, centred on (x, y). A scale of 0 makes w infinite, and kasten then
    // draws nothing.
    const double w = b / z.pixelProEinheitX(), h = b / z.pixelProEinheitY();
    kastenGefüllt(z, x - w / 2.0, y - h / 2.0, x + w / 2.0, y + h / 2.0, z.stiftFarbe());
}

void polygon(Zeichenfläche& z, std::initializer_list<QPointF> zentimeter)
{
    // The largest int is the bound on a corner's pixel number; beyond it the whole polygon is
    // dropped, including corners already converted.
    constexpr double grenze = std::numeric_limits<int>::max();
    QPointF punkte[8];
    std::size_t n = 0;
    for (const QPointF& p : zentimeter) {
        // At most 8 corners are used; any further ones are ignored.
        if (n == std::size(punkte))
            break;
        const double px = polygonPixel(p.x());
        const double py = polygonPixel(p.y());
        if (!std::isfinite(px) || !std::isfinite(py) || std::abs(px) > grenze || std::abs(py) > grenze)
            return;
        // The rounded pixel is turned back into surface units, so every corner lands on a whole
        // device pixel.
        punkte[n++] = QPointF(z.xAusPixel(px), z.yAusPixel(py));
    }
    z.polygon(std::span<const QPointF>(punkte, n));
}

// For example 1 cm gives 37.8 and rounds to 38.
double polygonPixel(double zentimeter) { return Plattform::rundeGerade(zentimeter * 37.8); }

double schriftGröße(const Zeichenfläche& z) { return z.schrift().pointSizeF(); }

namespace {
void schrift(Zeichenfläche& z, double punkte, bool fett, bool kursiv, bool unterstrichen)
{
    // The family stays; size and the three switches are always written together.
    z.setSchrift(z.schrift().family(), punkte, fett, kursiv, unterstrichen);
}
} // namespace

void setSchriftGröße(Zeichenfläche& z, double punkte)
{
    const QFont& s = z.schrift();
    // NaN fails the comparison and infinity fails isfinite, so both also keep the size in force.
    if (!(punkte > 0.0) || !std::isfinite(punkte))
        punkte = s.pointSizeF();
    schrift(z, punkte, s.bold(), s.italic(), s.underline());
}

void setKursiv(Zeichenfläche& z, bool an)
{
    const QFont& s = z.schrift();
    // The font is rewritten only when the switch actually changes.
    if (s.italic() != an)
        schrift(z, s.pointSizeF(), s.bold(), an, s.underline());
}

void setFett(Zeichenfläche& z, bool an)
{
    const QFont& s = z.schrift();
    if (s.bold() != an)
        schrift(z, s.pointSizeF(), an, s.italic(), s.underline());
}

void setUnterstrichen(Zeichenfläche& z, bool an)
{
    const QFont& s = z.schrift();
    if (s.underline() != an)
        schrift(z, s.pointSizeF(), s.bold(), s.italic(), an);
}

void drucken(Zeichenfläche& z, double x, double y, const QString& text)
{
    if (!endlich({x, y}))
        return;
    z.text(QPointF(x, y), text);
}

} // namespace Applikation::Bildfläche
