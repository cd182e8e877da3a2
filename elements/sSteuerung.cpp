/*
 * Gives a position of up to three axes, read from a joystick or, when none is found, from a knob
 * dragged with the mouse. Coordinates are kept in twips for the mouse and in device units for the
 * joystick. BetriebsartEinstellen counts the joysticks, switches the display, lays out the limits
 * and calibrates. PosX, PosY and posZ each take a new reading, switching modes first if the
 * joystick count has changed. Button presses reach KnöpfePrüfen from a shared query, or from the
 * element's own clock once one is set. The Werkbank edition writes the three axes into its bound
 * objects at each time step, while the Bibliothek edition offers only PosX, PosY, Variante and
 * NullStellungSetzen.
 */
#include "elements/sSteuerung.h"

#include "elements/sPfeil.h"
#include "platform/Joystick.h"
#include "platform/MalerZeichenflaeche.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"

#include <QMouseEvent>
#include <cmath>

namespace Applikation {

namespace {
double twips(double pixel) { return pixel * Plattform::TwipsProPixel; }
} // namespace

sSteuerung::sSteuerung(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle)
    : QWidget(eltern), edition_(edition), farbQuelle_(farbQuelle)
{
    // With tracking on, moves without a pressed button also arrive, and mouseMoveEvent uses them
    // to recentre the knob.
    setMouseTracking(true);
    for (auto& p : pfeile_) {
        p = sPfeil::erzeugen(edition, this, farbQuelle);
        // The arrows take no mouse input: the element follows the drag beneath them.
        p->setAttribute(Qt::WA_TransparentForMouseEvents);
        p->hide();
    }
    resize(Plattform::pixelAusTwips(1600), Plattform::pixelAusTwips(1600));
    BetriebsartEinstellen();
    FarbschemaAktualisieren();
    // One reading a tick for all elements: thousands of them each with a timer asking the
    // device kept the idle program busy.
    abfrage_.emplace(Plattform::Joystickabfrage::programm(),
                     [this](const Plattform::JoystickStellung& s) { KnöpfePrüfen(s); });
}

sSteuerung::~sSteuerung() = default;

// A null clock is ignored. A real one replaces the shared query, so from then on the buttons are
// read only on the clock's ticks.
void sSteuerung::setTaktgeber(std::unique_ptr<Plattform::Taktgeber> uhr)
{
    if (!uhr)
        return;
    abfrage_.reset();
    uhr_ = std::move(uhr);
    uhr_->Tick.verbinden([this] { KnöpfeAbfragen(); });
    uhr_->starten(Plattform::Joystickabfrage::TaktMs);
}

QColor sSteuerung::farbe(const QString& text) const { return Elementdienste::farbe(text, farbQuelle_); }

// --- Joystick ------------------------------------------------------------------------------------

int sSteuerung::JoystickAnzahl()
{
    Plattform::Joystick& j = Plattform::joystick();
    int n = 0;
    Plattform::JoystickStellung s;
    // Counts the ids whose position can be read, going from the highest id down to 0.
    for (int id = j.anzahlKennungen() - 1; id >= 0; --id)
        n += j.stellung(id, s) ? 1 : 0;
    return n;
}

// The order matters here. FigurenAnordnen sets twips limits and recentres the knob, and
// calibration then overwrites minimum_, maximum_ and mitte_ with the device limits whenever a
// joystick is present.
void sSteuerung::BetriebsartEinstellen()
{
    anzahl_ = JoystickAnzahl();
    DarstellungUmschalten(anzahl_ == 0);
    FigurenAnordnen();
    if (anzahl_ > 0)
        JoystickKalibrieren();
}

// Mouse mode paints opaquely and shows the arrows whose flags are set. Joystick mode hides all the
// arrows.
void sSteuerung::DarstellungUmschalten(bool maus)
{
    // The joystick symbol stands on a transparent element.
    setAttribute(Qt::WA_OpaquePaintEvent, maus);
    for (std::size_t i = 0; i < pfeile_.size(); ++i)
        pfeile_[i]->setVisible(maus && pfeilSichtbar_[i]);
    update();
}

// The scale 2/W maps the knob from the centre to either edge onto -1 to 1. For W = 1600 twips, a
// knob at x = 1600 gives (1600 - 800) · 2/1600 = 1. A zero width or height keeps the old scale.
void sSteuerung::FigurenAnordnen()
{
    const double W = twips(width()), H = twips(height());
    minimum_.x = minimum_.y = 0;
    maximum_.x = W;
    maximum_.y = H;
    mitte_.x = W / 2;
    mitte_.y = H / 2;
    if (W != 0)
        mausMaßstabX_ = 2 / W;
    if (H != 0)
        mausMaßstabY_ = 2 / H;
    knüppelGröße_ = W / 10;
    MausZurücksetzen();
}

// The x axis is always scaled by 2 over its span, so that min to max maps onto -1 to 1 around the
// centre; for limits 0 to 65535, that gives a centre of 32767.5. Werkbank and variant 1 scale y
// the same way, and Werkbank also scales z. Variant 2 uses 1 over the absolute span for y and z.
// Other Bibliothek variants keep their earlier y and z scales.
void sSteuerung::JoystickKalibrieren()
{
    Plattform::JoystickGrenzen g;
    // A failed read counts every limit as 0.
    if (!Plattform::joystick().grenzen(0, g))
        g = Plattform::JoystickGrenzen{};
    minimum_ = {double(g.xMin), double(g.yMin), double(g.zMin)};
    maximum_ = {double(g.xMax), double(g.yMax), double(g.zMax)};
    mitte_ = {minimum_.x + (maximum_.x - minimum_.x) / 2, minimum_.y + (maximum_.y - minimum_.y) / 2,
              minimum_.z + (maximum_.z - minimum_.z) / 2};
    // A zero range leaves that scale as it was.
    auto maßstab = [](double& ziel, double spanne, double zähler) {
        if (spanne != 0)
            ziel = zähler / spanne;
    };
    maßstab(joystickMaßstab_.x, maximum_.x - minimum_.x, 2);
    if (edition_ == Edition::Werkbank || variante_ == 1) {
        maßstab(joystickMaßstab_.y, maximum_.y - minimum_.y, 2);
        if (edition_ == Edition::Werkbank)
            maßstab(joystickMaßstab_.z, maximum_.z - minimum_.z, 2);
    } else if (variante_ == 2) {
        maßstab(joystickMaßstab_.y, std::abs(maximum_.y - minimum_.y), 1);
        maßstab(joystickMaßstab_.z, std::abs(maximum_.z - minimum_.z), 1);
    }
}

// In mouse mode, y is negated so that up is positive, z is 0 and null_ is not subtracted. With a
// joystick, calibration runs again on each call. In variant 2, y and z act as two opposing inputs.
// With both ranges at 0 to 100, y = 100 and z = 0 gives 1, y = 0 and z = 100 gives -1, and y = z =
// 0 gives 0.
void sSteuerung::PositionBestimmen(bool mitKnöpfen)
{
    if (JoystickAnzahl() != anzahl_)
        BetriebsartEinstellen();
    if (anzahl_ == 0) {
        posX_ = (knüppel_.x() - mitte_.x) * mausMaßstabX_;
        posY_ = -(knüppel_.y() - mitte_.y) * mausMaßstabY_;
        posZ_ = 0;
    } else {
        JoystickKalibrieren();
        Plattform::JoystickStellung s;
        // A failed read leaves the axes at 0.
        if (!Plattform::joystick().stellung(0, s))
            s = Plattform::JoystickStellung{};
        const double x = s.x, y = s.y, z = s.z;
        const Achsen& m = mitte_;
        const Achsen& k = joystickMaßstab_;
        posX_ = (x - m.x) * k.x - null_.x;
        if (edition_ == Edition::Werkbank || variante_ == 1)
            posY_ = -(y - m.y) * k.y - null_.y;
        else if (variante_ == 2)
            posY_ = (y - maximum_.y + minimum_.y) * k.y - (z - maximum_.z + minimum_.z) * k.z - null_.y;
        else
            posY_ = 0;
        posZ_ = edition_ == Edition::Werkbank ? -(z - m.z) * k.z - null_.z : 0;
    }
    if (mitKnöpfen)
        KnöpfeAbfragen();
    // A reading that is no number counts as no deflection.
    if (!std::isfinite(posX_) || !std::isfinite(posY_) || !std::isfinite(posZ_))
        posX_ = posY_ = posZ_ = 0;
}

void sSteuerung::KnöpfeAbfragen()
{
    Plattform::JoystickStellung s;
    if (!Plattform::joystick().stellung(0, s))
        s = Plattform::JoystickStellung{};
    KnöpfePrüfen(s);
}

// Fires only when the buttons go from none to some. A sequence of 0, 1, 3, 0, 2 calls
// JoystickButton with 1 and then with 2.
void sSteuerung::KnöpfePrüfen(const Plattform::JoystickStellung& s)
{
    long b = static_cast<long>(s.knöpfe);
    if (b != 0 && letzteKnöpfe_ == 0)
        JoystickButton(b);
    letzteKnöpfe_ = b;
}

// Each call takes a new reading and also checks the buttons.
double sSteuerung::PosX()
{
    PositionBestimmen(true);
    return posX_;
}

double sSteuerung::PosY()
{
    PositionBestimmen(true);
    return posY_;
}

double sSteuerung::posZ()
{
    PositionBestimmen(true);
    return posZ_;
}

// The position as computed at this moment, with the current null_ already subtracted, becomes the
// new zero. Bibliothek takes it through PosX and PosY, which also check the buttons, and keeps
// null_.z unchanged.
void sSteuerung::NullStellungSetzen()
{
    if (edition_ == Edition::Bibliothek) {
        null_.x = PosX();
        null_.y = PosY();
        return;
    }
    PositionBestimmen(false);
    null_ = {posX_, posY_, posZ_};
}

// --- Mouse ---------------------------------------------------------------------------------------

void sSteuerung::MausPositionSetzen(QPointF p)
{
    // The upper bound is raised to at least 0, so std::clamp never gets an upper bound below its
    // lower bound.
    knüppel_ = QPointF(std::clamp(p.x(), 0.0, std::max(maximum_.x, 0.0)),
                       std::clamp(p.y(), 0.0, std::max(maximum_.y, 0.0)));
    KnüppelZeichnen();
}

void sSteuerung::MausZurücksetzen()
{
    knüppel_ = QPointF(mitte_.x, mitte_.y);
    KnüppelZeichnen();
}

// A hidden arrow gives an empty rectangle, and a visible one gives its geometry in twips.
QRectF sSteuerung::pfeilRechteck(int i) const
{
    if (!pfeilSichtbar_[static_cast<std::size_t>(i)])
        return {};
    const QRect g = pfeile_[static_cast<std::size_t>(i)]->geometry();
    return QRectF(twips(g.x()), twips(g.y()), twips(g.width()), twips(g.height()));
}

// An arrow appears once the knob has moved K/2 + N/2, which equals K, from the centre. With W = H
// = 1600 and K = 160, a knob at x = 1200 gives dx = 400. The right arrow then runs from 880 with
// width 240 and ends at 1120, which is the knob's left edge. The horizontal arrow is index 1 and
// the vertical arrow is index 0, and both are shown only in mouse mode.
void sSteuerung::KnüppelZeichnen()
{
    const double W = twips(width()), H = twips(height());
    const double K = knüppelGröße_, N = knüppelGröße_;
    const double cx = W / 2, cy = H / 2, mx = knüppel_.x(), my = knüppel_.y();
    auto setzen = [this](int i, const char* richtung, int nummer, double l, double o, double b, double h) {
        sPfeil& p = *pfeile_[static_cast<std::size_t>(i)];
        if (edition_ == Edition::Werkbank)
            p.setAusrichtung(QString::fromUtf8(richtung));
        else
            p.eigenschaftSetzen(QStringLiteral("Ausrichtung"), nummer);
        p.setGeometry(Plattform::pixelAusTwips(l), Plattform::pixelAusTwips(o), Plattform::pixelAusTwips(b),
                      Plattform::pixelAusTwips(h));
        pfeilSichtbar_[static_cast<std::size_t>(i)] = true;
    };
    pfeilSichtbar_ = {false, false};
    // Compared in single precision, as the figures keep their places.
    const float dx = static_cast<float>(mx - cx), dy = static_cast<float>(my - cy);
    const float R = static_cast<float>(K / 2 + N / 2);
    const double oben1 = H / 2 - K / 2, links0 = W / 2 - K / 2;
    if (dx >= R)
        setzen(1, "Rechts", 0, cx + N / 2, oben1, mx - cx - N / 2 - K / 2, K);
    else if (dx <= -R)
        setzen(1, "Links", 1, mx + K / 2, oben1, cx - mx - N / 2 - K / 2, K);
    if (dy >= R)
        setzen(0, "Unten", 3, links0, cy + N / 2, K, my - cy - N / 2 - K / 2);
    else if (dy <= -R)
        setzen(0, "Oben", 2, links0, my + K / 2, K, cy - my - N / 2 - K / 2);
    for (std::size_t i = 0; i < pfeile_.size(); ++i)
        pfeile_[i]->setVisible(anzahl_ == 0 && pfeilSichtbar_[i]);
    update();
}

// With exactly one joystick, a press also takes the current position as the zero. Event positions
// are converted from pixels to twips.
void sSteuerung::mousePressEvent(QMouseEvent* e)
{
    MausAktion();
    if (anzahl_ == 1)
        NullStellungSetzen();
    MausPositionSetzen(e->position() * Plattform::TwipsProPixel);
}

// A move with a button pressed drags the knob, and a move without one puts it back at the centre.
void sSteuerung::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() != Qt::NoButton)
        MausPositionSetzen(e->position() * Plattform::TwipsProPixel);
    else
        MausZurücksetzen();
}

