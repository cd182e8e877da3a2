// Status display, ruler and wheel suspension: drawn straight onto the surface, in surface
// units and device pixels, without the object frame.
#include "library/modeleditor/Bildflaeche.h"
#include "library/modeleditor/mModell.h"
#include "library/simulation/mSimulation.h"
#include "library/simulation/mZeichnenSzene.h"
#include "platform/Zahlen.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace Quindel::mSimulation {

namespace {

constexpr double Pi = 3.14159265358979;

QColor farbe(const QString& text)
{
    return mModell::Farbe(text);
}

// A polygon given in device pixels, each corner rounded to a whole pixel (halves to even).
void vieleck(Bildfläche& b, std::initializer_list<QPointF> pixel)
{
    Plattform::Zeichenfläche& f = b.fläche();
    std::vector<QPointF> punkte;
    punkte.reserve(pixel.size());
    for (const QPointF& p : pixel) {
        // One corner that is not finite drops the whole polygon.
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return;
        punkte.emplace_back(f.xAusPixel(Plattform::rundeGerade(p.x())), f.yAusPixel(Plattform::rundeGerade(p.y())));
    }
    // Fill style 0 fills; any other style draws only the line through the corners.
    if (b.FillStyle() == 0)
        f.polygon(punkte);
    else
        f.polylinie(punkte);
}

} // namespace

QString Zeittext(double t)
{
    // m is rounded down, so sek stays in [0, 60). t = 125.34 gives m = 2 and sek = 5.34, shown
    // after padding as "2:05.3", with the locale's decimal sign.
    const double m = std::floor(t / 60.0);
    const double sek = t - 60.0 * m;
    // "00.0": at least two digits before the separator, one after, rounded.
    QString s = Plattform::programmLocale().toString(sek, 'f', 1);
    const qsizetype komma = s.indexOf(Plattform::dezimalZeichen());
    // With no separator found, the text stays unpadded.
    if (komma >= 0 && komma < 2)
        s.prepend(QString(2 - komma, u'0'));
    return QString::number(static_cast<long long>(m)) + u':' + s;
}

std::array<double, 4> StatusZeichnen(Bildfläche* fläche, int status, bool läuft, int k, double PX,
                                     const QString& rahmen, const QString& füllung, bool autoreverse, double t,
                                     double T)
{
    // With no surface, or PX zero, negative or NaN, the result is four zeros and nothing is drawn.
    if (!fläche || !(PX > 0.0))
        return {};
    Bildfläche& b = *fläche;
    // l is the symbol unit in device pixels (k = 2 gives 30). Pixel values are divided by PX to
    // reach surface units, so PX is pixels per surface unit.
    const double l = 15.0 * k;
    const double W = b.ScaleWidth();
    b.setFillStyle(0);
    b.setFillColor(farbe(füllung));
    b.setForeColor(farbe(rahmen));
    const auto kreis = [&](double x, double y) { b.Circle(x / PX, y / PX, 0.5 * l / PX); };
    const auto spiel = [&](double x0) { vieleck(b, {{x0, 0.5 * l}, {x0, 1.5 * l}, {x0 + 0.8 * l, l}}); };
    // Running: status 0 shows a play triangle at 0.5 l, and status 1 a record circle followed by
    // play. Stopped: two pause bars, then play for status 0 or the circle for status 1. Other
    // status values add no symbol.
    if (läuft) {
        if (status == 0) {
            spiel(0.5 * l);
        } else if (status == 1) {
            kreis(l, l);
            spiel(2.0 * l);
        }
    } else {
        vieleck(b, {{0.5 * l, 0.5 * l}, {0.5 * l, 1.5 * l}, {0.85 * l, 1.5 * l}, {0.85 * l, 0.5 * l}});
        vieleck(b, {{1.5 * l, 0.5 * l}, {1.5 * l, 1.5 * l}, {1.15 * l, 1.5 * l}, {1.15 * l, 0.5 * l}});
        if (status == 0)
            spiel(2.0 * l);
        else if (status == 1)
            kreis(2.5 * l, l);
    }
    // The autoreverse arrow appears only with status 0.
    if (autoreverse && status == 0)
        vieleck(b, {{3.3 * l, 1.15 * l}, {3.8 * l, 1.5 * l}, {3.8 * l, 1.35 * l}, {4.3 * l, 1.35 * l},
                    {4.3 * l, 0.5 * l}, {4.0 * l, 0.5 * l}, {4.0 * l, 1.05 * l}, {3.8 * l, 1.05 * l},
                    {3.8 * l, 0.9 * l}});
    b.setFontSize(12.0 * k);
    b.setFontBold(true);
    const QString text = Zeittext(t);
    const double tb = b.TextWidth(text);
    // The time text is right-aligned with a margin of 0.5 l and centred on height l, the middle of
    // the symbols.
    b.CurrentX = W - tb - 0.5 * l / PX;
    b.CurrentY = l / PX - b.TextHeight(text) / 2.0;
    b.Print(text);
    std::array<double, 4> ergebnis{};
    // The bar runs from 5.5 l to 0.7 l left of the time text, and the marker moves linearly with
    // t/T. xs = 82.5, xe = 400 and t/T = 0.5 give xq = 241.25 px.
    if (T > 0.0 && status == 0) {
        const double xs = 5.5 * l;
        const double xe = (W - tb - 0.5 * l / PX) * PX - 0.7 * l;
        vieleck(b, {{xs, 1.1 * l}, {xe, 1.1 * l}, {xe, 1.5 * l}, {xs, 1.5 * l}});
        const double xq = xs + t / T * (xe - xs);
        vieleck(b, {{xq, l}, {xq + 0.3 * l, 0.5 * l}, {xq - 0.3 * l, 0.5 * l}});
        // Converted to surface units; 0.75 l is halfway up the marker triangle, between 0.5 l and
        // l.
        ergebnis = {xq / PX, 0.75 * l / PX, xs / PX, xe / PX};
    }
    // Fill style 1 and a non-bold font are left for the drawing that follows.
    b.setFillStyle(1);
    b.setFontBold(false);
    return ergebnis;
}

