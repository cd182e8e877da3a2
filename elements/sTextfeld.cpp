// Text field element: settings, dividing the text into lines, setting the words with their
// format marks, scrolling and drawing.
#include "elements/sTextfeld.h"

#include "platform/MalerZeichenflaeche.h"
#include "platform/Textdatei.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"
#include "stores/mDefinitionen.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <algorithm>

namespace Applikation {

namespace {
constexpr double PfeilGröße = 240.0;
constexpr double FeldOben = 120.0;
constexpr double Schrittweite = 100.0;
constexpr int TaktMs = 50;
const QString Weiß = QStringLiteral("16777215");

// Tells whether a character is one of the six format marks; in TextZeichnen such a mark ends a
// word like a blank does, toggles one part of the format and is never printed.
bool istMarke(QChar z)
{
    switch (z.unicode()) {
    case u'%': case u'|': case u'&': case u'_': case u'#': case u'$': return true;
    default: return false;
    }
}

// Measures with the font's pixel metrics and converts them to twips, so every layout value in this
// file is in twips.
QSizeF textGröße(const QFont& schrift, const QString& t)
{
    const QFontMetricsF maß(schrift);
    return QSizeF(maß.horizontalAdvance(t) * Plattform::TwipsProPixel, maß.height() * Plattform::TwipsProPixel);
}
} // namespace

sTextfeld::sTextfeld(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle)
    : QWidget(eltern), edition_(edition), farbQuelle_(farbQuelle),
      farbeHintergrund_(edition == Edition::Werkbank ? Weiß : QStringLiteral("Hellgelb")),
      zeitgeber_(std::make_unique<Plattform::QtTaktgeber>())
{
    // Each tick of the timer moves the text by one step while an arrow is held.
    zeitgeber_->Tick.verbinden([this] { Scrollschritt(); });
    resize(Plattform::pixelAusTwips(4005), Plattform::pixelAusTwips(2430));
    // An empty text still yields one empty line, so a fresh field reports one text line.
    TextZerlegen(QString());
    // Places the text area and the arrows for the initial size before anything is drawn.
    Größenanpassung();
}

sTextfeld::~sTextfeld() = default;

void sTextfeld::setZeitgeber(std::unique_ptr<Plattform::Taktgeber> uhr)
{
    // A null timer is ignored and the current one stays.
    if (!uhr)
        return;
    const bool lief = zeitgeber_->läuft();
    // The old timer is stopped before it is replaced, so it cannot tick after it is gone; a new
    // timer keeps scrolling only if the old one was running.
    zeitgeber_->anhalten();
    zeitgeber_ = std::move(uhr);
    zeitgeber_->Tick.verbinden([this] { Scrollschritt(); });
    if (lief)
        zeitgeber_->starten(TaktMs);
}

// --- Properties ----------------------------------------------------------------------------------

QString sTextfeld::Seitenrand() const { return Plattform::CStr(seitenrand_); }

void sTextfeld::setSeitenrand(const QString& v)
{
    bool zahl = false;
    const double d = Plattform::CDbl(v.trimmed(), &zahl);
    // A text that is not a finite number resets the margin to 0 instead of keeping the old value;
    // a negative margin is accepted.
    seitenrand_ = zahl && std::isfinite(d) ? d : 0.0;
    TextZeichnen();
}

void sTextfeld::setText(const QString& v)
{
    TextZerlegen(v);
    TextZeichnen();
}

void sTextfeld::setFarbeHintergrund(const QString& v)
{
    farbeHintergrund_ = v;
    TextZeichnen();
}

void sTextfeld::setSchriftart(const QString& v)
{
    schriftart_ = v;
    TextZeichnen();
}

void sTextfeld::setSchriftgröße(const QString& v)
{
    schriftgröße_ = v;
    TextZeichnen();
}

std::span<const Eigenschaft> sTextfeld::eigeneEigenschaften() const
{
    using S = sTextfeld;
    static const std::array<Eigenschaft, 3> werkbank{
        zugriffEigenschaft("Seitenrand", &S::Seitenrand, &S::setSeitenrand),
        zugriffEigenschaft("Text", &S::Text, &S::setText),
        zugriffEigenschaft("FarbeHintergrund", &S::FarbeHintergrund, &S::setFarbeHintergrund),
    };
    static const std::array<Eigenschaft, 5> bibliothek{
        zugriffEigenschaft("Rand", &S::Seitenrand, &S::setSeitenrand),
        zugriffEigenschaft("Text", &S::Text, &S::setText),
        zugriffEigenschaft("FarbeHintergrund", &S::FarbeHintergrund, &S::setFarbeHintergrund),
        zugriffEigenschaft("Schriftart", &S::Schriftart, &S::setSchriftart),
        zugriffEigenschaft("Schriftgröße", &S::Schriftgröße, &S::setSchriftgröße),
    };
    // The library edition offers five keys and names the margin Rand; the workbench offers three.
    if (edition_ == Edition::Bibliothek)
        return bibliothek;
    return werkbank;
}

std::span<const Methode> sTextfeld::eigeneMethoden() const
{
    static const std::array<Methode, 3> methoden{
        Methode{QStringLiteral("AnzahlTextZeilen"),
                [](Element& e, const QVariantList&) {
                    return QVariant::fromValue(static_cast<sTextfeld&>(e).AnzahlTextZeilen());
                }},
        Methode{QStringLiteral("Größenanpassung"),
                [](Element& e, const QVariantList&) {
                    static_cast<sTextfeld&>(e).Größenanpassung();
                    return QVariant();
                }},
        Methode{QStringLiteral("TextLaden"),
                [](Element& e, const QVariantList& a) {
                    // When called without an argument, the file name is empty.
                    return QVariant(static_cast<sTextfeld&>(e).TextLaden(a.isEmpty() ? QString() : wertAus<QString>(a[0])));
                }},
    };
    return methoden;
}

// --- Element interface ---------------------------------------------------------------------------

void sTextfeld::FarbschemaAktualisieren()
{
    if (edition_ != Edition::Werkbank)
        return;
    // The area turns white at the next drawing, whatever colour it had.
    farbeHintergrund_ = Weiß;
}

void sTextfeld::SchriftenAktualisieren()
{
    if (edition_ == Edition::Werkbank)
        TextZeichnen();
}

void sTextfeld::AnzeigeAktualisieren()
{
    if (edition_ == Edition::Werkbank)
        TextZeichnen();
}

// --- Text ----------------------------------------------------------------------------------------

void sTextfeld::TextZerlegen(const QString& text)
{
    text_ = text;
    zeilen_.clear();
    // Only the line feed divides lines in the workbench; the library also takes a carriage
    // return. A text ending with a separator has an empty last line.
    qsizetype anfang = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i <= n; ++i) {
        const bool ende = i == n;
        const QChar z = ende ? QChar(u'\n') : text[i];
        // Example: "a\nb\n" gives the lines "a", "b" and "". In the library, "a\r\nb" gives "a",
        // "" and "b", because the carriage return and the line feed each end a line.
        if (z == u'\n' || (edition_ == Edition::Bibliothek && z == u'\r')) {
            zeilen_.append(text.mid(anfang, i - anfang));
            anfang = i + 1;
        }
    }
}