void sSteuerung::mouseReleaseEvent(QMouseEvent*) { MausZurücksetzen(); }

// --- Drawing -------------------------------------------------------------------------------------

void sSteuerung::FarbschemaAktualisieren()
{
    // The arrows receive each colour as decimal text of red + 256·green + 65536·blue; for example,
    // (255, 128, 0) becomes "33023".
    const auto wert = [this](const char* text) {
        const QColor c = farbe(QString::fromUtf8(text));
        return QString::number(long(c.red()) + 256L * c.green() + 65536L * c.blue());
    };
    for (auto& p : pfeile_) {
        p->setFarbeHintergrund(wert("cc-anzeige2"));
        p->setFarbeFüllung(wert("cc-anzeige1"));
    }
    update();
}

// Mouse mode draws a frame inset by half a pixel, a cross from 1/8 to 7/8 of the size, the green
// centre square and the knob. Joystick mode draws a symbol of five figures placed at fractions of
// the size. The first figure is the base, drawn with corners a quarter of its height.
void sSteuerung::zeichnen(Plattform::Zeichenfläche& f) const
{
    f.setMaßstab(Plattform::Zeichenfläche::Maßstab::Twips);
    const double W = f.skalenBreite(), H = f.skalenHöhe();
    if (anzahl_ == 0) {
        const double rand = Plattform::TwipsProPixel / 2.0;
        f.setStift(farbe(QStringLiteral("cc-rahmen1")), 1);
        f.setFüllung(farbe(QStringLiteral("cc-anzeige2")));
        f.rechteck(QRectF(QPointF(rand, rand), QPointF(W - rand, H - rand)));
        f.setStift(Qt::black, 1);
        f.linie(QPointF(W / 2, 0.125 * H), QPointF(W / 2, 0.875 * H));
        f.linie(QPointF(0.125 * W, H / 2), QPointF(0.875 * W, H / 2));
        const double K = knüppelGröße_;
        f.setFüllung(QColor(0, 128, 0));
        f.rechteck(QRectF(W / 2 - K / 2, H / 2 - K / 2, K, K));
        f.setStift(Qt::black, 1);
        f.setFüllung(farbe(QStringLiteral("cc-rahmen1")));
        f.ellipse(QRectF(knüppel_.x() - K / 2, knüppel_.y() - K / 2, K, K));
        return;
    }
    struct Figur {
        double links, breite, oben, höhe;
        QColor füllung;
        bool rund;
    };
    const std::array<Figur, 5> figuren{{{0.23, 0.54, 0.64, 0.22, QColor(64, 64, 64), false},
                                        {0.46, 0.08, 0.25, 0.5, QColor(192, 192, 192), false},
                                        {0.37, 0.26, 0.15, 0.2, QColor(192, 0, 0), true},
                                        {0.3, 0.1, 0.6, 0.04, QColor(192, 0, 0), false},
                                        {0.6, 0.1, 0.6, 0.04, QColor(192, 0, 0), false}}};
    f.setStift(Qt::black, 1);
    for (std::size_t i = 0; i < figuren.size(); ++i) {
        const Figur& g = figuren[i];
        const QRectF r(g.links * W, g.oben * H, g.breite * W, g.höhe * H);
        f.setFüllung(g.füllung);
        if (g.rund)
            f.ellipse(r);
        else if (i == 0)
            f.abgerundetesRechteck(r, r.height() / 4, r.height() / 4);
        else
            f.rechteck(r);
    }
}