void MaßstabZeichnen(int rand, double d, Bildfläche* fläche)
{
    // Any other edge value draws nothing.
    if (!fläche || rand < 0 || rand > 3)
        return;
    Bildfläche& b = *fläche;
    const double W = b.ScaleWidth(), H = b.ScaleHeight();
    const QColor weiß = farbe(QString::fromUtf16(u"Weiß"));
    const QColor streifen = farbe(QStringLiteral("cc-rahmen2"));
    const QColor schwarz = farbe(QStringLiteral("Schwarz"));
    b.setFillStyle(0);
    // Edges 0 and 1 run along the width, 2 and 3 along the height.
    const bool waagrecht = rand <= 1;
    const double länge = waagrecht ? W : H;
    // kasten maps a place x along the edge and a breadth to a box of depth d. On the side edges x
    // counts upward from the bottom (H - x).
    const auto kasten = [&](double x, double breite, const QColor& c, bool gefüllt) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        switch (rand) {
        case 0: x1 = x; y1 = 0; x2 = x + breite; y2 = d; break;
        case 1: x1 = x; y1 = H; x2 = x + breite; y2 = H - d; break;
        case 2: x1 = 0; y1 = H - x; x2 = d; y2 = H - x - breite; break;
        default: x1 = W; y1 = H - x; x2 = W - d; y2 = H - x - breite; break;
        }
        if (gefüllt)
            b.BoxGefüllt(x1, y1, x2, y2, c);
        else
            b.Box(x1, y1, x2, y2, c);
    };
    kasten(0.0, länge, weiß, true);
    // The loop bound is taken once, as a counted loop does. A stripe narrower than a pixel
    // cannot be seen: at small scales (a surface of thousands of kilometres) none is drawn,
    // instead of millions that would make one frame last seconds.
    const double ende = länge + 2.0;
    const double pixelJeMeter =
        std::abs(waagrecht ? b.fläche().pixelProEinheitX() : b.fläche().pixelProEinheitY());
    // Stripes 1 unit wide every 2 units, with the white band showing between them. W = 1000 gives
    // x = 0, 2, ..., 1002: 502 stripes.
    if (std::isfinite(ende) && pixelJeMeter >= 1.0)
        for (double x = 0.0; x <= ende; x += 2.0)
            kasten(x, 1.0, streifen, true);
    // The black outline comes last, over the stripes.
    b.setFillStyle(1);
    kasten(0.0, länge, schwarz, false);
}