bool sTextfeld::TextLaden(const QString& dateiName)
{
    // Both are cleared first, so a failed or empty read leaves zero lines rather than one empty
    // line.
    zeilen_.clear();
    text_.clear();
    QStringList gelesen;
    if (!Plattform::Textdatei::lesen(dateiName, gelesen).isEmpty() || gelesen.isEmpty())
        return false;
    for (const QString& zeile : gelesen) {
        // The lines are joined with line feeds, so Text splits back into the same lines in either
        // edition.
        if (!zeilen_.isEmpty())
            text_ += u'\n';
        zeilen_.append(zeile);
        text_ += zeile;
    }
    return true;
}

// --- Layout and drawing --------------------------------------------------------------------------

void sTextfeld::Größenanpassung()
{
    const int mindest = Plattform::pixelAusTwips(PfeilGröße);
    // Neither side may be smaller than one arrow square.
    if (height() < mindest || width() < mindest)
        resize(std::max(width(), mindest), std::max(height(), mindest));
    const double SW = Plattform::twipsAusPixel(width());
    const double SH = Plattform::twipsAusPixel(height());
    // The text area spans the full width and leaves a 120-twip band at the top and bottom; for
    // example, a height of 2430 twips gives an area from 120 to 2310.
    ausgabeFeld_ = QRectF(0, FeldOben, SW, SH - 2 * FeldOben);
    pfeile_[0] = QRectF((SW - PfeilGröße) / 2, 0, PfeilGröße, PfeilGröße);
    pfeile_[1] = QRectF((SW - PfeilGröße) / 2, SH - PfeilGröße, PfeilGröße, PfeilGröße);
    TextZeichnen();
}