void sSteuerung::paintEvent(QPaintEvent*)
{
    Plattform::MalerZeichenfläche f(*this);
    zeichnen(f);
}

// After each resize the mode, limits, knob size and arrows are recomputed.
void sSteuerung::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    BetriebsartEinstellen();
}

// --- Binding and access by name ------------------------------------------------------------------

void sSteuerung::ZeitschrittAusführen()
{
    if (edition_ != Edition::Werkbank)
        return;
    auto& d = Elementdienste::dienste;
    const double x = PosX();
    d.ObjektWertZuweisen(bezugX_, x);
    const double y = PosY();
    d.ObjektWertZuweisen(bezugY_, y);
    const double z = posZ();
    d.ObjektWertZuweisen(bezugZ_, z);
}

// The three bindings are resolved only in Werkbank.
void sSteuerung::LeistenBestücken()
{
    if (edition_ != Edition::Werkbank)
        return;
    for (Bezug* b : {&bezugX_, &bezugY_, &bezugZ_})
        Elementdienste::bezugAuflösen(*b);
}

// The positions are read-only, and writing to them is ignored. Reading goes through const_cast
// because each Pos call updates the stored position. Only Bibliothek offers Variante, which can be
// both read and written.
std::span<const Eigenschaft> sSteuerung::eigeneEigenschaften() const
{
    using S = sSteuerung;
    auto lesen = [](double (S::*m)()) {
        return [m](const Element& e) { return QVariant((const_cast<S&>(static_cast<const S&>(e)).*m)()); };
    };
    auto ignorieren = [](Element&, const QVariant&) {};
    static const std::array<Eigenschaft, 3> werkbank{
        Eigenschaft{QStringLiteral("PosX"), lesen(&S::PosX), ignorieren},
        Eigenschaft{QStringLiteral("PosY"), lesen(&S::PosY), ignorieren},
        Eigenschaft{QStringLiteral("posZ"), lesen(&S::posZ), ignorieren},
    };
    static const std::array<Eigenschaft, 3> bibliothek{
        Eigenschaft{QStringLiteral("PosX"), lesen(&S::PosX), ignorieren},
        Eigenschaft{QStringLiteral("PosY"), lesen(&S::PosY), ignorieren},
        zugriffEigenschaft("Variante", &S::Variante, &S::setVariante),
    };
    if (edition_ == Edition::Bibliothek)
        return bibliothek;
    return werkbank;
}

// The array is built once and shared by every instance. It holds the first method of the X, Y and
// Z pairs, then the second ones, then NullStellungSetzen at index 6, which is the only method
// Bibliothek receives.
std::span<const Methode> sSteuerung::eigeneMethoden() const
{
    using S = sSteuerung;
    static const std::array<Methode, 7> werkbank = [] {
        const auto x = bezugsMethoden<S>("BezugXZuweisen", "BezugXAbfragen", &S::bezugX_);
        const auto y = bezugsMethoden<S>("BezugYZuweisen", "BezugYAbfragen", &S::bezugY_);
        const auto z = bezugsMethoden<S>("BezugZZuweisen", "BezugZAbfragen", &S::bezugZ_);
        return std::array<Methode, 7>{
            x[0], y[0], z[0], x[1], y[1], z[1],
            Methode{QStringLiteral("NullStellungSetzen"), [](Element& e, const QVariantList&) {
                        static_cast<S&>(e).NullStellungSetzen();
                        return QVariant();
                    }}};
    }();
    if (edition_ == Edition::Bibliothek)
        return std::span<const Methode>(werkbank).subspan(6);
    return werkbank;
}

} // namespace Applikation
