// Drawing routines of the diagrams: the small primitives on the current surface.
#include "diagram/mGrafikraum.h"

#include "elements/Elementdienste.h"
#include "platform/Zahlen.h"
#include "platform/Zeichenflaeche.h"

#include <algorithm>

namespace Applikation::mGrafikraum {

namespace {

// Shared by PixelFaktor, PixelFaktorSetzen and TextGedrehtAusgeben; while it stays 0, every turned
// text lands on device pixel 0, because the position is multiplied by it before rounding.
double pixelFaktor = 0.0;

using Plattform::Zeichenfläche;

// Resolves through the colour source in force at the moment of the call, so a Farbwahl living
// around a drawing call changes the colour of each routine here that takes a colour text.
QColor farbe(const QString& text) { return Elementdienste::farbe(text, Farbquelle); }

// Pen of the colour; a width above 0 becomes the surface's width, otherwise the width in force
// stays (a surface without a width draws one pixel wide, as the old surfaces did).
void stift(Zeichenfläche& f, const QColor& farbe, double breite)
{
    // For example, breite 2 sets width 2; breite 0 on a surface of width 0.5 keeps 0.5; breite -1
    // on a surface of width 0 draws 1 pixel wide.
    const double b = breite > 0.0 ? breite : (f.stiftBreite() > 0.0 ? f.stiftBreite() : 1.0);
    f.setStift(farbe, b);
}

// Only the size changes: family, bold, italic and underline of the current font are carried over,
// and the new size stays in force after the routine returns.
void schriftgröße(Zeichenfläche& f, double punkte)
{
    const QFont& s = f.schrift();
    f.setSchrift(s.family(), punkte, s.bold(), s.italic(), s.underline());
}

} // namespace

double PixelFaktor() { return pixelFaktor; }

void PixelFaktorSetzen(double faktor) { pixelFaktor = faktor; }

void TextGedrehtAusgeben(double x, double y, double winkel, int schriftGröße, const QString& text,
                         int druck)
{
    Zeichenfläche* f = AktuelleZeichenfläche;
    if (!f)
        return;
    schriftgröße(*f, schriftGröße);
    // On the printer the position is taken relative to the surface coordinate of device pixel 0:
    // if pixel 0 lies at surface x 1.5, a text asked for at x 4 goes on from 2.5.
    if (druck == -1) {
        x -= f->xAusPixel(0.0);
        y -= f->yAusPixel(0.0);
    }
    // The device position is whole pixels of the pixel factor, whatever scale the surface has;
    // the angle goes in tenths of a degree.
    const double px = Plattform::rundeGerade(pixelFaktor * x);
    const double py = Plattform::rundeGerade(pixelFaktor * y);
    // For example, 33.47 degrees gives 334.7 tenths, rounded to 335, and the text is turned by
    // 33.5 degrees.
    const double zehntel = Plattform::rundeGerade(winkel * 10.0);
    // The rounded pixel position is turned back into surface units, so the text sits on a whole
    // pixel of the pixel factor's grid.
    f->textGedreht(QPointF(f->xAusPixel(px), f->yAusPixel(py)), text, zehntel / 10.0);
}

double AchsenLage(double außen, double innen, double tief, double hoch, double x)
{
    // Both bounds are inclusive: AchsenLage(o, z, 2, 5, 3) gives z, and x = 6 gives o; with tief
    // above hoch, the outside value always comes back.
    return (tief <= x && x <= hoch) ? innen : außen;
}

void PunktZeichnen(double x, double y, const QColor& farbeWert, double breite)
{
    Zeichenfläche* f = AktuelleZeichenfläche;
    if (!f)
        return;
    stift(*f, farbeWert, breite);
    // A point is a square of the line width in pixels, filled in the colour.
    const double b = f->stiftBreite();
    // The sizes are divided per axis, so the square is square in pixels even when the two axes
    // have different scales: 2 pixels at about 37.8 pixels per unit give about 0.053 units.
    const double w = b / f->pixelProEinheitX(), h = b / f->pixelProEinheitY();
    // Pen colour and fill are saved so the square can be drawn filled and without an outline; the
    // pen comes back with the same colour and width afterwards.
    const QColor stiftFarbe = f->stiftFarbe();
    const std::optional<QColor> füllung = f->füllung();
    f->keinStift();
    f->setFüllung(stiftFarbe);
    f->rechteck(QRectF(x - w / 2.0, y - h / 2.0, w, h));
    f->setStift(stiftFarbe, b);
    if (füllung)
        f->setFüllung(*füllung);
    else
        f->keineFüllung();
}

// Draws on the surface given, not on the current one, and always resets the pen colour; a width
// above 0 is kept, otherwise 1 is used, and the fill in force is left as it is.
void KreisZeichnen(double x, double y, double radius, const QString& farbText, Zeichenfläche& fläche)
{
    fläche.setStift(farbe(farbText), fläche.stiftBreite() > 0.0 ? fläche.stiftBreite() : 1.0);
    fläche.kreis(QPointF(x, y), radius);
}

void LinieZeichnen(double x1, double y1, double x2, double y2, const QColor& farbeWert, double breite)
{
    Zeichenfläche* f = AktuelleZeichenfläche;
    if (!f)
        return;
    stift(*f, farbeWert, breite);
    f->linie(QPointF(x1, y1), QPointF(x2, y2));
}

void HilfslinieSenkrecht(double x, double fernY, double nahY, const QColor& farbeWert, double breite)
{
    Zeichenfläche* f = AktuelleZeichenfläche;
    if (!f)
        return;
    stift(*f, farbeWert, breite);
    f->setLinienstil(Zeichenfläche::Linienstil::Gepunktet);
    // The dotted style lasts only for this line; afterwards the style is always solid, also when
    // something else was set before.
    f->linie(QPointF(x, nahY), QPointF(x, fernY));
    f->setLinienstil(Zeichenfläche::Linienstil::Durchgezogen);
}

void HilfslinieWaagerecht(double fernX, double y, double nahX, const QColor& farbeWert, double breite)
{
    Zeichenfläche* f = AktuelleZeichenfläche;
    if (!f)
        return;
    stift(*f, farbeWert, breite);
    f->setLinienstil(Zeichenfläche::Linienstil::Gepunktet);
    f->linie(QPointF(nahX, y), QPointF(fernX, y));
    f->setLinienstil(Zeichenfläche::Linienstil::Durchgezogen);
}

void MarkierungXZeichnen(double x1, double x2, double basisY, double ebene, double r,
                         const QString& farbText, double breite, const QString& text,
                         int schriftGröße, int druck)
{
    Zeichenfläche* f = AktuelleZeichenfläche;
    if (!f)
        return;
    schriftgröße(*f, schriftGröße);
    const double h = f->textHöhe(text);
    // Each level takes the label's height and twice the arrow size: levels stack upwards.
    const double yL = basisY - ebene * (2.0 * r + h);
    // The marking looks the same whichever end comes first: x1 = 5 and x2 = 2 give xa = 2 and xb =
    // 5.
    const double xa = std::min(x1, x2), xb = x1 <= x2 ? x2 : x1;
    const QColor c = farbe(farbText);
    f->setTextfarbe(c);
    stift(*f, c, breite);
    f->linie(QPointF(xa, yL), QPointF(xb, yL));
    // Each end gets two strokes running 2r inwards along the line and r up or down, making an open
    // arrowhead that points outwards.
    f->linie(QPointF(xa, yL), QPointF(xa + 2 * r, yL + r));
    f->linie(QPointF(xa, yL), QPointF(xa + 2 * r, yL - r));
    f->linie(QPointF(xb, yL), QPointF(xb - 2 * r, yL + r));
    f->linie(QPointF(xb, yL), QPointF(xb - 2 * r, yL - r));
    // The label is measured in the size just set; it is centred on the span with its top a text
    // height above the line.
    TextGedrehtAusgeben((xa + xb) / 2.0 - f->textBreite(text) / 2.0, yL - h, 0.0, schriftGröße, text,
                        druck);
    // Dotted guides run from the base line up to the marking level at both ends.
    HilfslinieSenkrecht(xa, yL, basisY, c, breite);
    HilfslinieSenkrecht(xb, yL, basisY, c, breite);
}

void MarkierungYZeichnen(double y1, double y2, double basisX, double ebene, double r,
                         const QString& farbText, double breite, const QString& text,
                         int schriftGröße, int druck)
{
    Zeichenfläche* f = AktuelleZeichenfläche;
    if (!f)
        return;
    schriftgröße(*f, schriftGröße);
    const double h = f->textHöhe(text);
    // The rule of the x marking turned to x: levels stack leftwards and the label, which lies
    // to the right of its line, stays clear of the next level and of the base.
    const double xL = basisX - ebene * (2.0 * r + h);
    const double ya = std::min(y1, y2), yb = y1 <= y2 ? y2 : y1;
    const QColor c = farbe(farbText);
    f->setTextfarbe(c);
    stift(*f, c, breite);
    f->linie(QPointF(xL, ya), QPointF(xL, yb));
    // Along y the strokes run 2r along the line and r to either side.
    f->linie(QPointF(xL, ya), QPointF(xL + r, ya + 2 * r));
    f->linie(QPointF(xL, ya), QPointF(xL - r, ya + 2 * r));
    f->linie(QPointF(xL, yb), QPointF(xL + r, yb - 2 * r));
    f->linie(QPointF(xL, yb), QPointF(xL - r, yb - 2 * r));
    // Turned 90 degrees counter-clockwise, the text runs upwards from its start, so starting half
    // its width below the middle centres it on the span.
    TextGedrehtAusgeben(xL, (ya + yb) / 2.0 + f->textBreite(text) / 2.0, 90.0, schriftGröße, text,
                        druck);
    // Dotted guides run from the base across to the marking line at both ends.
    HilfslinieWaagerecht(xL, ya, basisX, c, breite);
    HilfslinieWaagerecht(xL, yb, basisX, c, breite);
}

void KreuzZeichnen(double x, double y, double s, const QColor& farbeWert, double breite)
{
    Zeichenfläche* f = AktuelleZeichenfläche;
    if (!f)
        return;
    stift(*f, farbeWert, breite);
    // Two diagonals of half-size s: s = 0.1 at (1, 1) spans 0.9 to 1.1 in both directions.
    f->linie(QPointF(x - s, y - s), QPointF(x + s, y + s));
    f->linie(QPointF(x - s, y + s), QPointF(x + s, y - s));
}

void RahmenZeichnen(Zeichenfläche& fläche, const QString& farbText)
{
    // The outline stops 0.02 short of the scale size, so its right and bottom edges stay on the
    // surface; the fill comes back only if there was one, and the pen stays at width 1.
    fläche.setStift(farbe(farbText), 1.0);
    const std::optional<QColor> füllung = fläche.füllung();
    fläche.keineFüllung();
    fläche.rechteck(QRectF(QPointF(0.0, 0.0),
                           QPointF(fläche.skalenBreite() - 0.02, fläche.skalenHöhe() - 0.02)));
    if (füllung)
        fläche.setFüllung(*füllung);
}

void PunktZeichnen(double x, double y, const QString& farbText, double breite)
{
    PunktZeichnen(x, y, farbe(farbText), breite);
}

void LinieZeichnen(double x1, double y1, double x2, double y2, const QString& farbText, double breite)
{
    LinieZeichnen(x1, y1, x2, y2, farbe(farbText), breite);
}

void HilfslinieSenkrecht(double x, double fernY, double nahY, const QString& farbText, double breite)
{
    HilfslinieSenkrecht(x, fernY, nahY, farbe(farbText), breite);
}

void HilfslinieWaagerecht(double fernX, double y, double nahX, const QString& farbText, double breite)
{
    HilfslinieWaagerecht(fernX, y, nahX, farbe(farbText), breite);
}

void KreuzZeichnen(double x, double y, double s, const QString& farbText, double breite)
{
    KreuzZeichnen(x, y, s, farbe(farbText), breite);
}

void zurücksetzen()
{
    // Clears all three pieces of shared state: no current surface, and the pixel factor at 0.
    AktuelleZeichenfläche = nullptr;
    Farbquelle = nullptr;
    pixelFaktor = 0.0;
}

} // namespace Applikation::mGrafikraum
