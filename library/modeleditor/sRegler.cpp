/*
 * Keeps a vertical lever's value and knob position, both in twips, in step. GeometrieBerechnen
 * derives the bounds, the zero position and the factor between knob height and value from the size
 * and NegativeWerte. KnüppelPlatzieren turns the knob's Y into the value, moves the knob rectangle
 * and repaints, and every path that moves the knob ends there. Qt mouse events are converted to
 * twips and passed to the three Maus methods, which move the knob within the bounds and raise
 * MausAktion.
 */
#include "library/modeleditor/sRegler.h"

#include "elements/Elementdienste.h"
#include "library/engine/mBerechnung.h"
#include "platform/MalerZeichenflaeche.h"
#include "platform/Twips.h"

#include <QMouseEvent>
#include <algorithm>

namespace Quindel {

using Applikation::Eigenschaft;

namespace {

QColor farbe(const char* text)
{
    return Applikation::Elementdienste::farbe(QString::fromUtf8(text), &mBerechnung::FarbeAusText);
}

// Held buttons become a mask: left 1, right 2, middle 4, so any held button gives a value above 0.
int knopf(const QMouseEvent* e)
{
    int b = 0;
    if (e->buttons() & Qt::LeftButton)
        b |= 1;
    if (e->buttons() & Qt::RightButton)
        b |= 2;
    if (e->buttons() & Qt::MiddleButton)
        b |= 4;
    return b;
}

} // namespace

sRegler::sRegler(QWidget* eltern) : QWidget(eltern)
{
    // Moves without a button must arrive too, so that MausBewegt can let the knob spring back.
    setMouseTracking(true);
    FarbschemaAktualisieren();
    Größenänderung(Plattform::twipsAusPixel(width()), Plattform::twipsAusPixel(height()));
}

void sRegler::FarbschemaAktualisieren()
{
    rahmenRand_ = farbe("cc-rahmen1");
    rahmenFüllung_ = farbe("cc-anzeige2");
    knüppelFüllung_ = farbe("cc-rahmen1");
    update();
}

void sRegler::setAutomatischZurück(bool an)
{
    automatischZurück_ = an;
    GeometrieBerechnen();
}

void sRegler::setNegativeWerte(bool an)
{
    negativeWerte_ = an;
    GeometrieBerechnen();
}

void sRegler::Größenänderung(double B, double H)
{
    breite_ = B;
    höhe_ = H;
    GeometrieBerechnen();
}

void sRegler::GeometrieBerechnen()
{
    const double H = höhe_;
    obereGrenze_ = 0.05 * H;
    untereGrenze_ = 0.95 * H;
    mitteX_ = breite_ / 2;
    // For a height of 1000 the bounds are 50 and 950. With NegativeWerte the zero lies at 500 and
    // the factor is 2/900, so a knob at 50 gives -(50-500)·2/900 = 1. Without it the zero lies at
    // 950 and the factor is 1/900, which also gives 1 at the top.
    nullage_ = negativeWerte_ ? H / 2 : untereGrenze_;
    // A lever without height has no band to measure a value on: its value stays 0.
    const double band = 0.9 * H;
    wertFaktor_ = band > 0 ? (negativeWerte_ ? 2 / band : 1 / band) : 0.0;
    // The knob is half the width wide and a sixth of the width high.
    knüppel_.setSize(QSizeF(breite_ / 2, breite_ / 6));
    ZurückFallsAutomatisch();
}

void sRegler::setWert(double v)
{
    wert_ = v;
    // Inverse of KnüppelPlatzieren. With AutomatischZurück on, the knob then goes back to the zero
    // position and the value set becomes 0.
    knüppelY_ = wertFaktor_ != 0 ? nullage_ - v / wertFaktor_ : nullage_;
    ZurückFallsAutomatisch();
}

void sRegler::KnüppelZiehen(double y)
{
    // The knob is kept between the upper and lower bounds.
    knüppelY_ = std::min(std::max(y, obereGrenze_), untereGrenze_);
    KnüppelPlatzieren();
}

void sRegler::ZurückFallsAutomatisch()
{
    if (automatischZurück_)
        knüppelY_ = nullage_;
    KnüppelPlatzieren();
}

void sRegler::KnüppelPlatzieren()
{
    wert_ = -(knüppelY_ - nullage_) * wertFaktor_;
    knüppel_.moveTo((breite_ - knüppel_.width()) / 2, knüppelY_ - knüppel_.height() / 2);
    update();
}

void sRegler::MausGedrückt(int, int, double, double Y)
{
    KnüppelZiehen(Y);
    MausAktion();
}

void sRegler::MausBewegt(int Button, int, double, double Y)
{
    // A drag with any button held moves the knob; a bare move lets it spring back.
    if (Button > 0) {
        KnüppelZiehen(Y);
        MausAktion();
    } else {
        ZurückFallsAutomatisch();
    }
}

void sRegler::MausLosgelassen(int, int, double, double)
{
    ZurückFallsAutomatisch();
    MausAktion();
}

void sRegler::zeichnen(Plattform::Zeichenfläche& f) const
{
    f.setMaßstab(Plattform::Zeichenfläche::Maßstab::Twips);
    f.setStift(rahmenRand_, 1);
    f.setFüllung(rahmenFüllung_);
    f.rechteck(QRectF(0, 0, breite_, höhe_));
    f.setStift(Qt::black, 1);
    f.linie(QPointF(mitteX_, obereGrenze_), QPointF(mitteX_, untereGrenze_));
    // The zero line runs from 10% to 90% of the width.
    f.linie(QPointF(0.1 * breite_, nullage_), QPointF(0.9 * breite_, nullage_));
    f.setFüllung(knüppelFüllung_);
    f.ellipse(knüppel_);
}

void sRegler::paintEvent(QPaintEvent*)
{
    Plattform::MalerZeichenfläche f(*this);
    zeichnen(f);
}

void sRegler::resizeEvent(QResizeEvent*)
{
    Größenänderung(Plattform::twipsAusPixel(width()), Plattform::twipsAusPixel(height()));
}

void sRegler::mousePressEvent(QMouseEvent* e)
{
    // Qt gives pixels; the lever works in twips, and no modifier state is passed on.
    const QPointF p = e->position() * Plattform::TwipsProPixel;
    MausGedrückt(knopf(e), 0, p.x(), p.y());
}

void sRegler::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF p = e->position() * Plattform::TwipsProPixel;
    MausBewegt(knopf(e), 0, p.x(), p.y());
}

void sRegler::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF p = e->position() * Plattform::TwipsProPixel;
    MausLosgelassen(knopf(e), 0, p.x(), p.y());
}

std::span<const Eigenschaft> sRegler::eigeneEigenschaften() const
{
    using Applikation::zugriffEigenschaft;
    static const std::array<Eigenschaft, 3> tabelle{
        zugriffEigenschaft<sRegler>(QString::fromUtf8("AutomatischZurück"), &sRegler::AutomatischZurück,
                                    &sRegler::setAutomatischZurück),
        zugriffEigenschaft<sRegler>(QStringLiteral("NegativeWerte"), &sRegler::NegativeWerte, &sRegler::setNegativeWerte),
        zugriffEigenschaft<sRegler>(QStringLiteral("Wert"), &sRegler::Wert, &sRegler::setWert),
    };
    return tabelle;
}

} // namespace Quindel
