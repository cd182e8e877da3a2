/*
 * Builds a property page widget from its table and keeps it in step with its Seitenmechanik. The
 * constructor lays out every label and control once in aufbauen, placing them in twips converted
 * to pixels, and records the widget of each table row in steuer_. zeigen then copies enabled
 * state, check marks and texts from the mechanism into those widgets, and runs again whenever the
 * mechanism's Zustand event fires. Clicks and edits go the other way, from each widget's signal
 * straight to the mechanism by row index. paintEvent draws the orange frame, the title box, the
 * group borders and the optional picture from the rectangles aufbauen recorded.
 */
#include "library/accessories/Eigenschaftsseite.h"

#include "library/accessories/Zahlenfeld.h"
#include "platform/Schriften.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace Quindel {

using Seiten::Art;
using Seiten::Kodierung;

namespace {

const QColor Orange(255, 187, 0);
const QColor OrangeRand(255, 128, 0);
const QColor Hellgelb(255, 255, 128);
const QColor Rot(255, 0, 0);

// Layout sizes are in twips; px turns them into pixels through Plattform::pixelAusTwips.
constexpr double Zeilenhöhe = 195;
constexpr double Rand = 90;           // inner margin of a group
constexpr double Spaltenabstand = 90; // between the two columns of a group, as wide as the margin
constexpr double EingabeBreite = 1500;

int px(double twips) { return Plattform::pixelAusTwips(twips); }
QRect pixel(double x, double y, double w, double h) { return QRect(px(x), px(y), px(w), px(h)); }

QFont textSchrift(bool fett = false, bool kursiv = false)
{
    QFont f = Plattform::schrift(QStringLiteral("Arial"), 8.25);
    f.setBold(fett);
    f.setItalic(kursiv);
    return f;
}

// Height in twips of a text wrapped into a width of twips.
double texthöhe(const QString& text, const QFont& f, double breite)
{
    const QFontMetrics m(f);
    // The 10000-pixel height is only a ceiling for the wrapped bounding rectangle. The height that
    // comes back is what the text needs at that width, converted to twips.
    const QRect r = m.boundingRect(QRect(0, 0, px(breite), 10000), Qt::TextWordWrap, text);
    return Plattform::twipsAusPixel(r.height());
}

// The indicator of a check box or an option button as its style draws it, and the space
// between it and its caption, in twips. A box takes the room its style draws it in, so that
// no indicator is cut at its widget's edge and no row runs into the next.
struct Anzeiger {
    double breite, höhe, abstand;
};

Anzeiger anzeiger(const QAbstractButton* b)
{
    // The cast tells option buttons from check boxes, because the style reports separate indicator
    // and spacing metrics for each kind.
    const bool option = dynamic_cast<const QRadioButton*>(b) != nullptr;
    const QStyle* s = b->style();
    auto maß = [&](QStyle::PixelMetric m) { return double(Plattform::twipsAusPixel(s->pixelMetric(m, nullptr, b))); };
    if (option)
        return {maß(QStyle::PM_ExclusiveIndicatorWidth), maß(QStyle::PM_ExclusiveIndicatorHeight),
                maß(QStyle::PM_RadioButtonLabelSpacing)};
    return {maß(QStyle::PM_IndicatorWidth), maß(QStyle::PM_IndicatorHeight), maß(QStyle::PM_CheckBoxLabelSpacing)};
}

void hintergrundOrange(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Orange);
    w->setPalette(p);
    // Only the palette colour is set; the widget does not fill its own background, so the orange
    // the page paints stays visible behind it.
    w->setAutoFillBackground(false);
}

} // namespace

std::unique_ptr<Eigenschaftsseite> Eigenschaftsseite::erzeugen(const QString& name, QWidget* eltern)
{
    const Seiten::Seite* s = Seiten::seite(name);
    return s ? std::make_unique<Eigenschaftsseite>(*s, eltern) : nullptr;
}

std::unique_ptr<Eigenschaftsseite> Eigenschaftsseite::erzeugen(const QString& komponente, int n,
                                                                const std::vector<Applikation::Element*>& auswahl,
                                                                QWidget* eltern)
{
    const QStringList seiten = Seiten::seitenDerKomponente(komponente);
    // n counts from 1. For a component with three pages, n = 3 picks seiten[2], while n = 0 or n =
    // 4 return null.
    if (n < 1 || n > seiten.size())
        return nullptr;
    auto seite = erzeugen(seiten[n - 1], eltern);
    // The page is filled from the selection before it is returned, so the caller gets it already
    // showing the selected controls.
    seite->SelectionChanged(auswahl);
    return seite;
}