void RadaufhängungZeichnen(double radX, double radZ, double positionX, double positionZ, double Rf, double Rr,
                           double N, double L, const QString& farbe1, const QString& farbe2, const Ansichtswerte& a)
{
    if (!a.Zeichenfläche)
        return;
    Bildfläche& b = *a.Zeichenfläche;
    const double PX = mZeichnen::PixelFaktor();
    // Both points in surface units: x shifted by RotX, and the model height z flipped against
    // MaßstabsHöhe and shifted by RotY.
    const QPointF W(radX - a.RotX, a.MaßstabsHöhe - radZ + a.RotY);
    const QPointF B(positionX - a.RotX, a.MaßstabsHöhe - positionZ + a.RotY);
    double phi = 0.0;
    // φ makes e = (sin φ, cos φ) the unit vector from W toward B. atan gives that direction only
    // up to sign, so π is added when B.y is below W.y. Equal heights give φ = π/2, that is e = (1,
    // 0). n is e turned a quarter, across the axis.
    if (B.y() == W.y()) {
        phi = Pi / 2.0;
    } else {
        phi = std::atan((B.x() - W.x()) / (B.y() - W.y()));
        if (B.y() < W.y())
            phi += Pi;
    }
    const QPointF e(std::sin(phi), std::cos(phi));
    const QPointF n(std::cos(phi), -std::sin(phi));
    // The quad of half-width h around P–Q, scaled to device pixels because vieleck takes pixels.
    const auto balken = [&](QPointF P, QPointF Q, double h) {
        vieleck(b, {(P + h * n) * PX, (P - h * n) * PX, (Q - h * n) * PX, (Q + h * n) * PX});
    };
    b.setForeColor(Qt::black);
    b.setFillStyle(0);
    b.setFillColor(farbe(QStringLiteral("Reifengrau")));
    // Tyre and hub discs come first. Then come a block of length Rr beyond B, pointing away from
    // the wheel, the cylinder of length L from B toward W in farbe1, and the rod from the
    // cylinder's end to W.
    b.Circle(W.x(), W.y(), Rr);
    b.setFillColor(farbe(QStringLiteral("Hellgrau")));
    b.Circle(W.x(), W.y(), Rr / 2.0);
    balken(B, B + Rr * e, 0.5 * Rr);
    b.setFillColor(farbe(farbe1));
    balken(B, B - L * e, 0.55 * Rf);
    b.setFillColor(farbe(QStringLiteral("Grau")));
    balken(B - L * e, W, 0.2 * Rf);
    b.setForeColor(farbe(farbe2));
    b.setDrawWidth(2);
    // The spring uses p = 2·floor(N) + 1 axis steps. N = 3 gives p = 7: a lead-in from W, strokes
    // alternating Rf to either side through Q(1) to Q(5), and two closing lines via Q(5) + s to B.
    // A non-finite N, or N of 100000 or more, skips the spring.
    const double fN = std::floor(N);
    if (std::isfinite(fN) && fN < 100000.0) {
        const int p = 2 * static_cast<int>(fN) + 1;
        const auto Q = [&](int i) { return W + static_cast<double>(i) * (B - W) / p; };
        const QPointF s = (B - W) / (2.0 * p);
        const auto strich = [&](QPointF u, QPointF v) { b.Line(u.x(), u.y(), v.x(), v.y()); };
        strich(W, W + s);
        if (p >= 1) {
            strich(W + s, Q(1) + Rf * n);
            for (int i = 1; i <= p - 3; i += 2) {
                strich(Q(i) + Rf * n, Q(i + 1) - Rf * n);
                strich(Q(i + 1) - Rf * n, Q(i + 2) + Rf * n);
            }
        }
        // The closing lines need axis point p - 2.
        if (p - 2 >= 1) {
            strich(Q(p - 2) + Rf * n, Q(p - 2) + s);
            strich(Q(p - 2) + s, B);
        }
    }
    b.setDrawWidth(1);
    b.setFillColor(Qt::black);
    b.setForeColor(Qt::black);
    // Black joint dots of radius Rf/4 at both ends.
    b.Circle(B.x(), B.y(), Rf / 4.0);
    b.Circle(W.x(), W.y(), Rf / 4.0);
}

} // namespace Quindel::mSimulation
