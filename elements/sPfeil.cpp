/*
 * Draws a seven-cornered arrow onto an off-screen QImage, which paintEvent copies onto the widget
 * unscaled. Each setter stores its value and calls Zeichnen. Zeichnen takes a snapshot of every
 * drawing input through stand(). While the widget is hidden, a snapshot with a direction is only
 * kept in offen_ and the image is dropped; offenesZeichnen makes it later, from paintEvent, bild()
 * or a directionless Zeichnen. zeichnen resizes the image, clears it, fills the polygon from ecken
 * and draws the label. gezeichnet_ keeps the snapshot that last rebuilt the whole image, so
 * hideEvent can free the image and redraw it later.
 */
#include "elements/sPfeil.h"

#include "platform/MalerZeichenflaeche.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"
#include "stores/mDefinitionen.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <cmath>

namespace Applikation {

namespace {
// A bound thickness far beyond the element draws the same picture as this one (the head's
// sides run within a fraction of a pixel of each other); larger values would only strain the
// painter with huge coordinates.
constexpr double GrößteBreite = 1e4;
} // namespace

// The default background name depends on the edition. Both colours are resolved here, once, from
// their names; the fill name still holds its member default at this point.
sPfeil::sPfeil(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle)
    : QWidget(eltern), edition_(edition), farbQuelle_(farbQuelle),
      farbeHintergrund_(edition == Edition::Werkbank ? QStringLiteral("cc-hintergrund") : QStringLiteral("cc-anzeige2"))
{
    füllung_ = Elementdienste::farbe(farbeFüllung_, farbQuelle_);
    hintergrund_ = Elementdienste::farbe(farbeHintergrund_, farbQuelle_);
    resize(Plattform::pixelAusTwips(3615), Plattform::pixelAusTwips(2775));
}

void sPfeil::setFarbeFüllung(const QString& v)
{
    farbeFüllung_ = v;
    füllung_ = Elementdienste::farbe(v, farbQuelle_);
    Zeichnen();
}

void sPfeil::setFarbeHintergrund(const QString& v)
{
    farbeHintergrund_ = v;
    hintergrund_ = Elementdienste::farbe(v, farbQuelle_);
    Zeichnen();
}

void sPfeil::setBreite(double v)
{
    // Negative values are mirrored and capped at 1. For example, -0.4 becomes 0.4 and 3 becomes 1.
    // Minus infinity becomes 1 and NaN becomes 0.
    breite_ = std::isnan(v) ? 0.0 : std::min(std::abs(v), 1.0);
    Zeichnen();
}

sPfeil::Richtung sPfeil::richtung() const
{
    // The library's numbers 0 to 3 follow the enumerator order Rechts, Links, Oben, Unten. Any
    // other number gives Keine.
    if (edition_ == Edition::Bibliothek)
        return ausrichtungNummer_ >= 0 && ausrichtungNummer_ <= 3 ? static_cast<Richtung>(ausrichtungNummer_) : Keine;
    // The names are listed in enumerator order, so the index of a match is the Richtung. The
    // comparison is exact and case-sensitive.
    static const std::array<QString, 4> namen{QStringLiteral("Rechts"), QStringLiteral("Links"),
                                              QStringLiteral("Oben"), QStringLiteral("Unten")};
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (ausrichtung_ == namen[i])
            return static_cast<Richtung>(i);
    return Keine;
}

bool sPfeil::festeForm() const
{
    // The Werkbank counts as fixed only when the value is exactly 1; 0, 2 and -1 all select the
    // value shape.
    return edition_ == Edition::Bibliothek ? breitenanpassungWahr_ : breitenanpassung_ == 1;
}

// In both shapes the shaft comes first along one side, then the head with its tip third from the
// end, then the shaft's other side.
std::optional<std::array<QPointF, 7>> sPfeil::ecken(Richtung r, bool fest, double breite, double W, double H)
{
    using P = QPointF;
    // In the fixed shape, the head is as long as the cross-extent (H for a horizontal arrow) and
    // the shaft runs from 5/16 to 11/16 of it. For example, with W=240 and H=180 pointing right,
    // the shaft spans x 0–60 and y 56.25–123.75, and the tip is at (240, 90).
    if (fest) {
        switch (r) {
        case Rechts:
            return std::array<P, 7>{P(0, 5 * H / 16), P(W - H, 5 * H / 16), P(W - H, 0), P(W, H / 2),
                                    P(W - H, H), P(W - H, 11 * H / 16), P(0, 11 * H / 16)};
        case Links:
            return std::array<P, 7>{P(W, 5 * H / 16), P(H, 5 * H / 16), P(H, 0), P(0, H / 2), P(H, H),
                                    P(H, 11 * H / 16), P(W, 11 * H / 16)};
        case Oben:
            return std::array<P, 7>{P(5 * W / 16, H), P(5 * W / 16, W), P(0, W), P(W / 2, 0), P(W, W),
                                    P(11 * W / 16, W), P(11 * W / 16, H)};
        case Unten:
            return std::array<P, 7>{P(5 * W / 16, 0), P(5 * W / 16, H - W), P(0, H - W), P(W / 2, H),
                                    P(W, H - W), P(11 * W / 16, H - W), P(11 * W / 16, 0)};
        case Keine:
            return std::nullopt;
        }
        // Reached only for a value outside the enumerators.
        return std::nullopt;
    }
    const bool waagerecht = r == Rechts || r == Links;
    // B is the head's thickness as a share of the cross-extent, and o centres it. For example,
    // with H=180 and breite 0.5, B is 90 and o is 45. The head then spans y 45–135, and the shaft
    // spans y 61.875–118.125.
    const double B = (waagerecht ? H : W) * breite;
    const double o = (waagerecht ? H : W) * (1 - breite) / 2;
    switch (r) {
    case Rechts:
        // The head of a right arrow starts at 9/16 of the width and that of a left arrow at 7/16,
        // so the head always takes 7/16 of the length.
        return std::array<P, 7>{P(0, o + 3 * B / 16), P(9 * W / 16, o + 3 * B / 16), P(9 * W / 16, o), P(W, H / 2),
                                P(9 * W / 16, o + B), P(9 * W / 16, o + 13 * B / 16), P(0, o + 13 * B / 16)};
    case Links:
        return std::array<P, 7>{P(W, o + 3 * B / 16), P(7 * W / 16, o + 3 * B / 16), P(7 * W / 16, o), P(0, H / 2),
                                P(7 * W / 16, o + B), P(7 * W / 16, o + 13 * B / 16), P(W, o + 13 * B / 16)};
    case Oben:
        return std::array<P, 7>{P(o + 3 * B / 16, H), P(o + 3 * B / 16, 7 * H / 16), P(o, 7 * H / 16), P(W / 2, 0),
                                P(o + B, 7 * H / 16), P(o + 13 * B / 16, 7 * H / 16), P(o + 13 * B / 16, H)};
    case Unten:
        return std::array<P, 7>{P(o + 3 * B / 16, 0), P(o + 3 * B / 16, 9 * H / 16), P(o, 9 * H / 16), P(W / 2, H),
                                P(o + B, 9 * H / 16), P(o + 13 * B / 16, 9 * H / 16), P(o + 13 * B / 16, 0)};
    case Keine:
        return std::nullopt;
    }
    return std::nullopt;
}

sPfeil::Zeichenstand sPfeil::stand() const
{
    const bool bibliothek = edition_ == Edition::Bibliothek;
    Zeichenstand z;
    z.richtung = richtung();
    z.fest = festeForm();
    z.breite = breite_;
    z.größe = size();
    z.füllung = füllung_;
    z.hintergrund = hintergrund_;
    // The outline colour is read from the application palette when the snapshot is taken, so a
    // palette change shows only after the next Zeichnen.
    z.vorder = QGuiApplication::palette().color(QPalette::WindowText);
    z.beschriftung = beschriftung_;
    // The Werkbank uses the program-wide font; the library uses the arrow's own font fields.
    z.schrift = bibliothek ? schriftart_ : mDefinitionen::SchriftName;
    z.punkte = bibliothek ? schriftgröße_ : mDefinitionen::SchriftGröße;
    return z;
}

void sPfeil::zeichnen(const Zeichenstand& z)
{
    // A zero or negative size still gets a 1×1 image, so the image is never null after a drawing.
    const QSize größe = z.größe.expandedTo(QSize(1, 1));
    if (bild_.size() != größe) {
        // The picture keeps what it showed where it still reaches.
        QImage neu(größe, QImage::Format_RGB32);
        // Areas the old image does not cover start in the background colour.
        neu.fill(z.hintergrund);
        if (!bild_.isNull()) {
            QPainter p(&neu);
            p.drawImage(0, 0, bild_);
        }
        bild_ = neu;
    }
    // W and H come from the unexpanded size, so the corners follow the real element size even when
    // the image was padded to 1×1.
    const double W = z.größe.width(), H = z.größe.height();
    {
        Plattform::MalerZeichenfläche f(bild_);
        f.setMaßstab(Plattform::Zeichenfläche::Maßstab::Pixel);
        double b = z.breite;
        // A value that is no number has no thickness to show: the picture is cleared.
        const bool zahl = std::isfinite(b) || z.fest;
        // NaN and infinity both become 0. Large finite values are capped; for example, 5e7 becomes
        // 1e4.
        b = std::clamp(std::isfinite(b) ? b : 0.0, -GrößteBreite, GrößteBreite);
        // Only a drawing with a direction clears the image. With Keine, the old picture stays and
        // the label is written over it.
        if (const auto e = ecken(z.richtung, z.fest, b, W, H)) {
            f.löschen(z.hintergrund);
            if (zahl) {
                std::array<QPointF, 7> punkte;
                for (std::size_t i = 0; i < punkte.size(); ++i)
                    punkte[i] = QPointF(Plattform::CInt((*e)[i].x()), Plattform::CInt((*e)[i].y()));
                f.setStift(z.vorder, 1);
                f.setFüllung(z.füllung);
                f.polygon(punkte);
            }
        }
        if (!z.beschriftung.isEmpty()) {
            // A font step that fails is skipped.
            if (z.punkte > 0)
                f.setSchrift(z.schrift, z.punkte);
            f.setTextfarbe(z.vorder);
            f.beschriftung(QRectF(0, 0, W, H), z.beschriftung);
        }
    }
    // A drawing with a direction clears the whole picture, so it alone tells what the picture shows.
    if (z.richtung != Keine)
        gezeichnet_ = z;
    else
        gezeichnet_.reset();
}

void sPfeil::Zeichnen()
{
    // The snapshot is taken before visibility is checked, so the pending drawing holds the state
    // at the time of the request.
    const Zeichenstand z = stand();
    // A hidden arrow holds no picture of its size: a drawing with a direction clears the whole
    // picture, so it is only noted and made when the arrow is shown or painted. One without a
    // direction keeps what the picture showed, so what is noted is drawn first.
    if (!isVisible() && z.richtung != Keine) {
        // A newer request replaces an older pending one; only the latest is kept.
        offen_ = z;
        bild_ = QImage();
        gezeichnet_.reset();
        return;
    }
    // A directionless drawing writes only its label, so a pending drawing must be made first to
    // give it its picture.
    if (z.richtung == Keine)
        offenesZeichnen();
    // A drawing with a direction clears the whole image, so any pending snapshot is discarded.
    offen_.reset();
    zeichnen(z);
    // update() only schedules paintEvent, which copies bild_.
    update();
}

void sPfeil::offenesZeichnen()
{
    if (!offen_)
        return;
    // The snapshot is copied before offen_ is reset, so drawing never reads a cleared optional.
    const Zeichenstand z = *offen_;
    offen_.reset();
    zeichnen(z);
}

const QImage& sPfeil::bild()
{
    // Callers reading the image while a drawing is pending get it made first, not an empty image.
    offenesZeichnen();
    return bild_;
}

void sPfeil::paintEvent(QPaintEvent*)
{
    offenesZeichnen();
    QPainter p(this);
    p.drawImage(0, 0, bild_);
}

void sPfeil::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A new size needs a new image, since the corners scale with W and H.
    Zeichnen();
}