Eigenschaftsseite::Eigenschaftsseite(const Seiten::Seite& seite, QWidget* eltern)
    : QWidget(eltern), mechanik_(seite), steuer_(seite.zeilen.size(), nullptr)
{
    // steuer_ starts with one null entry per table row. Rows that get no widget stay null, and
    // zeigen and steuer pass over them.
    setFixedSize(px(seite.breite), px(seite.höhe));
    aufbauen();
    // The connection makes every later state change refresh the widgets; the call after it shows
    // the initial state.
    mechanik_.Zustand.verbinden([this] { zeigen(); });
    zeigen();
}

QWidget* Eigenschaftsseite::steuer(const char* feld, int index) const
{
    // mechanik_.zeile maps a field name and index to a table row, and is negative when the page
    // has no such row.
    const int i = mechanik_.zeile(feld, index);
    return i < 0 ? nullptr : steuer_[i];
}

std::vector<QRect> Eigenschaftsseite::gruppenKästen() const
{
    std::vector<QRect> k;
    for (const Rechteck& g : gruppen_)
        k.push_back(pixel(g.x, g.y, g.w, g.h));
    return k;
}

void Eigenschaftsseite::aufbauen()
{
    const Seiten::Seite& s = mechanik_.seite();
    const double W = s.breite;
    // The title box starts 240 twips in from each side, so its width is W - 480. Its label sits 30
    // twips inside the box on every edge.
    titel_ = {240, 120, W - 480, 300};
    auto* titel = new QLabel(Seiten::text(s.titel), this);
    titel->setFont(textSchrift(true));
    titel->setAlignment(Qt::AlignCenter);
    titel->setGeometry(pixel(titel_.x + 30, titel_.y + 30, titel_.w - 60, titel_.h - 60));

    auto label = [this](const QString& t, double x, double y, double w, double h, const QFont& f) {
        auto* l = new QLabel(t, this);
        l->setFont(f);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setGeometry(pixel(x, y, w, h));
        return l;
    };

    // Groups stack downward starting 60 twips under the title. Each group spans from x = 180 with
    // width W - 360, leaving 180 twips on both sides.
    double y = titel_.y + titel_.h + 60;
    const double gx = 180, gw = W - 360;
    for (int g = 0; g < static_cast<int>(s.gruppen.size()); ++g) {
        const Seiten::Gruppe& gruppe = s.gruppen[g];
        const double top = y;
        double iy = y + 30;
        double ix = gx + Rand, iw = gw - 2 * Rand;
        if (gruppe.überschrift) {
            const QFont f = textSchrift(true, true);
            // A heading takes at least one row height and grows to fit its wrapped text.
            const double h = std::max(Zeilenhöhe, texthöhe(Seiten::text(gruppe.überschrift), f, iw));
            label(Seiten::text(gruppe.überschrift), ix, iy, iw, h, f);
            iy += h;
        }
        if (gruppe.bild) {
            mitBild_ = true;
            // A group with a picture reserves a 1485 × 1095 box at its left. Its rows move right
            // by that width plus 120 twips.
            bild_ = {ix, iy + 30, 1485, 1095};
            ix += 1485 + 120;
            iw -= 1485 + 120;
        }
        // Rows in columns: left, right, then full width.
        const bool zweiSpalten = gruppe.spalten || gruppe.spalteLinks || gruppe.spalteRechts;
        double spaltenEnde = iy;
        // Columns 0 and 1 both start at iy. Column -1 (full width) starts below the lower end of
        // both, which spaltenEnde tracks.
        for (int spalte : {0, 1, -1}) {
            double sx = ix, sw = iw;
            if (zweiSpalten && spalte >= 0) {
                // Example: with iw = 6000, sw = (6000 - 90) / 2 = 2955, so the right column starts
                // at ix + 3045.
                sw = (iw - Spaltenabstand) / 2;
                sx = ix + spalte * (sw + Spaltenabstand);
            }
            double sy = spalte == -1 ? spaltenEnde : iy;
            if (zweiSpalten && spalte >= 0 && (gruppe.spalteLinks || gruppe.spalteRechts)) {
                label(Seiten::text(spalte == 0 ? gruppe.spalteLinks : gruppe.spalteRechts), sx, sy, sw, Zeilenhöhe,
                      textSchrift(true));
                sy += Zeilenhöhe;
            }
            for (int i = 0; i < static_cast<int>(s.zeilen.size()); ++i) {
                const Seiten::Zeile& z = s.zeilen[i];
                // In a one-column group, every row of the group is placed in the pass for column
                // 0, whatever its spalte field, and the other passes place nothing. In two
                // columns, a row goes into the pass that matches its spalte.
                if (z.gruppe != g || (zweiSpalten ? z.spalte != spalte : spalte != 0))
                    continue;
                const QString t = Seiten::text(z.text);
                const QFont f = textSchrift();
                switch (Seiten::artVon(z.kodierung)) {
                case Art::Option: {
                    auto* r = new QRadioButton(t, this);
                    r->setFont(f);
                    // With auto-exclusion off, option buttons do not untick one another; which one
                    // is checked comes only from the mechanism through zeigen.
                    r->setAutoExclusive(false);
                    hintergrundOrange(r);
                    const Anzeiger a = anzeiger(r);
                    const double einzug = a.breite + a.abstand;
                    const double zeile = std::max(Zeilenhöhe, a.höhe);
                    // The caption wraps in the width left after the indicator and its spacing. Its
                    // height is never less than one row or the indicator's height.
                    const double h = std::max(zeile, texthöhe(t, f, sw - einzug));
                    r->setGeometry(pixel(sx, sy, sw, h));
                    if (h > zeile) {
                        // A long caption wraps in a label beside a bare button on its first line.
                        r->setText(QString());
                        r->setGeometry(pixel(sx, sy, a.breite, zeile));
                        label(t, sx + einzug, sy, sw - einzug, h, f);
                    }
                    // A click always hands true to the mechanism, whatever checked state Qt left
                    // the button in.
                    QObject::connect(r, &QRadioButton::clicked, this, [this, i](bool) { mechanik_.Klick(i, true); });
                    steuer_[i] = r;
                    sy += h;
                    break;
                }
                case Art::Eingabe: {
                    // Number boxes in a narrow column leave their row text the room.
                    const double eb = sw < 3000 ? 375 : std::min(EingabeBreite, sw * 0.4);
                    label(t, sx, sy, sw - eb - 30, 240, f);
                    // A box for a number takes only what a number field takes; names stay free text.
                    auto* e = z.kodierung == Kodierung::Text ? new QLineEdit(this) : new Zahlenfeld(this);
                    e->setFont(f);
                    e->setGeometry(pixel(sx + sw - eb, sy + 8, eb, 225));
                    // textEdited fires for user edits and not for setText, so the texts zeigen
                    // writes are not passed back to the mechanism.
                    QObject::connect(e, &QLineEdit::textEdited, this,
                                     [this, i](const QString& neu) { mechanik_.TextÄndern(i, neu); });
                    steuer_[i] = e;
                    sy += 240;
                    break;
                }
                case Art::Haken: {
                    // A box stands at the right end of its row, in the middle of the row's height.
                    auto haken = [&](int zeile, const QString& beschriftung) {
                        auto* c = new QCheckBox(beschriftung, this);
                        c->setFont(f);
                        hintergrundOrange(c);
                        QObject::connect(c, &QCheckBox::clicked, this,
                                         [this, zeile](bool an) { mechanik_.Klick(zeile, an); });
                        // haken stores the box under the row number it is given, so a count pair
                        // fills two consecutive entries of steuer_.
                        steuer_[zeile] = c;
                        return c;
                    };
                    if (z.kodierung == Kodierung::Zählpaar) {
                        // The two boxes of a count pair share one row and carry their captions.
                        if (z.wert != 1)
                            continue;
                        // A row of a count pair with wert 1 builds both boxes and takes the next
                        // table row as the second one. A pair row with any other wert builds
                        // nothing itself.
                        constexpr double pb = 930;
                        QCheckBox* erste = haken(i, Seiten::text(z.beschriftung));
                        QCheckBox* zweite = haken(i + 1, Seiten::text(s.zeilen[i + 1].beschriftung));
                        const double bh =
                            std::max(anzeiger(erste).höhe, double(Plattform::twipsAusPixel(QFontMetrics(f).height())));
                        // Each box is 930 twips wide; the row text gets the rest of the width less
                        // a 60-twip gap.
                        const double h = std::max({Zeilenhöhe, bh, texthöhe(t, f, sw - 2 * pb - 60)});
                        label(t, sx, sy, sw - 2 * pb - 60, h, f);
                        // The two boxes sit side by side at the right end of the row, centred
                        // vertically by (h - bh) / 2.
                        erste->setGeometry(pixel(sx + sw - 2 * pb, sy + (h - bh) / 2, pb, bh));
                        zweite->setGeometry(pixel(sx + sw - pb, sy + (h - bh) / 2, pb, bh));
                        sy += h;
                    } else {
                        QCheckBox* c = haken(i, QString());
                        const Anzeiger a = anzeiger(c);
                        const double h = std::max({Zeilenhöhe, a.höhe, texthöhe(t, f, sw - a.breite - 60)});
                        label(t, sx, sy, sw - a.breite - 60, h, f);
                        c->setGeometry(pixel(sx + sw - a.breite, sy + (h - a.höhe) / 2, a.breite, a.höhe));
                        sy += h;
                    }
                    break;
                }
                }
            }
            // The lowest end reached by any column pass so far, so full-width rows and the group
            // text start below the longer column.
            spaltenEnde = std::max(spaltenEnde, sy);
        }
        iy = spaltenEnde;
        if (gruppe.text) {
            const QFont f = textSchrift(gruppe.textFett, gruppe.textKursiv);
            const double h = texthöhe(Seiten::text(gruppe.text), f, gw - 2 * Rand);
            label(Seiten::text(gruppe.text), gx + Rand, iy, gw - 2 * Rand, h, f);
            iy += h;
        }
        if (gruppe.bild)
            iy = std::max(iy, bild_.y + bild_.h + 30);
        y = iy + 30;
        // The border encloses the content plus a 30-twip bottom margin; the next group starts 45
        // twips below it.
        gruppen_.push_back({gx, top, gw, y - top});
        y += 45;
    }
}

