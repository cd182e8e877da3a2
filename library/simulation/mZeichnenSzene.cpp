/*
 * Holds the drawing frame behind every figure: one module-wide state keeps the surface, the
 * current object frame, mirroring, jitter and the pixel factor, and each primitive reads it. A
 * figure first sets the frame, either with ObjektrahmenSetzen or with ZeichenflächeSetzen followed
 * by LageSetzen and DrehungSetzen, then sets its colours, then draws. PunktTransformieren turns
 * object units (-100 to +100 across the element) into surface units or pixels. The filled shapes
 * round each corner to a device pixel and convert it back; a shape is skipped when a value is not
 * finite or leaves the int range. zurücksetzen clears the state, and flächeVergessen drops a
 * surface that goes away.
 */
#include "library/simulation/mZeichnenSzene.h"

#include "library/engine/mBerechnung.h"
#include "library/modeleditor/Bildflaeche.h"
#include "library/modeleditor/mModell.h"
#include "platform/Zahlen.h"

#include <QRectF>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace Quindel::mZeichnen {

namespace {

// Each setter changes this for all later drawing until the next frame is set.
Zustand z;
// Corners of the last polygon in pixels; grows once to the largest polygon and is reused.
std::vector<QPointF> vieleck;
// Numbers parsed from the last polygon text, reused like vieleck.
std::vector<double> felder;

constexpr double Pi = 3.14159265358979;

// A device coordinate: rounded half to even to a 32-bit whole number; nullopt when the value
// does not fit, so that the shape is skipped.
bool gerät(double wert, double& ergebnis)
{
    if (!std::isfinite(wert))
        return false;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double r = Plattform::rundeGerade(wert);
    if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max())
        return false;
    ergebnis = r;
    return true;
}

// The object point in device pixels, rounded, then back in the surface's units.
bool gerätePunkt(double x, double y, QPointF& p)
{
    // Transforming advances the jitter index, so each corner takes the next jitter pair.
    const QPointF t = PunktTransformieren(x, y, z.pixelFaktor);
    double px = 0.0, py = 0.0;
    if (!gerät(t.x(), px) || !gerät(t.y(), py))
        return false;
    p = QPointF(z.fläche->fläche().xAusPixel(px), z.fläche->fläche().yAusPixel(py));
    return true;
}

void gerätVieleck(std::span<const QPointF> punkte)
{
    if (punkte.empty())
        return;
    Plattform::Zeichenfläche& f = z.fläche->fläche();
    // Fill style 0 fills; any other style draws only the line through the corners.
    if (z.fläche->FillStyle() == 0)
        f.polygon(punkte);
    else
        f.polylinie(punkte);
}

// The circle box of the object box (x1, y1)-(x2, y2) in the surface's units; false when it
// cannot be drawn.
bool kreisKasten(double x1, double y1, double x2, double y2, QRectF& kasten, QPointF& mitte)
{
    const double mx = (x1 + x2) / 2.0;
    const double my = (y1 + y2) / 2.0;
    const QPointF m = PunktTransformieren(mx, my, z.pixelFaktor);
    // The radius is the mean of half-width and half-height, times the mean frame scale and
    // pixelFaktor. For the Typ 2 outer box with m = 30 both halves are 130, so R = 130·(sx +
    // sy)/2·pixelFaktor. A non-square box still yields a circle.
    const double R = (std::abs(x2 - x1) / 2.0 + std::abs(y2 - y1) / 2.0) / 2.0 * (z.sx + z.sy) / 2.0 * z.pixelFaktor;
    double l, o, r, u;
    if (!gerät(m.x() - R, l) || !gerät(m.y() - R, o) || !gerät(m.x() + R, r) || !gerät(m.y() + R, u))
        return false;
    Plattform::Zeichenfläche& f = z.fläche->fläche();
    kasten = QRectF(QPointF(f.xAusPixel(l), f.yAusPixel(o)), QPointF(f.xAusPixel(r), f.yAusPixel(u))).normalized();
    mitte = m;
    return true;
}

// Angle in degrees, counter-clockwise from three o'clock on the surface, of the pixel point
// seen from the centre.
double winkelVon(const QPointF& mitte, const QPointF& p)
{
    // Pixel y grows downward, so it is negated to count counter-clockwise.
    return std::atan2(-(p.y() - mitte.y()), p.x() - mitte.x()) * 180.0 / Pi;
}