void sPfeil::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A visible widget makes Zeichnen draw the current state at once, which also discards a
    // pending snapshot with a direction.
    Zeichnen();
}

void sPfeil::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    // A picture that one drawing made whole is given up and drawn again when needed.
    if (gezeichnet_ && !offen_) {
        offen_ = gezeichnet_;
        bild_ = QImage();
        gezeichnet_.reset();
    }
}

// --- Binding and access by name ------------------------------------------------------------------

Bezug* sPfeil::hauptBezug() { return edition_ == Edition::Werkbank ? &bezug_ : nullptr; }

void sPfeil::ZeitschrittAusführen()
{
    // Only the Werkbank copy is bound to the model.
    if (edition_ != Edition::Werkbank)
        return;
    auto& d = Elementdienste::dienste;
    // Taken unchanged, without the limiting of the property.
    if (bezug_.ObjektNummer >= 1 && bezug_.ObjektNummer <= d.AnzahlObjekte())
        breite_ = d.GrößenAbfrageN(bezug_.ObjektNummer, bezug_.GrößenNummer, bezug_.Teil);
    // The redraw happens even when the binding gives no object.
    Zeichnen();
}

void sPfeil::LeistenBestücken()
{
    if (edition_ != Edition::Werkbank)
        return;
    // Resolves the binding in the Werkbank copy only.
    Elementdienste::bezugAuflösen(bezug_);
}

