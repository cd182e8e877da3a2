// Input element: the shown text, its layout in the field, colours and arrows, and drawing.
#include "elements/sEingabe.h"

#include "elements/Elementdienste.h"
#include "platform/Beschriftung.h"
#include "platform/MalerZeichenflaeche.h"
#include "platform/Schriften.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"
#include "stores/mDefinitionen.h"

#include <QFontMetricsF>

#include <optional>

namespace Applikation {

namespace {
// Sizes are kept in twips and converted only where the widget's pixel geometry is read or set.
int px(double twips) { return Plattform::pixelAusTwips(twips); }
double twips(int pixel) { return Plattform::twipsAusPixel(pixel); }
const QColor MarkierFarbe(192, 192, 192);
} // namespace

QFont sEingabe::schrift() const
{
    // A font size of zero or less falls back to 8.
    return Plattform::schrift(schriftart_, schriftgröße_ > 0 ? schriftgröße_ : 8);
}

QString sEingabe::präfix() const
{
    // With no title the shown text has no prefix at all, not even the ": ".
    return titel_.isEmpty() ? QString() : titel_ + QStringLiteral(": ");
}

QString sEingabe::leerlaufText(const QString& wertText) const
{
    // Non-number types show the stored text unchanged after the prefix.
    if (eingabeTyp_ != 0)
        return (präfix() + wertText.trimmed()).trimmed();
    const QString w = wertText.trimmed();
    // An empty number text counts as 0. Otherwise it is shown rounded to nachkommastellen_ places
    // with the unit after it. The outer trim drops the space when there is no unit.
    const double zahl = w.isEmpty() ? 0.0 : Plattform::CDbl(w);
    const QString zahlText = Plattform::CStr(Plattform::Round(zahl, nachkommastellen_));
    return (präfix() + (zahlText + u' ' + einheit_).trimmed()).trimmed();
}

void sEingabe::Anzeigen()
{
    // Term inputs do not count as edited here: they show their current term and have no caret.
    const bool editiert = bearbeitet() && eingabeTyp_ <= 2;
    int caretImText = -1; // index of "|" in the shown text
    if (eingabeTyp_ == 3) {
        anzeigeText_ = begriffe_.isEmpty() ? QString() : präfix() + aktuellerBegriff();
    } else if (editiert) {
        QString mitMarke = bearbeitungstext_;
        // A "|" is inserted to mark the caret, and the shown text is trimmed. Example: " 42 " with
        // the caret at 3 and title "Zeit" gives "Zeit: 42|". One leading space is trimmed, so
        // caretImText is 6+3-1=8, the index of "|".
        mitMarke.insert(std::clamp(schreibmarke_, 0, int(mitMarke.size())), u'|');
        const QString getrimmt = mitMarke.trimmed();
        int vorn = 0;
        while (vorn < mitMarke.size() && mitMarke[vorn].isSpace())
            ++vorn;
        caretImText = static_cast<int>(präfix().size()) + schreibmarke_ - vorn;
        anzeigeText_ = präfix() + getrimmt;
        if (eingabeTyp_ == 0)
            anzeigeText_ = (anzeigeText_ + u' ' + einheit_).trimmed();
    } else {
        anzeigeText_ = leerlaufText(wert_);
    }

    const QFont eigene = schrift();
    const QFontMetricsF maß(eigene);
    const double tw = maß.horizontalAdvance(anzeigeText_);
    // The arrows lie over the field's ends: the text shows between them.
    const double rand = vor_->isVisibleTo(this) ? vor_->width() : 0.0;
    const double raum = std::max(0.0, width() - 2.0 * rand);
    if (editiert && tw > raum) {
        // The text being edited is too wide: it starts at the left edge, moved left as far as
        // the caret needs to stay in sight.
        const double marke = maß.horizontalAdvance(anzeigeText_.left(std::max(0, caretImText + 1)));
        // Only the text up to and including the caret mark has to fit. Example: with 100 pixels of
        // room and 130 pixels up to the caret, the text starts 30 pixels left of the left arrow's
        // edge.
        const double links = rand - std::max(0.0, marke - raum);
        textRechteck_ = QRectF(links, (height() - maß.height()) / 2.0, tw, maß.height());
        zeichenText_ = anzeigeText_;
        zeichenSchrift_ = eigene;
    } else {
        const auto inSchrift = [&eigene](const Plattform::Beschriftungsschrift& s) {
            QFont f = eigene;
            f.setFamily(s.familie);
            f.setPointSizeF(s.punkte);
            return f;
        };
        // One measure per font tried, not per text.
        std::optional<QFontMetricsF> maßIn;
        Plattform::Beschriftungsschrift gemessen;
        const auto messen = [&](const Plattform::Beschriftungsschrift& s, const QString& t) {
            if (!maßIn || !(gemessen == s)) {
                maßIn.emplace(inSchrift(s));
                gemessen = s;
            }
            return maßIn->horizontalAdvance(t);
        };
        // When not editing, or when the text fits, the fitting in Beschriftung.h picks the text,
        // font and left edge. Measuring goes through the cached measure above.
        const Plattform::EingepassteBeschriftung e = Plattform::beschriftungEinpassen(
            anzeigeText_, rand, raum, {eigene.family(), eigene.pointSizeF()}, messen);
        zeichenSchrift_ = inSchrift(e.schrift);
        const double th = QFontMetricsF(zeichenSchrift_).height();
        textRechteck_ = QRectF(e.links, (height() - th) / 2.0, e.breite, th);
        zeichenText_ = e.text;
    }
    const double th = textRechteck_.height();

    markierKasten_ = QRectF();
    if (editiert && markiert_ && caretImText >= 0) {
        // Position in the shown text of character i of the edited text; the caret mark "|"
        // stands before the character at the caret.
        const int verschiebung = caretImText - schreibmarke_;
        auto stelle = [&](int i) { return i + verschiebung + (i >= schreibmarke_ ? 1 : 0); };
        const int a = std::min(markierungsAnfang_, markierungsEnde_);
        const int b = std::max(markierungsAnfang_, markierungsEnde_);
        if (b > a) {
            const double links = maß.horizontalAdvance(anzeigeText_.left(std::max(0, stelle(a))));
            const double rechts = maß.horizontalAdvance(anzeigeText_.left(std::max(0, stelle(b - 1) + 1)));
            markierKasten_ = QRectF(textRechteck_.left() + links, textRechteck_.top(), rechts - links, th);
        }
    }
    update();
}

void sEingabe::FarbenUndPfeile()
{
    // While editing the field is white, otherwise it takes the background colour.
    füllung_ = farbe(bearbeitet() ? QStringLiteral("Weiß") : farbeHintergrund_);
    rahmen_ = farbe(farbeRahmen_);
    const bool pfeile = eingabeTyp_ == 0 || eingabeTyp_ == 3;
    vor_->setVisible(pfeile);
    zurück_->setVisible(pfeile);
    update();
}

void sEingabe::Anordnen()
{
    // resize below leads to resizeEvent, which calls Anordnen again. The flag stops that nested
    // call.
    if (imAnordnen_)
        return;
    imAnordnen_ = true;
    double höhe = twips(height());
    // The workbench takes the arrow's own minimum height. The library uses a fixed minimum in
    // twips. The width never goes below 500 twips.
    const double mindestHöhe = edition_ == Edition::Werkbank ? vor_->minimaleHöhe() : 150.0;
    if (mindestHöhe > höhe)
        höhe = mindestHöhe;
    double breite = twips(width());
    if (breite < 500.0)
        breite = 500.0;
    // Resizing only when a size actually changes avoids needless resize events.
    if (px(höhe) != height() || px(breite) != width())
        resize(px(breite), px(höhe));
    // Each arrow button covers the full height at its end of the field.
    vor_->setGeometry(width() - vor_->width(), 0, vor_->width(), height());
    zurück_->setGeometry(0, 0, zurück_->width(), height());
    Anzeigen();
    imAnordnen_ = false;
}

void sEingabe::zeichnen(Plattform::Zeichenfläche& f) const
{
    f.setMaßstab(Plattform::Zeichenfläche::Maßstab::Pixel);
    const QSizeF g = f.größePixel();
    f.setStift(rahmen_, 1);
    f.setFüllung(füllung_);
    // The frame is inset by half a pixel so that the one-pixel stroke lands on whole pixels.
    f.rechteck(QRectF(QPointF(0.5, 0.5), QPointF(g.width() - 0.5, g.height() - 0.5)));
    // The selection box is drawn before the text so the text stays readable on top of it.
    if (!markierKasten_.isEmpty()) {
        f.setStift(MarkierFarbe, 1);
        f.setFüllung(MarkierFarbe);
        f.rechteck(markierKasten_);
    }
    f.setSchrift(zeichenSchrift_.family(), zeichenSchrift_.pointSizeF());
    f.setTextfarbe(Qt::black);
    f.text(textRechteck_.topLeft(), zeichenText_);
}

void sEingabe::paintEvent(QPaintEvent*)
{
    Plattform::MalerZeichenfläche f(*this);
    zeichnen(f);
}

double sEingabe::minimaleBreite()
{
    // The text width is converted from pixels to twips, and room for both arrows is added.
    return QFontMetricsF(schrift()).horizontalAdvance(anzeigeText_) * Plattform::TwipsProPixel
        + 2.0 * vor_->minimaleBreite();
}

void sEingabe::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Anordnen();
}

void sEingabe::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Colours and arrow visibility are set before the layout, because Anzeigen reads arrow
    // visibility to find the room for the text.
    FarbenUndPfeile();
    Anordnen();
}

} // namespace Applikation