void bogen(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, bool torte)
{
    if (!z.fläche)
        return;
    QRectF kasten;
    QPointF mitte;
    if (!kreisKasten(x1, y1, x2, y2, kasten, mitte))
        return;
    const QPointF a = PunktTransformieren(x3, y3, z.pixelFaktor);
    const QPointF e = PunktTransformieren(x4, y4, z.pixelFaktor);
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(e.x()) || !std::isfinite(e.y()))
        return;
    const double start = winkelVon(mitte, a);
    // The span runs counter-clockwise from start to end, in [0, 360): start 180 and end -90 give
    // (-270 + 720) mod 360 = 90. Both angles lie within ±180, so the +720 keeps fmod's argument
    // positive.
    double spanne = std::fmod(winkelVon(mitte, e) - start + 720.0, 360.0);
    if (spanne == 0.0)
        spanne = 360.0; // equal radials: the whole circle
    if (torte)
        z.fläche->fläche().torte(kasten, start, spanne);
    else
        z.fläche->fläche().bogen(kasten, start, spanne);
}

} // namespace

const Zustand& zustand()
{
    return z;
}

void zurücksetzen()
{
    // Also empties the two point buffers.
    z = Zustand();
    vieleck.clear();
    felder.clear();
}

void flächeVergessen(const Bildfläche* fläche)
{
    // Only the current surface is dropped; any other leaves the state as it is.
    if (z.fläche == fläche)
        z.fläche = nullptr;
}

void ZeichenflächeSetzen(Bildfläche* fläche, double zitterAmplitude, double skalaHöhe, double skalaBreite)
{
    z.fläche = fläche;
    z.skalaHöhe = skalaHöhe;
    if (fläche) {
        Plattform::Zeichenfläche& f = fläche->fläche();
        // The scale is set only when the surface is not in user mode or a size differs. The
        // unchanged size is kept, and the origin is (0, 0).
        const bool höheAnders = f.maßstab() != Plattform::Zeichenfläche::Maßstab::Benutzer || f.skalenHöhe() != skalaHöhe;
        const bool breiteAnders = f.maßstab() != Plattform::Zeichenfläche::Maßstab::Benutzer || f.skalenBreite() != skalaBreite;
        if (höheAnders || breiteAnders)
            f.setBenutzerMaßstab(0.0, 0.0, breiteAnders ? skalaBreite : f.skalenBreite(),
                                 höheAnders ? skalaHöhe : f.skalenHöhe());
    }
    z.zitterAmplitude = zitterAmplitude;
}

void LageSetzen(double positionX, double größeX, double größeY, double drehMitteX, double versatzX)
{
    z.positionX = positionX;
    // Object units span 200 across the element, hence size/200: größeX = 40 gives sx = 0.2.
    z.sx = größeX / 200.0;
    z.sy = größeY / 200.0;
    z.drehMitteX = drehMitteX;
    z.versatzX = versatzX;
}

void DrehungSetzen(double positionY, double richtung, double drehMitteY, double versatzY, double ansichtWinkel)
{
    z.positionY = positionY;
    z.richtung = richtung;
    // The rotation centre is stored flipped against skalaHöhe, so ZeichenflächeSetzen has to run
    // first with the current height.
    z.drehMitteY = z.skalaHöhe - drehMitteY;
    z.versatzY = versatzY;
    z.ansichtWinkel = ansichtWinkel;
}

void ObjektrahmenSetzen(double positionX, double positionY, double größeX, double größeY, double richtung,
                        Bildfläche* fläche, double drehMitteX, double drehMitteY, double versatzX,
                        double versatzY, double ansichtWinkel, double zitterAmplitude, double skalaHöhe,
                        double skalaBreite)
{
    ZeichenflächeSetzen(fläche, zitterAmplitude, skalaHöhe, skalaBreite);
    // Each new frame switches the surface to fill style 0, so shapes are filled until
    // FüllfarbeSetzen gets an empty name.
    if (fläche)
        fläche->setFillStyle(0);
    z.sx = größeX / 200.0;
    z.sy = größeY / 200.0;
    z.richtung = richtung;
    z.positionX = positionX;
    z.positionY = positionY;
    z.drehMitteX = drehMitteX;
    z.drehMitteY = skalaHöhe - drehMitteY;
    z.versatzX = versatzX;
    z.versatzY = versatzY;
    z.ansichtWinkel = ansichtWinkel;
}

void SpiegelungSetzen(bool spiegelX, bool yBehalten)
{
    z.spiegelX = spiegelX;
    z.yBehalten = yBehalten;
}

void ZitterStartSetzen(int index)
{
    z.zitterIndex = index;
}

void PixelFaktorSetzen(double faktor)
{
    z.pixelFaktor = faktor;
}

double PixelFaktor()
{
    return z.pixelFaktor;
}

