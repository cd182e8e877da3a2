// The coordinate frame of an x-y diagram: plot area, grid, axes, ticks, labels and titles.
#include "diagram/mGrafikraum.h"

#include "elements/Elementdienste.h"
#include "platform/Zahlen.h"
#include "platform/Zeichenflaeche.h"

#include <cmath>

namespace Applikation::mGrafikraum {

namespace {

using Plattform::Zeichenfläche;

// A pass of grid lines or ticks steps from the data origin by repeated addition. When the
// origin lies so far outside the plot area that more steps than this would be needed to reach
// it, the pass starts just before the area instead (position and running value multiplied out),
// and no pass takes more steps than this: a dense or far frame costs a bounded time.
constexpr double MaxSchritte = 100000.0;
// A pass that would put more lines than this across the plot area draws none: they would fill
// it solid, and drawing them would take long.
constexpr double MaxLinien = 10000.0;

bool positivEndlich(double v) { return v > 0.0 && std::isfinite(v); }

// One pass: positions p = start + k·schritt and running values v = k·wertSchritt for
// k = 0, 1, 2 ..., both by repeated addition, as long as weiter(p); calls f(p, v) for each.
// `rand` is the edge of the plot area that the pass reaches first, `spanne` the area's extent.
template <typename W, typename F>
void lauf(double start, double schritt, double wertSchritt, double rand, double spanne, W weiter, F f)
{
    if (!(std::abs(spanne / schritt) <= MaxLinien))
        return;
    double p = start, v = 0.0;
    const double abstand = (rand - start) / schritt; // steps to the edge; negative: already past
    if (abstand > MaxSchritte) {
        const double k0 = std::floor(abstand) - 1.0;
        p = start + k0 * schritt;
        v = k0 * wertSchritt;
    }
    for (double n = 0; n < MaxSchritte && weiter(p); ++n) {
        f(p, v);
        p += schritt;
        v += wertSchritt;
    }
}

QString beschriftung(double faktor, double v) { return Plattform::CStr(Plattform::Round(faktor * v, 3)); }

void schriftSetzen(Zeichenfläche& f, const QString& name, double punkte, bool fett)
{
    f.setSchrift(name, punkte, fett, false, fett);
}

} // namespace

double Einheitenfaktor(double s)
{
    // A power of 1000 that brings the spacing into 0.001 .. 1000; 1 for a spacing that is not
    // a positive finite number (the frame draws nothing then).
    double faktor = 1.0;
    if (!positivEndlich(s))
        return faktor;
    if (s > 1000.0)
        while (!(faktor * s <= 1000.0))
            faktor /= 1000.0;
    else if (s < 0.001)
        while (!(faktor * s >= 0.001))
            faktor *= 1000.0;
    return faktor;
}

QString TitelMitFaktor(const QString& titel, double faktor)
{
    const QString trenner = QStringLiteral(" \u00B7 ");
    if (faktor > 1.0)
        return Plattform::CStr(faktor) + trenner + titel;
    if (faktor < 1.0)
        return QStringLiteral("1/") + Plattform::CStr(1.0 / faktor) + trenner + titel;
    return titel;
}

void AchsenkreuzZeichnen(const Achsenkreuz& a)
{
    Zeichenfläche* f = AktuelleZeichenfläche;
    if (!f)
        return;
    const double W = f->skalenBreite() - 0.02, H = f->skalenHöhe() - 0.02;
    if (a.Druck == 0)
        f->löschen(Elementdienste::farbe(a.FarbeHintergrund, Farbquelle));
    const QString& schriftName = a.Schriftname;
    const double größe = a.Schriftgröße;
    schriftSetzen(*f, schriftName, größe, false);
    f->setStift(f->stiftFarbe(), 1.0);

    // Spacings that are not positive finite numbers would step for ever: only the cleared
    // surface is drawn.
    if (!positivEndlich(a.Sx) || !positivEndlich(a.Sy) || !positivEndlich(a.Bx) || !positivEndlich(a.By)
        || !std::isfinite(a.NullX) || !std::isfinite(a.NullY))
        return;
    const double Fx = Einheitenfaktor(a.Sx), Fy = Einheitenfaktor(a.Sy);
    const double F = a.F;

    // Plot area and border.
    const QColor hintergrund = Elementdienste::farbe(a.FarbeHintergrund, Farbquelle);
    f->setStift(hintergrund, 1.0);
    f->setFüllung(hintergrund);
    f->rechteck(QRectF(QPointF(a.Links, a.Oben), QPointF(a.Rechts, a.Unten)));
    f->keineFüllung();
    if (a.Druck == 0) {
        f->setStift(Elementdienste::farbe(a.FarbeRahmen, Farbquelle), 1.0);
        f->rechteck(QRectF(QPointF(0.0, 0.0), QPointF(W, H)));
    }

    // Grid, dotted, through the data origin; a strip of 3F stays free at the right and the top.
    f->setStift(Elementdienste::farbe(a.FarbeGitter, Farbquelle), 1.0);
    f->setLinienstil(Zeichenfläche::Linienstil::Gepunktet);
    auto senkrecht = [&](double x) { f->linie(QPointF(x, a.Oben), QPointF(x, a.Unten)); };
    auto waagerecht = [&](double y) { f->linie(QPointF(a.Links, y), QPointF(a.Rechts, y)); };
    lauf(a.NullX, a.Bx, 0.0, a.Links, a.Rechts - a.Links, [&](double x) { return x <= a.Rechts - 3 * F; },
         [&](double x, double) { if (x > a.Links) senkrecht(x); });
    lauf(a.NullX - a.Bx, -a.Bx, 0.0, a.Rechts, a.Rechts - a.Links, [&](double x) { return x >= a.Links; },
         [&](double x, double) { if (x < a.Rechts) senkrecht(x); });
    lauf(a.NullY, a.By, 0.0, a.Oben, a.Unten - a.Oben, [&](double y) { return y <= a.Unten; },
         [&](double y, double) { if (y > a.Oben) waagerecht(y); });
    lauf(a.NullY - a.By, -a.By, 0.0, a.Unten, a.Unten - a.Oben, [&](double y) { return y >= a.Oben + 3 * F; },
         [&](double y, double) { if (y < a.Unten) waagerecht(y); });

    // Title zone: the y axis is shortened where it would run into the title.
    schriftSetzen(*f, schriftName, größe, true);
    const double Tw = f->textBreite(a.Titel), Th = f->textHöhe(a.Titel);
    const double titelLinks = a.Links + ((a.Rechts - a.Links) - Tw) / 2.0;
    const double Zb = 2.0 * Th + 1.5 * F;
    schriftSetzen(*f, schriftName, größe, false);
    f->setLinienstil(Zeichenfläche::Linienstil::Durchgezogen);
    const QColor achsen = Elementdienste::farbe(a.FarbeAchsen, Farbquelle);
    f->setTextfarbe(achsen);
    f->setStift(achsen, 1.0);
    const double T = AchsenLage(a.Oben, Zb, titelLinks - 2 * F, titelLinks + Tw + 2 * F, a.AchseX);

    auto linie = [&](double x1, double y1, double x2, double y2) {
        f->linie(QPointF(x1, y1), QPointF(x2, y2));
    };
    const double ax = a.AchseX, ay = a.AchseY;
    const bool xAchse = Zb < ay && ay <= a.Unten;
    const bool yAchse = a.Links <= ax && ax <= a.Rechts;
    if (xAchse) {
        linie(a.Links, ay, a.Rechts - 2 * F, ay);
        linie(a.Rechts, ay, a.Rechts - 2 * F, ay - F);
        linie(a.Rechts - 2 * F, ay - F, a.Rechts - 2 * F, ay + F);
        linie(a.Rechts - 2 * F, ay + F, a.Rechts, ay);
    }
    if (yAchse) {
        linie(ax, a.Unten, ax, T + 2 * F);
        linie(ax, T, ax - F, T + 2 * F);
        linie(ax - F, T + 2 * F, ax + F, T + 2 * F);
        linie(ax + F, T + 2 * F, ax, T);
    }

    // Ticks and labels. The value runs along by repeated addition, so a label is the value of
    // its tick also where earlier ticks were skipped; no label stands on the other axis.
    const int g = static_cast<int>(größe);
    if (xAchse) {
        auto tick = [&](double x, double v) {
            linie(x, ay + F, x, ay);
            if (x != ax) {
                const QString t = beschriftung(Fx, v);
                TextGedrehtAusgeben(x - f->textBreite(t) / 2.0, ay + 1.5 * F, 0.0, g, t, a.Druck);
            }
        };
        lauf(a.NullX, a.Bx, a.Sx, a.Links, a.Rechts - a.Links, [&](double x) { return x <= a.Rechts - 3 * F; },
             [&](double x, double v) { if (x > a.Links) tick(x, v); });
        lauf(a.NullX, -a.Bx, -a.Sx, a.Rechts, a.Rechts - a.Links, [&](double x) { return x >= a.Links; },
             [&](double x, double v) { if (x < a.Rechts) tick(x, v); });
    }
    if (yAchse) {
        auto tick = [&](double y, double v) {
            linie(ax - F, y, ax, y);
            if (y != ay) {
                const QString t = beschriftung(Fy, v);
                TextGedrehtAusgeben(ax - F - f->textBreite(t) - F / 2.0, y - f->textHöhe(t) / 2.0, 0.0, g,
                                    t, a.Druck);
            }
        };
        lauf(a.NullY, a.By, -a.Sy, a.Oben, a.Unten - a.Oben, [&](double y) { return y <= a.Unten; },
             [&](double y, double v) { if (y > a.Oben) tick(y, v); });
        lauf(a.NullY, -a.By, a.Sy, a.Unten, a.Unten - a.Oben, [&](double y) { return y >= T + 3 * F; },
             [&](double y, double v) { if (y < a.Unten) tick(y, v); });
    }

    // Title, bold and underlined.
    schriftSetzen(*f, schriftName, größe, true);
    TextGedrehtAusgeben(titelLinks, Th, 0.0, g, a.Titel, a.Druck);
    schriftSetzen(*f, schriftName, größe, false);

    if (xAchse) {
        const QString t = TitelMitFaktor(a.TitelX, Fx);
        TextGedrehtAusgeben(a.Rechts - 2.5 * F - f->textBreite(t), ay - f->textHöhe(t), 0.0, g, t,
                            a.Druck);
    }
    if (yAchse) {
        const QString t = TitelMitFaktor(a.TitelY, Fy);
        TextGedrehtAusgeben(ax, T + 2.5 * F + f->textBreite(t), 90.0, g, t, a.Druck);
    }
}

} // namespace Applikation::mGrafikraum
