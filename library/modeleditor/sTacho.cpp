/*
 * Lays out a clock face in twips from the widget's size and draws it with three hands. Each resize
 * turns the pixel size into twips and recomputes the knob, the twelve ticks and the hand ends
 * around the centre. Setting the time only moves the hand ends, from the centre of the last
 * layout. Placement values are kept as numbers and converted from and to text; a static table
 * names them and the other settings for the host. A release inside the widget raises Click.
 */
#include "library/modeleditor/sTacho.h"

#include "platform/MalerZeichenflaeche.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"

#include <QMouseEvent>
#include <cmath>

namespace Quindel {

using Applikation::Eigenschaft;

namespace {

// Angles are in radians.
constexpr double ZweiPi = 6.28318530717958;

// Design size of the control, twips.
constexpr double EntwurfBreite = 2130.0;
constexpr double EntwurfHöhe = 1920.0;

sTacho& t(Applikation::Element& e) { return static_cast<sTacho&>(e); }
const sTacho& t(const Applikation::Element& e) { return static_cast<const sTacho&>(e); }

Eigenschaft platz(const char* name, sTacho::Platz p)
{
    return {QString::fromUtf8(name), [p](const Applikation::Element& e) { return QVariant(t(e).Platzwert(p)); },
            [p](Applikation::Element& e, const QVariant& v) {
                t(e).setPlatzwert(p, Applikation::wertAus<QString>(v));
            }};
}

} // namespace

sTacho::sTacho(QWidget* eltern) : QWidget(eltern)
{
    resize(Plattform::pixelAusTwips(EntwurfBreite), Plattform::pixelAusTwips(EntwurfHöhe));
}

QString sTacho::Platzwert(Platz p) const
{
    // at() throws std::out_of_range for AnzahlPlätze or any value past it.
    return Plattform::CStr(plätze_.at(p));
}

bool sTacho::setPlatzwert(Platz p, const QString& text)
{
    bool ok = false;
    const double wert = Plattform::CDbl(text, &ok);
    if (!ok)
        return false;
    plätze_.at(p) = wert;
    return true;
}

QString sTacho::EigenschaftenListe() const
{
    return QStringLiteral("Bezeichnung$///;Oben%/0/100/25;Unten%/0/100/75;Links%/0/100/25;Rechts%/0/100/75");
}

void sTacho::setZeit(double sekunden)
{
    zeit_ = sekunden;
    ZeigerStellen();
    update();
}

void sTacho::ZeigerStellen()
{
    // Hand 0 turns once per 60 s, hand 1 once per 3600 s, hand 2 once per 43200 s; at 90 s hand 0
    // has gone 1.5 turns and points straight down.
    const std::array<double, 3> winkel{zeit_ * ZweiPi / 60, zeit_ * ZweiPi / 60 / 60, zeit_ * ZweiPi / 60 / 60 / 12};
    for (int q = 0; q < 3; ++q) {
        // Lengths of 1, 5/6 and 5/7 of the radii; separate x and y radii make the path elliptic on
        // a non-square widget.
        const double anteil = 5.0 / (q + 5);
        // The cosine is subtracted because y grows downward, so angle 0 points up and the hands
        // turn clockwise.
        zeigerEnde_[q] = QPointF(cx_ + std::sin(winkel[q]) * cx_ * anteil, cy_ - std::cos(winkel[q]) * cy_ * anteil);
    }
}

void sTacho::Größenänderung(double w, double h)
{
    w_ = w;
    h_ = h;
    // For 2130 × 1920 twips the knob is 142 × 128 at (994, 896).
    const double kw = w / 15, kh = h / 15;
    knopf_ = QRectF((w - kw) / 2, (h - kh) / 2, kw, kh);
    cx_ = w * 0.5;
    cy_ = h * 0.5;
    for (int i = 0; i < 12; ++i) {
        const double a = i * ZweiPi / 12;
        // Each tick runs from 80 % of the radius to the rim, at 30° steps.
        striche_[i] = QLineF(cx_ + std::sin(a) * cx_ * 0.8, cy_ + std::cos(a) * cy_ * 0.8, cx_ + std::sin(a) * cx_,
                             cy_ + std::cos(a) * cy_);
    }
    // The centre may have moved, so the hands are placed again.
    ZeigerStellen();
    update();
}

void sTacho::zeichnen(Plattform::Zeichenfläche& f) const
{
    // Twips match the units of the layout.
    f.setMaßstab(Plattform::Zeichenfläche::Maßstab::Twips);
    f.setStift(Qt::black, 1);
    f.setFüllung(Qt::white);
    f.ellipse(Ziffernblatt());
    f.setFüllung(QColor(128, 64, 0));
    f.ellipse(knopf_);
    f.keineFüllung();
    const std::array<QColor, 3> farben{QColor(192, 0, 0), Qt::black, Qt::black};
    for (int q = 0; q < 3; ++q) {
        // Hand q gets a pen q + 1 wide; the first hand is red.
        f.setStift(farben[q], q + 1);
        f.linie(Zeigeranfang(), zeigerEnde_[q]);
    }
    f.setStift(Qt::black, 1);
    for (const QLineF& s : striche_)
        f.linie(s.p1(), s.p2());
}

void sTacho::paintEvent(QPaintEvent*)
{
    Plattform::MalerZeichenfläche f(*this);
    zeichnen(f);
}

void sTacho::resizeEvent(QResizeEvent*)
{
    Größenänderung(Plattform::twipsAusPixel(width()), Plattform::twipsAusPixel(height()));
}

void sTacho::mouseReleaseEvent(QMouseEvent* e)
{
    // A press that ends outside the widget raises nothing.
    if (rect().contains(e->position().toPoint()))
        Click();
}

std::span<const Eigenschaft> sTacho::eigeneEigenschaften() const
{
    using Applikation::zugriffEigenschaft;
    // A null setter makes ElementArt and EigenschaftenListe read-only.
    static const std::array<Eigenschaft, 14> tabelle{
        platz("Oben", Oben),
        platz("Unten", Unten),
        platz("Links", Links),
        platz("Rechts", Rechts),
        platz("ObenFest", ObenFest),
        platz("UntenFest", UntenFest),
        platz("LinksFest", LinksFest),
        platz("RechtsFest", RechtsFest),
        zugriffEigenschaft<sTacho>(QStringLiteral("Bezeichnung"), &sTacho::Bezeichnung, &sTacho::setBezeichnung),
        zugriffEigenschaft<sTacho, QString, const QString&>(QStringLiteral("ElementArt"), &sTacho::ElementArt, nullptr),
        zugriffEigenschaft<sTacho, QString, const QString&>(QStringLiteral("EigenschaftenListe"),
                                                            &sTacho::EigenschaftenListe, nullptr),
        zugriffEigenschaft<sTacho>(QStringLiteral("Zeit"), &sTacho::Zeit, &sTacho::setZeit),
        zugriffEigenschaft<sTacho>(QStringLiteral("Schriftart"), &sTacho::Schriftart, &sTacho::setSchriftart),
        zugriffEigenschaft<sTacho>(QString::fromUtf8("Schriftgröße"), &sTacho::Schriftgröße, &sTacho::setSchriftgröße),
    };
    return tabelle;
}

} // namespace Quindel