QPointF PunktTransformieren(double x, double y, double faktor)
{
    // Each call uses the next two jitter values, so every transform, drawn or not, moves the
    // sequence on. The index restarts at 0 once it passes 999 or turns negative.
    z.zitterIndex += 2;
    if (z.zitterIndex > 999 || z.zitterIndex < 0)
        z.zitterIndex = 0;
    const auto& tabelle = mBerechnung::ZitterTabelle;
    x += z.zitterAmplitude * tabelle[static_cast<std::size_t>(z.zitterIndex)];
    y += z.zitterAmplitude * tabelle[static_cast<std::size_t>(z.zitterIndex) + 1];
    // Object y points up while surface Y grows as world y falls, hence the sign change unless
    // yBehalten is set.
    if (!z.yBehalten)
        y = -y;
    if (z.spiegelX)
        x = -x;
    double u = z.sx * x;
    double v = z.sy * y;
    // Turns by richtung about the frame position: richtung = π/2 moves object (100, 0) from offset
    // (100·sx, 0) to (0, 100·sx).
    if (z.richtung != 0.0) {
        const double c = std::cos(z.richtung);
        const double s = std::sin(z.richtung);
        const double nu = u * c - v * s;
        v = u * s + v * c;
        u = nu;
    }
    // Into surface units: the element position minus the view offset, with y flipped against
    // skalaHöhe.
    double X = u + z.positionX - z.versatzX;
    double Y = v + z.skalaHöhe - (z.positionY - z.versatzY);
    // The view turns the whole scene about the rotation centre by ansichtWinkel, in the opposite
    // sense to richtung.
    if (z.ansichtWinkel != 0.0) {
        const double dx = X - z.drehMitteX;
        const double dy = Y - z.drehMitteY;
        const double c = std::cos(z.ansichtWinkel);
        const double s = std::sin(z.ansichtWinkel);
        X = z.drehMitteX + dx * c + dy * s;
        Y = z.drehMitteY - dx * s + dy * c;
    }
    // Factor 1 gives surface units; pixelFaktor gives device pixels.
    return {X * faktor, Y * faktor};
}

void PunktZeichnen(double x, double y)
{
    // The transform runs before the surface check, so the jitter sequence advances even without a
    // surface.
    const QPointF p = PunktTransformieren(x, y, 1.0);
    if (!z.fläche)
        return;
    // A zero-length line marks the point; LinieBis then draws on with LineTo.
    z.fläche->Line(p.x(), p.y(), p.x(), p.y());
}

void LinieBis(double x, double y)
{
    const QPointF p = PunktTransformieren(x, y, 1.0);
    if (!z.fläche)
        return;
    z.fläche->LineTo(p.x(), p.y());
}

void DreieckZeichnen(double x1, double y1, double x2, double y2, double x3, double y3)
{
    if (!z.fläche)
        return;
    std::array<QPointF, 3> p;
    // One corner that cannot be placed drops the whole triangle; the same holds for quadrilaterals
    // and polygons.
    if (!gerätePunkt(x1, y1, p[0]) || !gerätePunkt(x2, y2, p[1]) || !gerätePunkt(x3, y3, p[2]))
        return;
    gerätVieleck(p);
}

void ViereckZeichnen(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    if (!z.fläche)
        return;
    std::array<QPointF, 4> p;
    if (!gerätePunkt(x1, y1, p[0]) || !gerätePunkt(x2, y2, p[1]) || !gerätePunkt(x3, y3, p[2])
        || !gerätePunkt(x4, y4, p[3]))
        return;
    gerätVieleck(p);
}

void VieleckZeichnen(const QString& text)
{
    if (!z.fläche)
        return;
    felder.clear();
    double feld = 0.0;
    const qsizetype n = text.size();
    qsizetype anfang = 0;
    // The text with a blank appended: a comma, a semicolon or the end closes a field.
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && text[i] != u',' && text[i] != u';')
            continue;
        bool ok = false;
        const double w = QStringView(text).mid(anfang, i - anfang).trimmed().toDouble(&ok);
        if (ok && std::isfinite(w))
            feld = std::floor(w);
        anfang = i + 1;
        felder.push_back(feld);
    }
    VieleckZeichnen(felder);
}

void VieleckZeichnen(std::span<const double> werte)
{
    if (!z.fläche)
        return;
    vieleck.clear();
    // Pairs x, y; a trailing x is dropped.
    for (std::size_t i = 0; i + 1 < werte.size(); i += 2) {
        QPointF p;
        if (!gerätePunkt(werte[i], werte[i + 1], p))
            return;
        vieleck.push_back(p);
    }
    gerätVieleck(vieleck);
}

void EllipseZeichnen(double x, double y, double r)
{
    if (!z.fläche)
        return;
    const QPointF m = PunktTransformieren(x, y, z.pixelFaktor);
    // Radius r is scaled by the mean of sx and sy: r = 15 with sx = 0.2 and sy = 0.1 gives 2.25
    // surface units, times pixelFaktor.
    const double R = r * (z.sx + z.sy) / 2.0 * z.pixelFaktor;
    double l, o, re, u;
    if (!gerät(m.x() - R, l) || !gerät(m.y() - R, o) || !gerät(m.x() + R, re) || !gerät(m.y() + R, u))
        return;
    Plattform::Zeichenfläche& f = z.fläche->fläche();
    f.ellipse(QRectF(QPointF(f.xAusPixel(l), f.yAusPixel(o)), QPointF(f.xAusPixel(re), f.yAusPixel(u))).normalized());
}

