/*
 * Implements the axis rules on Diagrammachse views: each field is a reference, so a view passed by
 * value still writes into the diagram's own fields. Setting limits and zooming change the scale
 * and then re-derive the tick step through SkalenteilAnpassen. A drag captures the press state
 * once with VerschiebungBeginnen, and each mouse move calls Verschieben, which measures from that
 * state rather than from the previous move.
 */
#include "diagram/Diagrammachse.h"

#include "diagram/Skalenteil.h"

#include <cmath>

namespace Applikation {

namespace {

bool positivEndlich(double v) { return v > 0.0 && std::isfinite(v); }

} // namespace

namespace Diagrammachsen {

void SkalenteilAnpassen(Diagrammachse a)
{
    if (a.maßstab == 0.0)
        a.maßstab = 1.0;
    // A result of 0 or below leaves the old tick step in place.
    const double s = SkalenteilBerechnen(a.maßstab);
    if (s > 0.0)
        a.skalenteil = s;
}

bool GrenzenFestlegen(Diagrammachse a, double länge, double rand, double minimum, double maximum)
{
    const double d = maximum - minimum;
    if (d == 0.0)
        return false;
    // The frame could not step along a scale of 0 or below.
    const double m = länge / d;
    if (!positivEndlich(m) || !std::isfinite(minimum))
        return false;
    a.maßstab = m;
    SkalenteilAnpassen(a);
    // The crossing's distance past the margin, converted to data units, is added to minimum.
    // Example: länge 10, minimum 0, maximum 20 gives m 0.5; achsenPosition 3 and rand 1 then give
    // ursprung 2 / 0.5 + 0 = 4.
    a.ursprung = (a.achsenPosition - rand) / m + minimum;
    return true;
}

bool GrenzenNull(Diagrammachse a, double länge, double rand, double maximum)
{
    if (maximum == 0.0)
        return false;
    const double m = länge / maximum;
    if (!positivEndlich(m))
        return false;
    a.maßstab = m;
    SkalenteilAnpassen(a);
    a.ursprung = 0.0;
    a.achsenPosition = rand;
    return true;
}

void ProportionalitätErzwingen(Diagrammachse x, Diagrammachse y)
{
    // After the first branch both scales are equal, so at most one branch changes anything.
    if (x.maßstab < y.maßstab) {
        y.maßstab = x.maßstab;
        SkalenteilAnpassen(y);
    }
    if (y.maßstab < x.maßstab) {
        x.maßstab = y.maßstab;
        SkalenteilAnpassen(x);
    }
}

void Zoomen(Diagrammachse a, bool vergrößern)
{
    if (vergrößern)
        a.maßstab *= DiagrammZoomfaktor;
    else
        a.maßstab /= DiagrammZoomfaktor;
    SkalenteilAnpassen(a);
}

bool Zoombefehl(const QString& begriff, Diagrammachse x, Diagrammachse y)
{
    if (begriff == QLatin1String(">x<"))
        Zoomen(x, false);
    else if (begriff == QLatin1String("<x>"))
        Zoomen(x, true);
    else if (begriff == QLatin1String(">y<"))
        Zoomen(y, false);
    else if (begriff == QLatin1String("<y>"))
        Zoomen(y, true);
    else
        return false;
    return true;
}

void Ziehen(Diagrammachse a, double ursprung0, double achse0, double d, bool amAchsenkreuz, bool links)
{
    if (amAchsenkreuz) {
        a.achsenPosition = achse0 + d;
        if (links) {
            a.ursprung = ursprung0 + d / a.maßstab;
            // Snapping moves the crossing back by the same distance. Example: skalenteil 1,
            // maßstab 2, ursprung 0.3 moves achsenPosition back 0.6 cm and sets ursprung to 0.
            if (std::abs(a.ursprung) < a.skalenteil / 2.0) {
                a.achsenPosition -= a.ursprung * a.maßstab;
                a.ursprung = 0.0;
            }
        }
    } else if (links) {
        a.ursprung = ursprung0 - d / a.maßstab;
        if (std::abs(a.ursprung) < a.skalenteil / 2.0)
            a.ursprung = 0.0;
    } else {
        a.achsenPosition = achse0 + d;
    }
}

Verschiebung VerschiebungBeginnen(double sx, double sy, bool amAchsenkreuz, const Diagrammachse& x,
                                  const Diagrammachse& y)
{
    return {amAchsenkreuz, sx, sy, x.achsenPosition, y.achsenPosition, x.ursprung, y.ursprung};
}

void Verschieben(const Verschiebung& v, Diagrammachse x, Diagrammachse y, double sx, double sy, bool links)
{
    Ziehen(x, v.ursprungX, v.achseX, sx - v.x0, v.amAchsenkreuz, links);
    // The y distance is taken as y0 minus sy, because surface y grows downwards while d counts
    // upwards.
    Ziehen(y, v.ursprungY, v.achseY, v.y0 - sy, v.amAchsenkreuz, links);
}

} // namespace Diagrammachsen

bool DiagrammSeiteEinpassen(double w, double h, double pw, double ph, Seitenausschnitt& aus)
{
    if (!positivEndlich(w) || !positivEndlich(h) || !positivEndlich(pw) || !positivEndlich(ph))
        return false;
    Seitenausschnitt s{0.0, 0.0, w, h};
    // Example: w 20, h 10, pw 100, ph 200 gives 2 ≥ 0.5, so höhe becomes 40 and oben becomes −15.
    if (ph / pw >= h / w) {
        // The page is relatively taller: the width fills it and the diagram is centred in height.
        s.höhe = w * (ph / pw);
        s.oben = (h - s.höhe) / 2.0;
    } else {
        s.breite = h * (pw / ph);
        s.links = (w - s.breite) / 2.0;
    }
    aus = s;
    return true;
}

} // namespace Applikation