std::span<const Eigenschaft> sPfeil::eigeneEigenschaften() const
{
    using S = sPfeil;
    // Each table is built once and shared by every arrow of that edition.
    static const std::array<Eigenschaft, 6> werkbank{
        zugriffEigenschaft("Ausrichtung", &S::Ausrichtung, &S::setAusrichtung),
        zugriffEigenschaft("FarbeFüllung", &S::FarbeFüllung, &S::setFarbeFüllung),
        zugriffEigenschaft("FarbeHintergrund", &S::FarbeHintergrund, &S::setFarbeHintergrund),
        zugriffEigenschaft("Beschriftung", &S::Beschriftung, &S::setBeschriftung),
        zugriffEigenschaft("Breitenanpassung", &S::Breitenanpassung, &S::setBreitenanpassung),
        zugriffEigenschaft("Breite", &S::Breite, &S::setBreite),
    };
    // The library table uses the same property names but maps them to the numeric direction and
    // the boolean shape, and adds the two font properties.
    static const std::array<Eigenschaft, 8> bibliothek{
        zugriffEigenschaft("Ausrichtung", &S::AusrichtungNummer, &S::setAusrichtungNummer),
        zugriffEigenschaft("FarbeFüllung", &S::FarbeFüllung, &S::setFarbeFüllung),
        zugriffEigenschaft("FarbeHintergrund", &S::FarbeHintergrund, &S::setFarbeHintergrund),
        zugriffEigenschaft("Beschriftung", &S::Beschriftung, &S::setBeschriftung),
        zugriffEigenschaft("Breitenanpassung", &S::BreitenanpassungWahr, &S::setBreitenanpassungWahr),
        zugriffEigenschaft("Breite", &S::Breite, &S::setBreite),
        zugriffEigenschaft("Schriftart", &S::Schriftart, &S::setSchriftart),
        zugriffEigenschaft("Schriftgröße", &S::Schriftgröße, &S::setSchriftgröße),
    };
    if (edition_ == Edition::Bibliothek)
        return bibliothek;
    return werkbank;
}

} // namespace Applikation
