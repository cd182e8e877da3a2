/*
 * Draws a push button in twips: a white outer frame, an inner frame in the background colour, the
 * caption, and a picture centred in its own pixel size. Aktualisieren resolves the three colour
 * names, chooses the border colours by pressed state, enforces the minimum size and loads the
 * picture once per path. Press and release swap the border colours. While repeat is on, a
 * Taktgeber calls uhrTick every 150 ms. The Werkbank copy writes Wert into its bound quantity and
 * calls Klick on release and on repeat ticks; the library copy calls Klick on press and on repeat
 * ticks.
 */
#include "elements/sSchalter.h"

#include "platform/MalerZeichenflaeche.h"
#include "platform/Schriften.h"
#include "platform/Twips.h"
#include "stores/mDefinitionen.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <array>

namespace Applikation {

namespace {
constexpr int UhrIntervallMs = 150;
constexpr double MindestTwips = 150.0;

} // namespace

sSchalter::sSchalter(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle)
    : QWidget(eltern), edition_(edition), farbQuelle_(farbQuelle), uhr_(std::make_unique<Plattform::QtTaktgeber>())
{
    // Click focus lets focusOutEvent cancel a press when focus moves away.
    setFocusPolicy(Qt::ClickFocus);
    // Never smaller than 150 twips in either direction.
    setMinimumSize(Plattform::pixelAusTwips(MindestTwips), Plattform::pixelAusTwips(MindestTwips));
    // The lambda captures this and is connected to the clock the switch owns.
    uhr_->Tick.verbinden([this] { uhrTick(); });
    resize(Plattform::pixelAusTwips(1680), Plattform::pixelAusTwips(855));
    // Resolves the colours and border state before the first paint.
    Aktualisieren();
}

sSchalter::~sSchalter() = default;

void sSchalter::setTaktgeber(std::unique_ptr<Plattform::Taktgeber> uhr)
{
    // A null clock is ignored, so uhr_ is never null.
    if (!uhr)
        return;
    // The old clock is destroyed on assignment, and the new one gets its own connection to
    // uhrTick.
    uhr_ = std::move(uhr);
    uhr_->Tick.verbinden([this] { uhrTick(); });
}

QFont sSchalter::schrift() const
{
    // Non-positive sizes fall back to 8 points in the Werkbank and 7 in the library.
    QFont f = edition_ == Edition::Werkbank
        ? Plattform::schrift(mDefinitionen::SchriftName, mDefinitionen::SchriftGröße > 0 ? mDefinitionen::SchriftGröße : 8)
        : Plattform::schrift(schriftart_, schriftgröße_ > 0 ? schriftgröße_ : 7);
    f.setBold(fett_);
    return f;
}

double sSchalter::TextBreite() const
{
    // The caption width, converted from pixels to twips.
    return QFontMetricsF(schrift()).horizontalAdvance(beschriftung_) * Plattform::TwipsProPixel;
}

double sSchalter::minimaleHöhe() const
{
    // The caption takes the program font first (schrift() reads it each time).
    return QFontMetricsF(schrift()).height() * Plattform::TwipsProPixel + 80.0;
}

void sSchalter::FarbschemaAktualisieren()
{
    // A scheme change resets all three colour names to the scheme's names, replacing any custom
    // colours.
    farbeHintergrund_ = QStringLiteral("cc-schalter");
    farbeRahmenInnen_ = QStringLiteral("cc-rahmen2");
    farbeRahmenAußen_ = QStringLiteral("cc-rahmen1");
    Aktualisieren();
}

void sSchalter::LeistenBestücken()
{
    Elementdienste::bezugAuflösen(bezug_);
}

std::span<const Eigenschaft> sSchalter::eigeneEigenschaften() const
{
    using S = sSchalter;
    static const std::array<Eigenschaft, 8> werkbank{
        zugriffEigenschaft("Beschriftung", &S::Beschriftung, &S::setBeschriftung),
        zugriffEigenschaft("Fett", &S::Fett, &S::setFett),
        zugriffEigenschaft("Symbol", &S::Symbol, &S::setSymbol),
        zugriffEigenschaft("FarbeHintergrund", &S::FarbeHintergrund, &S::setFarbeHintergrund),
        zugriffEigenschaft("FarbeRahmenInnen", &S::FarbeRahmenInnen, &S::setFarbeRahmenInnen),
        zugriffEigenschaft("FarbeRahmenAußen", &S::FarbeRahmenAußen, &S::setFarbeRahmenAußen),
        zugriffEigenschaft("Wiederholung", &S::Wiederholung, &S::setWiederholung),
        feldEigenschaft("Wert", &S::Wert),
    };
    static const std::array<Eigenschaft, 9> bibliothek{
        zugriffEigenschaft("Wiederholung", &S::Wiederholung, &S::setWiederholung),
        zugriffEigenschaft("Beschriftung", &S::Beschriftung, &S::setBeschriftung),
        zugriffEigenschaft("Schriftgröße", &S::Schriftgröße, &S::setSchriftgröße),
        zugriffEigenschaft("Fett", &S::Fett, &S::setFett),
        zugriffEigenschaft("Schriftart", &S::Schriftart, &S::setSchriftart),
        zugriffEigenschaft("Symbol", &S::Symbol, &S::setSymbol),
        zugriffEigenschaft("FarbeHintergrund", &S::FarbeHintergrund, &S::setFarbeHintergrund),
        zugriffEigenschaft("FarbeRahmenInnen", &S::FarbeRahmenInnen, &S::setFarbeRahmenInnen),
        zugriffEigenschaft("FarbeRahmenAußen", &S::FarbeRahmenAußen, &S::setFarbeRahmenAußen),
    };
    if (edition_ == Edition::Bibliothek)
        return bibliothek;
    return werkbank;
}

Bezug* sSchalter::hauptBezug() { return edition_ == Edition::Werkbank ? &bezug_ : nullptr; }

std::optional<double> sSchalter::MinimaleHöhe()
{
    // Only the Werkbank copy reports a minimum height.
    if (edition_ != Edition::Werkbank)
        return std::nullopt;
    return minimaleHöhe();
}

void sSchalter::Aktualisieren()
{
    // resize below can send resizeEvent, which calls Aktualisieren again; this flag stops that
    // recursion.
    if (imAktualisieren_)
        return;
    imAktualisieren_ = true;
    farbwertRahmenAußen_ = Elementdienste::farbe(farbeRahmenAußen_, farbQuelle_);
    farbwertRahmenInnen_ = Elementdienste::farbe(farbeRahmenInnen_, farbQuelle_);
    farbwertHintergrund_ = Elementdienste::farbe(farbeHintergrund_, farbQuelle_);
    // A pressed switch shifts the colours inward: the inner colour on the outer frame and the
    // background on the inner frame, as in RahmenGedrückt.
    if (!gedrückt_) {
        randAußen_ = farbwertRahmenAußen_;
        randInnen_ = farbwertRahmenInnen_;
    } else {
        randAußen_ = farbwertRahmenInnen_;
        randInnen_ = farbwertHintergrund_;
    }
    // Too small a switch grows to 150 twips, first in height, then in width.
    const int mindest = Plattform::pixelAusTwips(MindestTwips);
    if (height() < mindest)
        resize(width(), mindest);
    if (width() < mindest)
        resize(mindest, height());
    // A picture that cannot be loaded leaves the previous one.
    if (!symbol_.isEmpty() && symbol_ != bildPfad_) {
        QImage neu(symbol_);
        if (!neu.isNull())
            bild_ = neu;
        bildPfad_ = symbol_;
    }
    imAktualisieren_ = false;
    update();
}

QRectF sSchalter::symbolRechteckPixel() const
{
    // No path, or no loaded image, means no picture area.
    if (symbol_.isEmpty() || bild_.isNull())
        return {};
    return QRectF((width() - bild_.width()) / 2.0, (height() - bild_.height()) / 2.0, bild_.width(),
                  bild_.height());
}

void sSchalter::zeichnen(Plattform::Zeichenfläche& f) const
{
    f.setMaßstab(Plattform::Zeichenfläche::Maßstab::Twips);
    const double W = f.skalenBreite();
    const double H = f.skalenHöhe();
    // The 2-pixel borders lie inside their rectangles.
    const double rand = Plattform::TwipsProPixel;
    f.setStift(randAußen_, 2);
    f.setFüllung(Qt::white);
    f.rechteck(QRectF(10 + rand, 10 + rand, W - 20 - 2 * rand, H - 20 - 2 * rand));
    f.setStift(randInnen_, 2);
    f.setFüllung(farbwertHintergrund_);
    f.rechteck(QRectF(40 + rand, 40 + rand, W - 80 - 2 * rand, H - 80 - 2 * rand));
    const QFont s = schrift();
    f.setSchrift(s.family(), s.pointSizeF(), s.bold());
    f.setTextfarbe(Qt::black);
    // A cut caption stays inside the inner frame.
    f.beschriftung(QRectF(0, 0, W, H), beschriftung_, 40 + 3 * rand);
    const QRectF bild = symbolRechteckPixel();
    // This only blanks the picture area in the background colour; paintEvent then draws the image
    // itself in pixels.
    if (!bild.isEmpty()) {
        f.keinStift();
        f.setFüllung(farbwertHintergrund_);
        const double t = Plattform::TwipsProPixel;
        f.rechteck(QRectF(bild.x() * t, bild.y() * t, bild.width() * t, bild.height() * t));
    }
}

void sSchalter::paintEvent(QPaintEvent*)
{
    Plattform::MalerZeichenfläche f(*this);
    zeichnen(f);
    const QRectF bild = symbolRechteckPixel();
    if (!bild.isEmpty())
        f.maler().drawImage(bild.topLeft(), bild_);
}

void sSchalter::RahmenGedrückt()
{
    randAußen_ = farbwertRahmenInnen_;
    randInnen_ = farbwertHintergrund_;
    update();
}

void sSchalter::RahmenLosgelassen()
{
    randAußen_ = farbwertRahmenAußen_;
    randInnen_ = farbwertRahmenInnen_;
    update();
}

void sSchalter::WertSchreiben()
{
    // Only a Werkbank switch with a quantity name writes a value.
    if (edition_ != Edition::Werkbank || bezug_.GrößenName.isEmpty())
        return;
    Elementdienste::dienste.ObjektWertZuweisen(bezug_, Wert);
    Elementdienste::dienste.AnzeigeAktualisierenImStillstand();
}

void sSchalter::mousePressEvent(QMouseEvent* e)
{
    // The picture takes no part in the mouse handling.
    if (symbolRechteckPixel().contains(e->position()))
        return;
    gedrückt_ = true;
    RahmenGedrückt();
    // The tick count restarts with each press, so the repeat delay starts over.
    takte_ = 0;
    if (edition_ == Edition::Bibliothek)
        Klick();
    if (wiederholung_)
        uhr_->starten(UhrIntervallMs);
}

void sSchalter::mouseReleaseEvent(QMouseEvent*)
{
    if (!gedrückt_)
        return;
    // The release position is not checked; a release anywhere completes the click.
    if (edition_ == Edition::Werkbank) {
        WertSchreiben();
        Klick();
    }
    gedrückt_ = false;
    RahmenLosgelassen();
    // The clock is stopped even when repeat is off; stopping it is harmless then.
    uhr_->anhalten();
}

void sSchalter::uhrTick()
{
    ++takte_;
    // At 150 ms a tick, the Werkbank repeats from the 7th tick (about 1050 ms) and the library
    // from the 5th (about 750 ms). After that the action repeats on every tick. In the library,
    // WertSchreiben does nothing.
    const int schwelle = edition_ == Edition::Werkbank ? 6 : 4;
    if (takte_ > schwelle) {
        WertSchreiben();
        Klick();
    }
}

void sSchalter::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    // Losing focus cancels a press without writing or calling Klick.
    gedrückt_ = false;
    RahmenLosgelassen();
    uhr_->anhalten();
    repaint();
}

void sSchalter::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A new size is checked against the minimum again.
    Aktualisieren();
}

void sSchalter::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Aktualisieren();
}

} // namespace Applikation
