/*
 * Draws the run console's seven buttons on a Plattform::Zeichenfläche and turns clicks into run
 * actions. One table of centres, scaled by the canvas size, feeds KnopfRechteck, KnopfBei and
 * zeichnen, so drawing and hit testing agree. The mouse handlers track the hovered and pressed
 * button numbers, and a release over the pressed button calls Aktion, which drives
 * Elementdienste::dienste. ZeitschrittAusführen refreshes the highlight flags in aktiv_ from the
 * same services. Index 0 of the per-button tables is unused, so button numbers index them
 * directly.
 */
#include "elements/sKonsole.h"

#include "elements/Elementdienste.h"
#include "platform/MalerZeichenflaeche.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"
#include "stores/mDefinitionen.h"

#include <QMouseEvent>

namespace Applikation {

namespace {

// Button centres in units of W / 4 across and H / 8 down.
constexpr std::array<QPointF, 8> Mitten{{{0, 0}, {1.1, 1.1}, {2.9, 1.1}, {1.1, 3.05}, {2.9, 3.05},
                                         {1.1, 4.95}, {2.9, 4.95}, {2.0, 6.9}}};

// Scales a table entry to pixels: on a 320 × 272 canvas, button 2 sits at (320 / 4 × 2.9, 272 / 8
// × 1.1) = (232, 37.4).
QPointF mitte(int i, QSizeF g) { return {g.width() / 4 * Mitten[i].x(), g.height() / 8 * Mitten[i].y()}; }

// The corners of a symbol relative to the centre, in units of r across and s down.
struct Form {
    // Only the first anzahl entries of ecken are corners; the remaining entries are never drawn.
    int anzahl;
    std::array<QPointF, 12> ecken;
};

using E = QPointF;
const Form Kreuz{12, {E{0, -0.2}, E{0.3, -0.5}, E{0.5, -0.3}, E{0.2, 0}, E{0.5, 0.3}, E{0.3, 0.5},
                      E{0, 0.2}, E{-0.3, 0.5}, E{-0.5, 0.3}, E{-0.2, 0}, E{-0.5, -0.3}, E{-0.3, -0.5}}};
const Form Dreieck{3, {E{-0.43, -0.5}, E{-0.43, 0.5}, E{0.43, 0}}};
const Form BalkenLinks{4, {E{-0.5, -0.5}, E{-0.5, 0.5}, E{-0.15, 0.5}, E{-0.15, -0.5}}};
const Form BalkenRechts{4, {E{0.5, -0.5}, E{0.5, 0.5}, E{0.15, 0.5}, E{0.15, -0.5}}};
const Form Pfeil{9, {E{-0.5, 0.15}, E{0, 0.5}, E{0, 0.35}, E{0.5, 0.35}, E{0.5, -0.5}, E{0.25, -0.5},
                     E{0.25, 0.05}, E{0, 0.05}, E{0, -0.1}}};
const Form DreieckZurück{3, {E{0.5, -0.5}, E{0.5, 0.5}, E{-0.15, 0}}};
const Form DreieckVor{3, {E{-0.5, -0.5}, E{-0.5, 0.5}, E{0.15, 0}}};

// Each corner is scaled by r across and s down around the centre m and passed through
// Plattform::CInt. Only the first form.anzahl points reach the polygon.
void formZeichnen(Plattform::Zeichenfläche& f, const Form& form, QPointF m, double r, double s)
{
    std::array<QPointF, 12> punkte;
    for (int k = 0; k < form.anzahl; ++k) {
        const QPointF& e = form.ecken[static_cast<std::size_t>(k)];
        punkte[static_cast<std::size_t>(k)] =
            QPointF(Plattform::CInt(m.x() + e.x() * r), Plattform::CInt(m.y() + e.y() * s));
    }
    f.polygon(std::span<const QPointF>(punkte.data(), static_cast<std::size_t>(form.anzahl)));
}

} // namespace

sKonsole::sKonsole(QWidget* eltern) : QWidget(eltern)
{
    // Qt reports moves without a held button only with tracking on, so the hover highlight can
    // follow the pointer.
    setMouseTracking(true);
    resize(Plattform::pixelAusTwips(4785), Plattform::pixelAusTwips(4065));
}

bool sKonsole::Aktiv(int nummer) const
{
    // The range check comes first, so no number outside 1 to 7 indexes the array.
    return nummer >= 1 && nummer <= AnzahlKnöpfe && aktiv_[static_cast<std::size_t>(nummer)];
}

void sKonsole::setAktiv(int nummer, bool aktiv)
{
    if (nummer < 1 || nummer > AnzahlKnöpfe)
        return;
    aktiv_[static_cast<std::size_t>(nummer)] = aktiv;
    update();
}

void sKonsole::ZeitschrittAusführen()
{
    // Only the standard console mirrors the run state; elsewhere the flags keep what setAktiv set,
    // yet the console still repaints.
    if (StandardBereich == 1) {
        const auto& d = Elementdienste::dienste;
        const double zeit = d.ModellZeit();
        const double maximum = d.MaximaleZeit();
        // Button 1 lights while the recording status is 1 and button 2 while it is 0. Button 3
        // lights while the timer is stopped and button 4 while repetition is on. Buttons 5 and 6
        // light at or beyond the time limits, and button 7 lights while the maximal time is 0.
        aktiv_[1] = mDefinitionen::AufzeichnungsStatus == 1;
        aktiv_[2] = mDefinitionen::AufzeichnungsStatus == 0;
        aktiv_[3] = !d.ZeitgeberLäuft();
        aktiv_[4] = d.WiedergabeWiederholen();
        aktiv_[5] = zeit <= 0.0;
        aktiv_[6] = zeit >= maximum;
        aktiv_[7] = maximum == 0.0;
    }
    update();
}

QRectF sKonsole::KnopfRechteck(int i, QSizeF g)
{
    if (i < 1 || i > AnzahlKnöpfe)
        return {};
    // On 320 × 272, r = 64 and s = 27.2. Button 1 around (88, 37.4) then spans x 30.4 to 145.6 and
    // y 12.92 to 61.88. Button 7 is 2.25 times as wide, from 30.4 to 289.6, so it covers both
    // columns.
    const double r = g.width() / 4 * 0.8;
    const double s = g.height() / 8 * 0.8;
    const double halbeBreite = 0.9 * (i == 7 ? 2.25 * r : r);
    const QPointF m = mitte(i, g);
    return QRectF(QPointF(m.x() - halbeBreite, m.y() - 0.9 * s), QPointF(m.x() + halbeBreite, m.y() + 0.9 * s));
}

int sKonsole::KnopfBei(QPointF p) const
{
    int treffer = 0;
    for (int i = 1; i <= AnzahlKnöpfe; ++i) {
        // Edges count as hits, and the loop does not stop at a match, so where rectangles meet the
        // later button wins.
        const QRectF k = KnopfRechteck(i, QSizeF(size()));
        if (k.left() <= p.x() && p.x() <= k.right() && k.top() <= p.y() && p.y() <= k.bottom())
            treffer = i;
    }
    return treffer;
}

void sKonsole::zeichnen(Plattform::Zeichenfläche& f) const
{
    using Elementdienste::farbe;
    f.setMaßstab(Plattform::Zeichenfläche::Maßstab::Pixel);
    const QSizeF g = f.größePixel();
    const double W = g.width();
    const double H = g.height();
    const double r = W / 4 * 0.8;
    const double s = H / 8 * 0.8;
    const QColor rahmen1 = farbe(QStringLiteral("cc-rahmen1"));
    const QColor rahmen2 = farbe(QStringLiteral("cc-rahmen2"));
    const QColor schalter = farbe(QStringLiteral("cc-schalter"));
    const QColor hintergrund = farbe(QStringLiteral("cc-hintergrund"));
    const QColor markiert = farbe(QStringLiteral("cc-markiert"));

    f.löschen(farbe(QStringLiteral("cc-anzeige2")));
    f.setStift(rahmen1, 1);
    f.keineFüllung();
    // The frame is inset half a pixel so a 1-pixel line lands on the outermost pixels.
    f.rechteck(QRectF(QPointF(0.5, 0.5), QPointF(W - 0.5, H - 0.5)));

    for (int i = 1; i <= AnzahlKnöpfe; ++i) {
        const QRectF k = KnopfRechteck(i, g);
        const bool gedrückt = gedrückt_ == i;
        // Hover lights a button only while nothing is pressed or while it is the pressed one.
        // Dragging a press across another button therefore leaves that button unlit.
        const bool über = mausÜber_ == i && (gedrückt_ == 0 || gedrückt);
        f.keinStift();
        f.setFüllung(über ? hintergrund : schalter);
        f.rechteck(k);
        f.keineFüllung();
        f.setStift(gedrückt ? rahmen2 : rahmen1, 2);
        f.rechteck(k.adjusted(1, 1, -1, -1));
        f.setStift(gedrückt ? rahmen1 : rahmen2, 2);
        f.rechteck(k.adjusted(3, 3, -3, -3));

        f.setStift(rahmen1, 1);
        f.setFüllung(Aktiv(i) ? markiert : rahmen2);
        const QPointF m = mitte(i, g);
        switch (i) {
        case 1: f.kreis(m, 0.5 * s); break;
        case 2: formZeichnen(f, Dreieck, m, r, s); break;
        case 3:
            formZeichnen(f, BalkenLinks, m, r, s);
            formZeichnen(f, BalkenRechts, m, r, s);
            break;
        case 4: formZeichnen(f, Pfeil, m, r, s); break;
        case 5:
            formZeichnen(f, BalkenLinks, m, r, s);
            formZeichnen(f, DreieckZurück, m, r, s);
            break;
        case 6:
            formZeichnen(f, BalkenRechts, m, r, s);
            formZeichnen(f, DreieckVor, m, r, s);
            break;
        case 7: formZeichnen(f, Kreuz, m, r, s); break;
        }
    }
}

void sKonsole::paintEvent(QPaintEvent*)
{
    Plattform::MalerZeichenfläche f(*this);
    zeichnen(f);
}

void sKonsole::mousePressEvent(QMouseEvent* e)
{
    mausÜber_ = KnopfBei(e->position());
    gedrückt_ = mausÜber_;
    update();
}

void sKonsole::mouseMoveEvent(QMouseEvent* e)
{
    mausÜber_ = KnopfBei(e->position());
    update();
}

void sKonsole::mouseReleaseEvent(QMouseEvent* e)
{
    mausÜber_ = KnopfBei(e->position());
    // Pressing one button and releasing on another does nothing. A press and a release both
    // outside every button also match at 0; Aktion ignores 0, but the display refresh still runs.
    if (gedrückt_ == mausÜber_) {
        if (StandardBereich == 1)
            Aktion(gedrückt_);
        Elementdienste::dienste.AnzeigeAktualisierenImStillstand();
    }
    gedrückt_ = 0;
    update();
}

void sKonsole::Aktion(int knopf)
{
    auto& d = Elementdienste::dienste;
    // Any number outside 1 to 7, including 0, falls to default and does nothing.
    switch (knopf) {
    case 1: d.AufnahmeStarten(); break;
    case 2: d.WiedergabeStarten(); break;
    case 3: d.TimerStartStop(); break;
    case 4: d.setWiedergabeWiederholen(!d.WiedergabeWiederholen()); break;
    case 5: d.ZeitAufAnfang(); break;
    case 6: d.ZeitAufEnde(); break;
    case 7: d.AblaufZurücksetzen(); break;
    default: break;
    }
}

} // namespace Applikation