void sTextfeld::TextZeichnen()
{
    hintergrund_ = Elementdienste::farbe(farbeHintergrund_, farbQuelle_);
    const bool bibliothek = edition_ == Edition::Bibliothek;
    double grundGröße = 7.0;
    if (bibliothek) {
        bool zahl = false;
        const double g = Plattform::CDbl(schriftgröße_.trimmed(), &zahl);
        // A size that is not a number, or lies outside the open range 0 to 1000, falls back to 7
        // points.
        grundGröße = zahl && g > 0 && g < 1000 ? g : 7.0;
    }
    QFont schrift(bibliothek ? schriftart_ : mDefinitionen::SchriftName);
    schrift.setPointSizeF(grundGröße);
    // The format state starts plain at each drawing and then runs on across line ends, so a mark
    // that is never closed carries into the following lines.
    bool fett = false;
    QColor farbe = Qt::black;

    // The margin is applied at the left, the right and the top of the text area.
    const double M = seitenrand_;
    const double B = ausgabeFeld_.width();
    auto zeilenHöhe = [&schrift] { return textGröße(schrift, QStringLiteral("X")).height(); };

    wörter_.clear();
    double y = M;
    for (const QString& zeile : std::as_const(zeilen_)) {
        // The appended blank makes every line end on a delimiter, so the s[e] below always has a
        // character to read.
        const QString s = zeile + u' ';
        double x = M;
        qsizetype p = 0;
        do {
            qsizetype e = p;
            while (e < s.size() && s[e] != u' ' && !istMarke(s[e]))
                ++e;
            const QChar ende = s[e];
            const QString wort = s.mid(p, e - p);
            // A word that ended at a blank also takes the blank's width; a mark takes no width.
            const double w = textGröße(schrift, ende == u' ' ? wort + u' ' : wort).width();
            // A word that would cross the right margin starts a new line at the left margin. A
            // word wider than the whole area is still placed there and runs past the margin.
            if (x + w > B - M) {
                x = M;
                y += zeilenHöhe();
            }
            // Two delimiters in a row produce an empty word, which is not stored but still
            // advances x.
            if (!wort.isEmpty())
                wörter_.push_back({wort, QPointF(x, y + verschiebung_), schrift, farbe});
            switch (ende.unicode()) {
            case u'%':
            case u'|': {
                fett = !fett;
                // In the workbench, "%" switches to bold at 10 pt and "|" to bold at 8 pt. Because
                // both marks share the same bold flag, any second mark of either kind returns to
                // plain text at the base size.
                const double fettGröße = ende == u'%' ? (bibliothek ? grundGröße + 3 : 10) : (bibliothek ? grundGröße + 1 : 8);
                schrift.setBold(fett);
                schrift.setPointSizeF(fett ? fettGröße : grundGröße);
                break;
            }
            case u'&': schrift.setItalic(!schrift.italic()); break;
            case u'_': schrift.setUnderline(!schrift.underline()); break;
            // "#" and "$" toggle only against black. A "#" that follows a "$" goes back to black
            // rather than to green.
            case u'#': farbe = farbe == QColor(Qt::black) ? QColor(0, 128, 0) : QColor(Qt::black); break;
            case u'$': farbe = farbe == QColor(Qt::black) ? QColor(128, 0, 0) : QColor(Qt::black); break;
            default: break;
            }
            p = e + 1;
            x += w;
        } while (p < s.size() - 1);
        // The line height is measured with the font in effect at the end of the line.
        y += zeilenHöhe();
    }
    // This is how far the laid-out text runs past the bottom of the area; only a positive value
    // allows scrolling.
    überhang_ = y - ausgabeFeld_.height();
    update();
}

void sTextfeld::zeichnen(Plattform::Zeichenfläche& f) const
{
    TextflächeZeichnen(f);
    PfeileZeichnen(f);
}