void BogenZeichnen(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    bogen(x1, y1, x2, y2, x3, y3, x4, y4, false);
}

void KreisausschnittZeichnen(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    bogen(x1, y1, x2, y2, x3, y3, x4, y4, true);
}

int TextDrehung(double winkel, double ansichtWinkel)
{
    // The result is in tenths of a degree: 3600 minus the angle against the view. winkel = π/2
    // with no view angle gives 2700, drawn at 270°. winkel = 0 gives 3600, which TextAusgeben's
    // fmod turns into 0.
    const double d = 3600.0 - (1800.0 / Pi) * (winkel - ansichtWinkel);
    return Plattform::CInt(d);
}

void TextAusgeben(double x, double y, double winkel, double größe, const QString& text)
{
    if (!z.fläche || text.isEmpty())
        return;
    Bildfläche& b = *z.fläche;
    // A non-zero größe becomes the surface font size first, so the text is measured at that size.
    if (größe != 0.0)
        b.setFontSize(std::abs(größe));
    const double h = b.TextHeight(text) / 2.0;
    const double br = b.TextWidth(text) / 2.0;
    const double s = std::sin(winkel);
    const double c = std::cos(winkel);
    // x and y are surface positions, not object units, and skip PunktTransformieren. Shifting by
    // half the width and half the height against the text direction centres the text on (x, y).
    double X = (x - z.versatzX + h * s - br * c) * z.pixelFaktor;
    double Y = (z.skalaHöhe - y + z.versatzY - h * c - br * s) * z.pixelFaktor;
    // The same view rotation as PunktTransformieren, here in pixels about the centre in pixels.
    if (z.ansichtWinkel != 0.0) {
        const double cx = z.drehMitteX * z.pixelFaktor;
        const double cy = z.drehMitteY * z.pixelFaktor;
        const double dx = X - cx;
        const double dy = Y - cy;
        const double wc = std::cos(z.ansichtWinkel);
        const double ws = std::sin(z.ansichtWinkel);
        X = cx + dx * wc + dy * ws;
        Y = cy - dx * ws + dy * wc;
    }
    double px = 0.0, py = 0.0;
    if (!gerät(X, px) || !gerät(Y, py))
        return;
    Plattform::Zeichenfläche& f = b.fläche();
    // The font of the text is |größe| pixels high; the surface's font comes back afterwards.
    const double pixelHöhe = std::abs(größe) > 0.0 ? std::abs(größe) : b.FontSize() * 96.0 / 72.0;
    f.setSchrift(b.FontName(), pixelHöhe * 72.0 / 96.0, b.FontBold(), b.FontItalic(), b.FontUnderline());
    f.textGedreht(QPointF(f.xAusPixel(px), f.yAusPixel(py)), text,
                  std::fmod(TextDrehung(winkel, z.ansichtWinkel) / 10.0, 360.0));
    // Reapplies the surface's own font size after the temporary font.
    b.setFontSize(b.FontSize());
}

int BereichVerlassen()
{
    if (!z.fläche)
        return 0;
    const QPointF p = PunktTransformieren(0.0, 0.0, 1.0);
    const double w = z.fläche->ScaleWidth();
    const double h = z.fläche->ScaleHeight();
    // Inside means the frame origin lies within a third of the width and height from the middle:
    // for a width of 300, x from 50 to 250. The result is 1 outside, and 0 inside or without a
    // surface.
    const bool innen = std::abs(p.x() - w / 2.0) <= w / 3.0 && std::abs(p.y() - h / 2.0) <= h / 3.0;
    return innen ? 0 : 1;
}

void LinienfarbeSetzen(const QString& farbe)
{
    if (!z.fläche)
        return;
    // An empty name selects draw style 5 and keeps the colour; otherwise style 0 with the named
    // colour.
    if (farbe.isEmpty()) {
        z.fläche->setDrawStyle(5);
        return;
    }
    z.fläche->setDrawStyle(0);
    z.fläche->setForeColor(mModell::Farbe(farbe));
}

void FüllfarbeSetzen(const QString& farbe)
{
    if (!z.fläche)
        return;
    // An empty name selects fill style 1, which the polygon primitives draw as lines only;
    // otherwise style 0 with the named colour.
    if (farbe.isEmpty()) {
        z.fläche->setFillStyle(1);
        return;
    }
    z.fläche->setFillStyle(0);
    z.fläche->setFillColor(mModell::Farbe(farbe));
}

} // namespace Quindel::mZeichnen
