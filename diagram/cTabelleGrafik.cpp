// The table window's graph: two numeric columns as points joined in x order on a fitted scale,
// added and dragged with the mouse; and the data set of the table store the window edits.
#include "diagram/Skalenteil.h"
#include "diagram/cTabelle.h"
#include "diagram/mGrafikraum.h"
#include "engine/mBerechnung.h"
#include "platform/Zahlen.h"
#include "platform/Zeichenflaeche.h"
#include "stores/mTabellenRaum.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Applikation {

namespace {

constexpr double Fangradius = 0.15;

double endlichOderNull(double v) { return std::isfinite(v) ? v : 0.0; }

double zahl(const QString& text)
{
    bool ok = false;
    const double v = Plattform::CDbl(text, &ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

} // namespace

double cTabelle::diagrammBreite() const
{
    if (!diagramm_)
        return 0.0;
    diagramm_->setMaßstab(Plattform::Zeichenfläche::Maßstab::Zentimeter);
    return diagramm_->skalenBreite();
}

double cTabelle::diagrammHöhe() const
{
    if (!diagramm_)
        return 0.0;
    diagramm_->setMaßstab(Plattform::Zeichenfläche::Maßstab::Zentimeter);
    return diagramm_->skalenHöhe();
}

double cTabelle::FlächenX(double x) const
{
    return endlichOderNull((x - UrsprungX) * MaßstabX + AchsenPositionX + RandLinks);
}

double cTabelle::FlächenY(double y) const
{
    return endlichOderNull(diagrammHöhe() - RandUnten - AchsenPositionY - (y - UrsprungY) * MaßstabY);
}

double cTabelle::DatenX(double sx) const
{
    return endlichOderNull(Plattform::Round((sx - RandLinks - AchsenPositionX) / MaßstabX + UrsprungX, 5));
}

double cTabelle::DatenY(double sy) const
{
    return endlichOderNull(
        Plattform::Round((diagrammHöhe() - RandUnten - AchsenPositionY - sy) / MaßstabY + UrsprungY, 5));
}

void cTabelle::DiagrammZeichnen()
{
    if (!GrafikAktiv())
        return;
    const int erste = ErsteDatenzeile(), letzte = AnzahlZeilen();
    const double W = diagrammBreite(), H = diagrammHöhe();

    // The data, the ranges and the order in x (equal x keep their row order).
    std::vector<double> xs, ys;
    double minX = 1e99, maxX = -1e99, minY = 1e99, maxY = -1e99;
    for (int z = erste; z <= letzte; ++z) {
        const double x = zahl(Wert(z, 1)), y = zahl(Wert(z, 2));
        xs.push_back(x);
        ys.push_back(y);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    std::vector<size_t> ordnung(xs.size());
    std::iota(ordnung.begin(), ordnung.end(), size_t{0});
    std::stable_sort(ordnung.begin(), ordnung.end(), [&xs](size_t a, size_t b) { return xs[a] < xs[b]; });
    reihenfolge_.clear();
    for (size_t i : ordnung)
        reihenfolge_.push_back(erste + static_cast<int>(i));

    // The scale fitted to the data; a single row, or a range without extent, shows 1 cm per unit.
    bool eingepasst = false;
    if (letzte > erste && minX != maxX && minY != maxY) {
        const double mx = (W - RandRechts - AchsenPositionX - 6 * Markierungslänge) / (maxX - minX);
        const double my = (H - RandOben - AchsenPositionY - 6 * Markierungslänge) / (maxY - minY);
        const double sx = SkalenteilBerechnen(mx), sy = SkalenteilBerechnen(my);
        // A box too small for its margins has no positive scale: it falls back as well.
        if (sx > 0.0 && sy > 0.0) {
            MaßstabX = mx;
            MaßstabY = my;
            SkalenteilX = sx;
            SkalenteilY = sy;
            UrsprungX = minX;
            UrsprungY = minY;
            eingepasst = true;
        }
    }
    if (!eingepasst) {
        MaßstabX = MaßstabY = SkalenteilX = SkalenteilY = 1.0;
        UrsprungX = UrsprungY = 0.0;
    }

    Plattform::Zeichenfläche* f = diagramm_;
    if (!f)
        return;
    mBerechnung::ZeichenflächeSetzen(f);
    mGrafikraum::Achsenkreuz a;
    a.Oben = RandOben;
    a.Links = RandLinks;
    a.Rechts = W - RandRechts;
    a.Unten = H - RandUnten;
    a.Sx = SkalenteilX;
    a.Sy = SkalenteilY;
    a.AchseX = AchsenPositionX + RandLinks;
    a.AchseY = H - RandUnten - AchsenPositionY;
    a.Bx = MaßstabX * SkalenteilX;
    a.By = MaßstabY * SkalenteilY;
    a.NullX = a.AchseX - MaßstabX * UrsprungX;
    a.NullY = a.AchseY + MaßstabY * UrsprungY;
    a.F = Markierungslänge;
    a.FarbeHintergrund = FarbeHintergrund;
    a.FarbeAchsen = FarbeAchsenkreuz;
    a.FarbeGitter = FarbeGitternetz;
    a.FarbeRahmen = FarbeRahmen;
    a.TitelX = QStringLiteral("Eingang");
    a.TitelY = QStringLiteral("Ausgang");
    a.Druck = 0;
    // The frame places its texts by the pixel factor that a diagram element last set; while none
    // has set one, the box's own pixels per centimetre stand in, so that the texts do not all
    // fall on the box's corner.
    const double faktor = mGrafikraum::PixelFaktor();
    if (!(faktor > 0.0))
        mGrafikraum::PixelFaktorSetzen(f->pixelProEinheitX());
    mGrafikraum::AchsenkreuzZeichnen(a);
    mGrafikraum::PixelFaktorSetzen(faktor);

    const QColor rot(255, 0, 0), blau(0, 0, 255);
    bool ersterGezeichnet = false;
    QPointF letzter;
    for (size_t k = 0; k < ordnung.size(); ++k) {
        const int zeile = reihenfolge_[k];
        const double sx = FlächenX(xs[ordnung[k]]), sy = FlächenY(ys[ordnung[k]]);
        if (!(RandLinks <= sx && sx <= W - RandRechts && RandOben <= sy && sy <= H - RandUnten))
            continue;
        // Joined to the last drawn point; a first drawn point has nothing to join to.
        if (ersterGezeichnet)
            mGrafikraum::LinieZeichnen(letzter.x(), letzter.y(), sx, sy, rot, 1);
        const bool hervor = zeile == bZeile_ || zeile == gezogen_;
        mGrafikraum::PunktZeichnen(sx, sy, hervor ? blau : rot, 5);
        f->setStift(rot, 1);
        if (zeile == schwebend_) {
            f->setStift(blau, 1);
            f->keineFüllung();
            f->kreis(QPointF(sx, sy), Fangradius);
        }
        letzter = QPointF(sx, sy);
        ersterGezeichnet = true;
    }
}

int cTabelle::NächsterPunkt(double sx, double sy) const
{
    int beste = 0;
    double abstand = 0.0;
    for (int z = ErsteDatenzeile(); z <= AnzahlZeilen(); ++z) {
        const double dx = FlächenX(zahl(Wert(z, 1))) - sx, dy = FlächenY(zahl(Wert(z, 2))) - sy;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (beste == 0 || d < abstand) {
            beste = z;
            abstand = d;
        }
    }
    return beste != 0 && abstand <= Fangradius ? beste : 0;
}

void cTabelle::zeileZurMaus(int zeile, double sx, double sy)
{
    if (zeile < ErsteDatenzeile())
        return;
    setWert(zeile, 1, Plattform::CStr(DatenX(sx)));
    setWert(zeile, 2, Plattform::CStr(DatenY(sy)));
}

void cTabelle::DiagrammGedrückt(double sx, double sy)
{
    if (!GrafikAktiv())
        return;
    const int nächster = NächsterPunkt(sx, sy);
    Übernehmen();
    if (nächster == 0) {
        if (AnzahlZeilen() >= 32767)
            return;
        zeilen_.emplace_back();
        schwebend_ = gezogen_ = AnzahlZeilen();
        zeileZurMaus(gezogen_, sx, sy);
        TabelleZeichnen();
        markierteZeile_ = gezogen_; // brought into view at the next grid drawing
    } else {
        gezogen_ = nächster;
        zeileZurMaus(gezogen_, sx, sy);
        markierteZeile_ = gezogen_;
    }
    neuzeichnen();
}

void cTabelle::DiagrammBewegt(double sx, double sy)
{
    if (!GrafikAktiv())
        return;
    if (gezogen_ == 0) {
        schwebend_ = NächsterPunkt(sx, sy);
    } else {
        zeileZurMaus(gezogen_, sx, sy);
        TabelleZeichnen();
    }
    DiagrammZeichnen();
    Auffrischen();
}

void cTabelle::DiagrammLosgelassen(double sx, double sy)
{
    if (!GrafikAktiv())
        return;
    gezogen_ = 0;
    schwebend_ = NächsterPunkt(sx, sy);
    markierteZeile_ = 0;
    neuzeichnen();
}

// --- Data sets --------------------------------------------------------------------------------------

void DatensatzLaden(cTabelle& t, const QString& name)
{
    t.StandardwerteZuweisen();
    t.NurZahlen = true;
    t.MitDiagramm = true;
    t.Trennlinien = true;
    t.Editierbar = true;
    t.Verwerfen();
    t.überschrift_ = true;
    t.anzahlSpalten_ = 2;
    t.zeilen_.assign(1, QStringLiteral("Eingang|Ausgang"));
    t.markierteZeile_ = t.markierteSpalte_ = 0;
    for (const mTabellenRaum::TabellenZeile& z : mTabellenRaum::TabellenZeilen) {
        if (z.Name != name)
            continue;
        const qsizetype i = z.Wert.lastIndexOf(QLatin1Char(';'));
        QString ein = i < 0 ? z.Wert : z.Wert.left(i);
        QString aus = i < 0 ? QString() : z.Wert.mid(i + 1);
        // A cell cannot hold "|", the cell separator of a row.
        ein.replace(QLatin1Char('|'), QLatin1Char(' '));
        aus.replace(QLatin1Char('|'), QLatin1Char(' '));
        t.zeilen_.push_back(ein + QLatin1Char('|') + aus);
    }
    t.Aktualisieren();
}

bool DatensatzSpeichern(const cTabelle& t, const QString& alterName, const QString& neuerName)
{
    using namespace mTabellenRaum;
    // Checked before anything is removed: a store that cannot take every row keeps the old set.
    long alt = 0;
    for (const TabellenZeile& z : TabellenZeilen)
        alt += z.Name == alterName;
    const long neu = std::max(0, t.AnzahlZeilen() - t.ErsteDatenzeile() + 1);
    if (static_cast<long>(TabellenZeilen.size()) - alt + neu > MaxTabellenZeilen)
        return false;
    TabelleLöschen(alterName);
    for (int z = t.ErsteDatenzeile(); z <= t.AnzahlZeilen(); ++z)
        TabellenZeileHinzufügen(neuerName, QStringLiteral("Zeile"), t.Wert(z, 1) + QLatin1Char(';') + t.Wert(z, 2));
    return true;
}

} // namespace Applikation
