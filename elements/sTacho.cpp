#include "elements/sTacho.h"

#include "elements/Elementdienste.h"
#include "platform/MalerZeichenflaeche.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"
#include "stores/mDefinitionen.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Applikation {

namespace {

constexpr double Pi = std::numbers::pi;

// Above the last band the steps grow tenfold until a kind of tick has at most this many
// marks: a wider range would otherwise take endless ticks (or never end the count, once a step
// no longer changes the sum).
constexpr double HöchsteStrichzahl = 100000;

struct Band {
    double bis, groß, klein;
};
constexpr std::array<Band, 10> Bänder{{{5, 0.1, 0.05},
                                       {15, 1, 0.5},
                                       {70, 10, 1},
                                       {150, 10, 5},
                                       {700, 100, 10},
                                       {1500, 100, 50},
                                       {7000, 1000, 100},
                                       {15000, 1000, 500},
                                       {70000, 10000, 1000},
                                       {150000, 10000, 5000}}};

// A label as the old number print shows it: a blank in the sign position when not negative.
QString zahlText(double v) { return (v < 0 ? QString() : QStringLiteral(" ")) + Plattform::CStr(v); }

} // namespace

sTacho::sTacho(QWidget* eltern) : QWidget(eltern)
{
    resize(Plattform::pixelAusTwips(1300), Plattform::pixelAusTwips(1300));
}

QString sTacho::Min() const { return Plattform::CStr(min_); }
QString sTacho::Max() const { return Plattform::CStr(max_); }

void sTacho::setMin(const QString& v)
{
    bool ok = false;
    const double d = Plattform::CDbl(v, &ok);
    if (ok && std::isfinite(d))
        min_ = d;
}

void sTacho::setMax(const QString& v)
{
    bool ok = false;
    const double d = Plattform::CDbl(v, &ok);
    if (ok && std::isfinite(d))
        max_ = d;
}

void sTacho::setWert(double v)
{
    wert_ = v;
    Zeichnen();
}

sTacho::Schritte sTacho::skalenSchritte(double D)
{
    for (const Band& b : Bänder)
        if (D <= b.bis)
            return {b.groß, b.klein};
    Schritte s{100000, 10000};
    while (D / s.klein > HöchsteStrichzahl && std::isfinite(s.klein)) {
        s.groß *= 10;
        s.klein *= 10;
    }
    return s;
}

double sTacho::zeigerWinkel(double w) const { return Pi * (0.35 + 1.3 * (w - min_) / (max_ - min_)); }

void sTacho::Zeichnen()
{
    if (max_ <= min_ || !std::isfinite(max_ - min_))
        max_ = min_ + 1;
    // A value that is no finite number is kept as it is and draws no needle.
    if (std::isfinite(wert_))
        wert_ = std::clamp(wert_, min_, max_);
    update();
}

void sTacho::zeichnen(Plattform::Zeichenfläche& f) const
{
    f.setMaßstab(Plattform::Zeichenfläche::Maßstab::Twips);
    const double W = f.skalenBreite(), H = f.skalenHöhe();
    f.löschen(Qt::black);
    // The stored state is repaired when the dial is drawn; a paint before that sees the same.
    const double mn = min_;
    const double mx = max_ > min_ && std::isfinite(max_ - min_) ? max_ : min_ + 1;
    const double D = mx - mn;
    const double cx = W / 2, cy = H / 2;
    const Schritte s = skalenSchritte(D);

    auto striche = [&](double schritt, double innen, double breite) {
        f.setStift(Qt::white, breite);
        for (double u = 0; u <= D; u += schritt) {
            const double a = Pi * (0.35 + 1.3 * u / D);
            f.linie(QPointF(cx + innen * cx * std::sin(a), cy + innen * cy * std::cos(a)),
                    QPointF(cx + 2 * cx * std::sin(a), cy + 2 * cy * std::cos(a)));
        }
    };
    striche(s.klein, 0.9, 1);
    striche(s.groß, 0.75, 2);

    if (mDefinitionen::SchriftGröße > 0)
        f.setSchrift(mDefinitionen::SchriftName, mDefinitionen::SchriftGröße);
    f.setTextfarbe(Qt::white);
    const QString tMin = Plattform::CStr(Plattform::Round(mn, 0));
    const QString tMax = Plattform::CStr(Plattform::Round(mx, 0));
    const double hMin = f.textHöhe(tMin);
    f.text(QPointF(0.5 * hMin, H - 1.5 * hMin), zahlText(Plattform::Round(mn, 0)));
    f.text(QPointF(W - f.textBreite(tMax) - 0.5 * hMin, H - 1.5 * f.textHöhe(tMax)), zahlText(Plattform::Round(mx, 0)));
    f.text(QPointF(cx - 0.5 * f.textBreite(einheit_), cy + 0.5 * f.textHöhe(einheit_)), einheit_);

    // The needle, clamped into the range; a value that is no finite number has none.
    if (std::isfinite(wert_)) {
        const double w = std::clamp(wert_, mn, mx);
        const double phi = Pi * (0.35 + 1.3 * (w - mn) / D) + Pi;
        f.setStift(QColor(255, 80, 80), 2);
        f.linie(QPointF(cx, cy), QPointF(cx + 0.9 * cx * std::sin(phi), cy - 0.9 * cy * std::cos(phi)));
    }
    f.setStift(Qt::black, 1);
    f.setFüllung(QColor(150, 50, 50));
    f.kreis(QPointF(cx, cy), 0.05 * std::sqrt(W * H));
}

void sTacho::paintEvent(QPaintEvent*)
{
    Plattform::MalerZeichenfläche f(*this);
    zeichnen(f);
}

void sTacho::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Zeichnen();
}

void sTacho::ZeitschrittAusführen()
{
    auto& d = Elementdienste::dienste;
    if (bezug_.ObjektNummer < 1 || bezug_.ObjektNummer > d.AnzahlObjekte())
        return;
    setWert(d.GrößenAbfrageN(bezug_.ObjektNummer, bezug_.GrößenNummer, bezug_.Teil));
}

void sTacho::LeistenBestücken()
{
    Elementdienste::bezugAuflösen(bezug_);
}

std::span<const Eigenschaft> sTacho::eigeneEigenschaften() const
{
    using S = sTacho;
    static const std::array<Eigenschaft, 3> tabelle{
        zugriffEigenschaft("Min", &S::Min, &S::setMin),
        zugriffEigenschaft("Max", &S::Max, &S::setMax),
        zugriffEigenschaft("Wert", &S::Wert, &S::setWert),
    };
    return tabelle;
}

} // namespace Applikation