void Eigenschaftsseite::zeigen()
{
    for (int i = 0; i < static_cast<int>(steuer_.size()); ++i) {
        QWidget* w = steuer_[i];
        if (!w)
            continue;
        // The widget's signals are blocked while the mechanism's state is copied in, so the
        // copying emits no change signals.
        const QSignalBlocker sperre(w);
        w->setEnabled(mechanik_.aktiv(i));
        if (auto* b = dynamic_cast<QAbstractButton*>(w))
            b->setChecked(mechanik_.wert(i));
        else if (auto* e = dynamic_cast<QLineEdit*>(w); e && e->text() != mechanik_.text(i))
            e->setText(mechanik_.text(i));
    }
}

void Eigenschaftsseite::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const Seiten::Seite& s = mechanik_.seite();
    // Converts twips at a fixed 15 twips per pixel.
    auto r = [](const Rechteck& q) { return QRectF(q.x / 15.0, q.y / 15.0, q.w / 15.0, q.h / 15.0); };
    p.fillRect(rect(), Orange);
    p.setPen(QPen(Rot, 3));
    // A 3-pixel pen centred on a rectangle inset by 1.5 keeps the whole red border inside the
    // widget.
    p.drawRect(QRectF(1.5, 1.5, width() - 3, height() - 3));
    p.setPen(QPen(OrangeRand, 3));
    p.setBrush(Orange);
    // The inner orange panel lies 45 twips inside the outer edge on each side.
    p.drawRect(r({45, 45, s.breite - 90.0, s.höhe - 90.0}));
    p.setBrush(Hellgelb);
    p.setPen(QPen(Rot, 2));
    p.drawRect(r(titel_));
    p.setPen(QPen(Rot, 1));
    for (const QRect& g : gruppenKästen())
        p.drawRect(g);
    if (mitBild_) {
        // A small picture of its own: a road with a car under a bar of buttons.
        const QRectF b = r(bild_);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(b);
        p.setBrush(QColor(200, 200, 200));
        // Five small grey button shapes, 16 pixels apart, across the top of the picture.
        for (int k = 0; k < 5; ++k)
            p.drawRect(QRectF(b.x() + 6 + k * 16, b.y() + 6, 12, 10));
        p.setBrush(QColor(110, 110, 110));
        p.drawRect(QRectF(b.x() + 4, b.bottom() - 26, b.width() - 8, 16));
        p.setBrush(QColor(0, 150, 0));
        p.drawRoundedRect(QRectF(b.x() + 30, b.bottom() - 42, 36, 14), 4, 4);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(b.x() + 34, b.bottom() - 32, 8, 8));
        p.drawEllipse(QRectF(b.x() + 54, b.bottom() - 32, 8, 8));
    }
}

} // namespace Quindel
