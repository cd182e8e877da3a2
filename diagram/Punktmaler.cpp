// The point painter of the x-y diagrams: points, lines, markings and the highlight circle.
#include "diagram/Punktmaler.h"

#include "engine/mBerechnung.h"
#include "platform/Zahlen.h"
#include "platform/Zeichenflaeche.h"

#include <cmath>

namespace Applikation {

using mGrafikraum::Farbwahl;

void Punktspur::MarkierungenLöschen()
{
    // Only marking positions and start values are reset. The last point and the break flag stay as
    // they are.
    MarkierungAnfangX = MarkierungEndeX = MarkierungAnfangY = MarkierungEndeY = 0.0;
    StartwertX = StartwertY = 0.0;
}

void Punktmaler::MarkierungsstapelLöschen()
{
    // Both levels of stacking restart, so the next marking in either direction is placed at level
    // 1.
    stapelX_.clear();
    stapelY_.clear();
}

bool Punktmaler::innen(const Malrahmen& m, double sx, double sy) const
{
    // Edges belong to the area; a position that is no number lies outside.
    return m.links <= sx && sx <= m.rechts && m.oben <= sy && sy <= m.unten;
}

void Punktmaler::KreisZeichnen(const Malrahmen& m, double sx, double sy) const
{
    // With the copy's solid black fill the circle shows as a black disc in its colour's outline.
    m.kopie->setFüllung(Qt::black);
    mGrafikraum::KreisZeichnen(sx, sy, hervorhebungRadius_, hervorhebungFarbe_, *m.kopie);
}

void Punktmaler::PunktMalen(int n, double x, double y, int kennung)
{
    // For a number that is no series, nothing is drawn, and neither the last point nor
    // ersterPunktAusstehend_ changes.
    Punktspur* spur = MalerReihe(n);
    if (!spur)
        return;
    Punktspur& r = *spur;
    const Malrahmen m = MalerRahmen();
    // The surface is set before any mGrafikraum drawing call in this method.
    mBerechnung::ZeichenflächeSetzen(m.fläche);
    // This is a scope object that lives until the method returns, covering every drawing call
    // below.
    Farbwahl farbwahl(farben_);
    const double sx = MalerX(x), sy = MalerY(y);
    // An outside point breaks the series, so the next inside point is not joined to this one. Its
    // data values still become the last point below.
    if (!innen(m, sx, sy)) {
        r.Unterbrochen = true;
        PunktAußerhalb(x, y);
    } else {
        const double dicke = r.PunktDicke;
        // Kind 100 draws no point or line, only the circle further down.
        if (kennung != 100) {
            // Widened to 64 bits before multiplying. With SechzehnBit, the product is cut to a
            // short: 16384 × 8 = 131072 cuts to 0 and joins nothing, while Ganz joins. A joining
            // setting of 0, or kind 0, never joins.
            const qint64 produkt = static_cast<qint64>(r.Verbinden) * kennung;
            const bool verbindet =
                produkt_ == Verbindungsprodukt::SechzehnBit ? static_cast<short>(produkt) != 0 : produkt != 0;
            // A line needs three things: a joining product, an earlier point since the picture
            // began, and an unbroken series. It runs from the last point to this one. Otherwise a
            // lone point is drawn.
            if (verbindet && !ersterPunktAusstehend_ && !r.Unterbrochen)
                mGrafikraum::LinieZeichnen(MalerX(r.LetzterWertX), MalerY(r.LetzterWertY), sx, sy, r.punktFarbe,
                                           dicke);
            else
                mGrafikraum::PunktZeichnen(sx, sy, r.punktFarbe, dicke);
        }
        // Guide lines start on the axis at data 0. Kinds 3, 5 and 6 run vertically from y = 0;
        // kinds 4, 7 and 8 run horizontally from x = 0.
        switch (kennung) {
        case 2: mGrafikraum::KreuzZeichnen(sx, sy, m.markierungslänge, r.markierungsFarbe, dicke); break;
        case 3:
        case 5:
        case 6: mGrafikraum::HilfslinieSenkrecht(sx, MalerY(0.0), sy, r.markierungsFarbe, dicke); break;
        case 4:
        case 7:
        case 8: mGrafikraum::HilfslinieWaagerecht(MalerX(0.0), sy, sx, r.markierungsFarbe, dicke); break;
        default: break;
        }
        // A marking takes two points. Kind 5 (or 7) records the start; kind 6 (or 8) records the
        // end and draws. A 6 with no earlier 5 uses the start left by MarkierungenLöschen or the
        // defaults.
        if (kennung == 5) {
            r.MarkierungAnfangX = sx;
            r.StartwertX = x;
        } else if (kennung == 7) {
            r.MarkierungAnfangY = sy;
            r.StartwertY = y;
        } else if (kennung == 6) {
            r.MarkierungEndeX = sx;
            MarkierungZeichnen(r, m, true, x);
        } else if (kennung == 8) {
            r.MarkierungEndeY = sy;
            MarkierungZeichnen(r, m, false, y);
        } else if (kennung == 100 && m.kopie) {
            KreisZeichnen(m, sx, sy);
        }
        // An inside point ends any break, so the next inside point can be joined to it again.
        r.Unterbrochen = false;
    }
    r.LetzterWertX = x;
    r.LetzterWertY = y;
    ersterPunktAusstehend_ = false;
}

void Punktmaler::MarkierungZeichnen(const Punktspur& r, const Malrahmen& m, bool inX, double wert)
{
    const double a = inX ? r.MarkierungAnfangX : r.MarkierungAnfangY;
    const double b = inX ? r.MarkierungEndeX : r.MarkierungEndeY;
    // The bounds are ordered so that a marking drawn right to left or bottom to top is compared
    // like one drawn the other way.
    const double lo = std::min(a, b), hi = std::max(a, b);
    std::vector<Markierung>& stapel = inX ? stapelX_ : stapelY_;
    // The lowest level above every earlier marking whose span overlaps this one.
    double q = 1.0;
    for (const Markierung& e : stapel) {
        const double ea = std::min(e.Anfang, e.Ende), eb = std::max(e.Anfang, e.Ende);
        // Spans that only touch do not overlap. Earlier [1,3] and new [3,5] share level 1, while
        // earlier [1,3] at level 1 and new [2,4] give level 2.
        const bool überlappt = (ea <= lo && lo < eb) || (ea < hi && hi <= eb) || (lo <= ea && hi >= eb);
        if (überlappt && q <= e.Ebene)
            q = e.Ebene + 1.0;
    }
    const double start = inX ? r.StartwertX : r.StartwertY;
    const QString* einheit = inX ? m.einheitX : m.einheitY;
    // The label is the absolute distance from the start value, rounded to 2 places. A start of 1.5
    // and a value of 4.257 give 2.76, followed by the unit when one is set.
    QString text = Plattform::CStr(Plattform::Round(std::abs(wert - start), 2));
    if (einheit && !einheit->isEmpty())
        text += QLatin1Char(' ') + *einheit;
    if (inX)
        mGrafikraum::MarkierungXZeichnen(a, b, MalerY(0.0), q, m.markierungslänge, r.FarbeMarkierungen, r.PunktDicke,
                                         text, m.schriftgröße, m.druck);
    else
        mGrafikraum::MarkierungYZeichnen(a, b, MalerX(0.0), q, m.markierungslänge, r.FarbeMarkierungen, r.PunktDicke,
                                         text, m.schriftgröße, m.druck);
    // The surface positions are kept with the level, so later overlapping markings in the same
    // direction rise above this one.
    stapel.push_back({a, b, q});
}

void Punktmaler::HervorhebungSetzen(double x, double y, const QString& farbe, double radius)
{
    hervorhebungX_ = x;
    hervorhebungY_ = y;
    hervorhebungFarbe_ = farbe;
    hervorhebungRadius_ = radius;
    hervorhebungAktiv_ = true;
    // The copy is shown before drawing, so the circle appears on the surface in view.
    DiagrammflächeZeigen(false);
    HervorhebungZeichnen();
}

void Punktmaler::HervorhebungLöschen()
{
    hervorhebungAktiv_ = false;
    // The circle is not erased; showing the drawing box again hides the copy that holds it.
    DiagrammflächeZeigen(true);
}

void Punktmaler::HervorhebungZeichnen()
{
    // A fresh copy each time removes any earlier circle from the copy.
    BackupKopieren();
    // This path goes through PunktMalen. It therefore moves series 1's last point to the centre,
    // clears or sets its break flag, and raises PunktAußerhalb when the centre lies outside.
    if (weg_ == Hervorhebungsweg::AlsPunktDerReiheEins) {
        PunktMalen(1, hervorhebungX_, hervorhebungY_, 100);
        return;
    }
    const Malrahmen m = MalerRahmen();
    // Without a copy, this path draws nothing at all.
    if (!m.kopie)
        return;
    const double sx = MalerX(hervorhebungX_), sy = MalerY(hervorhebungY_);
    // Unlike PunktMalen, an outside centre is skipped silently, with no event.
    if (!innen(m, sx, sy))
        return;
    Farbwahl farbwahl(farben_);
    KreisZeichnen(m, sx, sy);
}

} // namespace Applikation