void sTextfeld::TextflächeZeichnen(Plattform::Zeichenfläche& f) const
{
    f.setMaßstab(Plattform::Zeichenfläche::Maßstab::Twips);
    // The library's field paints its own background white as well.
    f.löschen(Qt::white);
    f.keinStift();
    f.setFüllung(hintergrund_);
    f.rechteck(ausgabeFeld_);
    for (const Wort& w : wörter_) {
        const QPointF ort = w.ort + ausgabeFeld_.topLeft();
        // Words that start below the area are skipped. Words scrolled above it are still drawn,
        // and only paintEvent's clip cuts them off.
        if (ort.y() > ausgabeFeld_.bottom())
            continue;
        f.setSchrift(w.schrift.family(), w.schrift.pointSizeF(), w.schrift.bold(), w.schrift.italic(), w.schrift.underline());
        f.setTextfarbe(w.farbe);
        f.text(ort, w.text);
    }
}

void sTextfeld::PfeileZeichnen(Plattform::Zeichenfläche& f) const
{
    // The two scroll arrows: triangles pointing up and down.
    f.setMaßstab(Plattform::Zeichenfläche::Maßstab::Twips);
    f.setStift(Qt::black);
    f.setFüllung(QColor(128, 128, 128));
    for (int i = 0; i < 2; ++i) {
        // The triangle is inset 40 twips at the sides and 60 at the top and bottom of its arrow
        // square.
        const QRectF r = pfeile_[i].adjusted(40, 60, -40, -60);
        const std::array<QPointF, 3> ecken = i == 0
            ? std::array<QPointF, 3>{QPointF(r.left(), r.bottom()), QPointF(r.center().x(), r.top()), r.bottomRight()}
            : std::array<QPointF, 3>{r.topLeft(), QPointF(r.center().x(), r.bottom()), r.topRight()};
        f.polygon(ecken);
    }
}

void sTextfeld::paintEvent(QPaintEvent*)
{
    Plattform::MalerZeichenfläche f(*this);
    // Words stay inside the text area, as on the picture that holds them.
    const QRectF feld(ausgabeFeld_.topLeft() / Plattform::TwipsProPixel, ausgabeFeld_.size() / Plattform::TwipsProPixel);
    f.löschen(Qt::white);
    f.maler().setClipRect(feld);
    TextflächeZeichnen(f);
    // Clipping is turned off again so the arrows, which reach outside the text area, are drawn in
    // full.
    f.maler().setClipping(false);
    PfeileZeichnen(f);
}

void sTextfeld::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Größenanpassung();
}

void sTextfeld::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Größenanpassung();
}

// --- Scrolling -----------------------------------------------------------------------------------

void sTextfeld::ScrollenDrücken(int i)
{
    // Any value other than 0 acts as the lower arrow.
    scrollrichtung_ = i == 0 ? 0 : 1;
    zeitgeber_->starten(TaktMs);
}

void sTextfeld::ScrollenLoslassen() { zeitgeber_->anhalten(); }

void sTextfeld::Scrollschritt()
{
    // The upper arrow moves the text down, toward its start. Example: with an overhang of 250,
    // holding the lower arrow gives -100, -200 and then -250, where it stays. With no overhang the
    // offset is held at 0.
    verschiebung_ += scrollrichtung_ == 0 ? Schrittweite : -Schrittweite;
    if (überhang_ > 0)
        verschiebung_ = std::clamp(verschiebung_, -überhang_, 0.0);
    else
        verschiebung_ = 0.0;
    TextZeichnen();
}

void sTextfeld::mousePressEvent(QMouseEvent* e)
{
    // The press position is converted to twips so it can be compared with the arrow rectangles.
    const QPointF p = e->position() * Plattform::TwipsProPixel;
    for (int i = 0; i < 2; ++i) {
        if (pfeile_[i].contains(p)) {
            // This flag routes the next release to stopping the timer, wherever the mouse is then.
            gedrückt_ = true;
            ScrollenDrücken(i);
            return;
        }
    }
    QWidget::mousePressEvent(e);
}

void sTextfeld::mouseReleaseEvent(QMouseEvent* e)
{
    if (gedrückt_) {
        gedrückt_ = false;
        ScrollenLoslassen();
        return;
    }
    QWidget::mouseReleaseEvent(e);
}

} // namespace Applikation
