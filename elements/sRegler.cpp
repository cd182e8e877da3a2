/*
 * Draws a slider on a Zeichenfläche and turns pointer positions into values. ReglerZeichnen is the
 * common redraw path. It repairs range and value (Begrenzen), computes the track bounds and the
 * room for the label (SkalaAnordnen), then schedules a paint. paintEvent calls zeichnen, which
 * only reads the stored bounds. Pressing and dragging set wert_ from the pointer. Release also
 * hands the value on through WertÜbernehmen. Time steps pull the value from the model time or from
 * the bound quantity.
 */
#include "elements/sRegler.h"

#include "elements/Elementdienste.h"
#include "platform/MalerZeichenflaeche.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"
#include "stores/mDefinitionen.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <array>
#include <cmath>

namespace Applikation {

namespace {

// More marks than this would blend into one bar (and a range far beyond the track's pixels
// would take endless steps): the scale then shows no marks.
constexpr double HöchsteStrichzahl = 10000;

// A band applies to ranges up to bis. It puts a mark every schritt value units and makes every
// lang-th mark long.
struct Band {
    double bis, schritt;
    int lang;
};
// For example, a range of 100 falls in the third band: a mark every 10, with every 5th mark long.
constexpr std::array<Band, 5> Bänder{{{30, 1, 10}, {60, 5, 2}, {180, 10, 5}, {600, 30, 2}, {3600, 60, 10}}};

QColor farbe(const char* text) { return Elementdienste::farbe(QString::fromUtf8(text)); }

} // namespace

sRegler::sRegler(QWidget* eltern) : QWidget(eltern)
{
    resize(Plattform::pixelAusTwips(3000), Plattform::pixelAusTwips(900));
}

QFont sRegler::schrift() const
{
    // The point size is set only when it is positive; otherwise QFont's default size applies.
    QFont f(mDefinitionen::SchriftName);
    if (mDefinitionen::SchriftGröße > 0)
        f.setPointSizeF(mDefinitionen::SchriftGröße);
    return f;
}

sRegler::Striche sRegler::strichSchritt(double d)
{
    // The first band with bis ≥ d wins. A zero or negative d falls in the first band, and anything
    // above 3600 gets a step of 600 with every 5th mark long.
    for (const Band& b : Bänder)
        if (d <= b.bis)
            return {b.schritt, b.lang};
    return {600, 5};
}

QString sRegler::wertText() const
{
    // A negative number of decimals counts as 0.
    const int n = std::max<int>(Nachkommastellen, 0);
    const double v = Plattform::Round(wert_, n);
    QString nullen;
    bool ganz = false;
    // A zero is added for each k from n-1 down to 0 at which v already has no more than k
    // decimals, and ganz marks a whole v. For example, with wert 3 and n 2 both k match, giving
    // "3,00 " plus the unit. With n 0 the loop does not run and 3 gives "3".
    for (int k = n - 1; k >= 0; --k) {
        if (Plattform::Round(v, k) == v) {
            nullen += u'0';
            ganz = k == 0;
        }
    }
    QString t = Plattform::CStr(v);
    if (ganz)
        t += u',';
    // trimmed() removes the trailing space when Einheit is empty.
    return (t + nullen + u' ' + Einheit).trimmed();
}

void sRegler::Begrenzen()
{
    // An empty or inverted range becomes one unit wide: min 5 with max 5 gives max 6.
    if (max_ <= min_)
        max_ = min_ + 1;
    // A value that is no finite number is kept as it is and draws no lever.
    if (!std::isfinite(wert_))
        return;
    // Value clamping runs after the range repair, so it uses the repaired max_.
    if (wert_ < min_)
        wert_ = min_;
    if (wert_ > max_)
        wert_ = max_;
}

void sRegler::SkalaAnordnen()
{
    const double W = width(), H = height();
    // An upright track takes 20–80% of the width and 3–97% of the height; a flat one takes the
    // reverse. Any other orientation leaves the previous bounds.
    if (senkrecht()) {
        x0_ = 0.2 * W, x1_ = 0.8 * W, y0_ = 0.03 * H, y1_ = 0.97 * H;
    } else if (waagerecht()) {
        x0_ = 0.03 * W, x1_ = 0.97 * W, y0_ = 0.2 * H, y1_ = 0.8 * H;
    }
    trenner_ = -1;
    if (Beschriftung.isEmpty())
        return;
    // The label is measured again only when it or the program font changed: the time step
    // redraws the slider.
    if (maß_.text != Beschriftung || maß_.schrift != mDefinitionen::SchriftName
        || maß_.größe != mDefinitionen::SchriftGröße) {
        const QFontMetricsF maß(schrift());
        maß_ = {Beschriftung, mDefinitionen::SchriftName, mDefinitionen::SchriftGröße,
                maß.horizontalAdvance(Beschriftung), maß.height()};
    }
    const double wB = maß_.breite;
    if (waagerecht()) {
        // The label gets a margin on each side, and the track then starts one right-end margin
        // past the separator. For example, with W=200 and a 40-pixel label: x0 is 6 and x1 is 194,
        // the separator is at 52, and x0 becomes 58.
        trenner_ = 2 * x0_ + wB;
        x0_ = trenner_ + (W - x1_);
    } else if (senkrecht()) {
        trenner_ = 2 * y0_ + maß_.höhe;
        y0_ = trenner_ + (H - y1_);
    }
}

void sRegler::ReglerZeichnen()
{
    if (ausrichtung_.isEmpty())
        ausrichtung_ = QStringLiteral("Senkrecht");
    // Begrenzen runs before SkalaAnordnen, and both run before the paint, so zeichnen always sees
    // a repaired range.
    Begrenzen();
    SkalaAnordnen();
    update();
}

void sRegler::zeichnen(Plattform::Zeichenfläche& f) const
{
    f.setMaßstab(Plattform::Zeichenfläche::Maßstab::Pixel);
    const double W = f.skalenBreite(), H = f.skalenHöhe();
    // The whole surface is cleared first, so no earlier lever stays visible.
    f.löschen(farbe("cc-anzeige2"));
    const QColor rahmen1 = farbe("cc-rahmen1");
    const double tw = x1_ - x0_, th = y1_ - y0_;
    const bool senk = senkrecht(), waag = waagerecht();

    // Label, and the value text under it on a flat slider; the separator after them.
    if (trenner_ >= 0) {
        const QFont s = schrift();
        f.setSchrift(s.family(), s.pointSizeF());
        f.setTextfarbe(Qt::black);
        const double wB = f.textBreite(Beschriftung);
        f.setStift(rahmen1, 1);
        if (waag) {
            const double x0 = (trenner_ - wB) / 2; // the margin before the label
            const double hB = f.textHöhe(Beschriftung);
            // The label sits in the band just above the middle line, and the value text starts at
            // H/2, centred under the label.
            f.beschriftung(QRectF(0, H / 2 - hB, trenner_, hB), Beschriftung);
            const QString t = wertText();
            f.text(QPointF(x0 + wB / 2 - f.textBreite(t) / 2, H / 2), t);
            f.linie(QPointF(trenner_, 0), QPointF(trenner_, H));
        } else if (senk) {
            const double hB = f.textHöhe(Beschriftung);
            f.beschriftung(QRectF(0, (trenner_ - hB) / 2, W, hB), Beschriftung);
            f.linie(QPointF(0, trenner_), QPointF(W, trenner_));
        }
    }

    f.setStift(rahmen1, 1);
    f.keineFüllung();
    // The frame ends at W-1 and H-1 so its right and bottom lines stay inside the widget.
    f.rechteck(QRectF(QPointF(0, 0), QPointF(W - 1, H - 1)));
    // Without a valid orientation, only the frame and label are drawn.
    if (!senk && !waag)
        return;

    // Marks, from the Max end of an upright slider and the Min end of a flat one.
    const double d = max_ - min_;
    const Striche st = strichSchritt(d);
    const double länge = senk ? th : tw;
    // abstand is the pixel gap between marks. For example, a range of 100 on a 188-pixel track
    // gives a step of 10 and a gap of 18.8, which means 10 gaps and 11 marks.
    const double abstand = st.schritt / d * länge;
    // This check also covers a NaN or infinite range, which gives no marks.
    if (abstand > 0 && std::isfinite(abstand) && länge / abstand <= HöchsteStrichzahl) {
        // The counter starts one short of langJeder, so the first mark is long.
        int zähler = st.langJeder - 1;
        const double anfang = senk ? y0_ : x0_, ende = senk ? y1_ : x1_;
        // Counted rather than summed, so that a mark due at the far end is not lost to rounding.
        const double anzahl = std::floor((ende - anfang) / abstand + 1e-9);
        for (int k = 0; k <= anzahl; ++k) {
            const double p = anfang + k * abstand;
            ++zähler;
            const bool lang = zähler == st.langJeder;
            if (lang)
                zähler = 0;
            // Upright marks count from y0_, the Max end at the top; flat marks count from x0_, the
            // Min end. Short marks are inset by a sixth of the track on each side.
            if (senk)
                f.linie(QPointF(lang ? x0_ : x0_ + tw / 6, p), QPointF(lang ? x1_ : x1_ - tw / 6, p));
            else
                f.linie(QPointF(p, lang ? y0_ : y0_ + th / 6), QPointF(p, lang ? y1_ : y1_ - th / 6));
        }
    }

    auto ganz = [](double x, double y) { return QPointF(Plattform::CInt(x), Plattform::CInt(y)); };
    f.setStift(rahmen1, 1);
    f.setFüllung(farbe("cc-rahmen2"));
    if (senk) {
        // The bar fills the middle third of the track across its width.
        const std::array<QPointF, 4> b{ganz(x0_ + tw / 3, y0_), ganz(x1_ - tw / 3, y0_), ganz(x1_ - tw / 3, y1_),
                                       ganz(x0_ + tw / 3, y1_)};
        f.polygon(b);
    } else {
        const std::array<QPointF, 4> b{ganz(x0_, y0_ + th / 3), ganz(x1_, y0_ + th / 3), ganz(x1_, y1_ - th / 3),
                                       ganz(x0_, y1_ - th / 3)};
        f.polygon(b);
    }

    // The lever; a value or range that is no number has none.
    const double r = (wert_ - min_) / d;
    if (!std::isfinite(r))
        return;
    // A pressed lever is filled with the highlight colour.
    f.setFüllung(gedrückt_ ? farbe("cc-markiert") : rahmen1);
    if (senk) {
        // An upright slider puts Max at the top, so y falls as r grows.
        const double yv = y1_ - th * r;
        // Two triangles point inward from both edges of the track. Each is half the track wide at
        // its base and reaches a third of the way in.
        const std::array<QPointF, 3> a{ganz(x0_, yv - tw / 4), ganz(x0_, yv + tw / 4), ganz(x0_ + tw / 3, yv)};
        const std::array<QPointF, 3> b{ganz(x1_, yv - tw / 4), ganz(x1_, yv + tw / 4), ganz(x1_ - tw / 3, yv)};
        f.polygon(a);
        f.polygon(b);
    } else {
        const double xv = x0_ + tw * r;
        const std::array<QPointF, 3> a{ganz(xv - th / 4, y0_), ganz(xv + th / 4, y0_), ganz(xv, y0_ + th / 3)};
        const std::array<QPointF, 3> b{ganz(xv - th / 4, y1_), ganz(xv + th / 4, y1_), ganz(xv, y1_ - th / 3)};
        f.polygon(a);
        f.polygon(b);
    }
}

void sRegler::WertAusPosition(QPointF p)
{
    // This reverses the lever mapping and is not clamped; the ReglerZeichnen that follows clamps
    // it. For example, with x0 58, x1 194, Min 0 and Max 100, x 126 gives r 0.5 and the value 50.
    // A zero-length track leaves the value unchanged.
    double r = 0;
    if (senkrecht()) {
        if (y1_ == y0_)
            return;
        r = (y1_ - p.y()) / (y1_ - y0_);
    } else if (waagerecht()) {
        if (x1_ == x0_)
            return;
        r = (p.x() - x0_) / (x1_ - x0_);
    } else {
        return;
    }
    wert_ = min_ + r * (max_ - min_);
}

void sRegler::WertÜbernehmen()
{
    auto& d = Elementdienste::dienste;
    // The standard-area slider sets the model time, and only if the callback is set; it never
    // writes to a binding.
    if (StandardBereich == 1) {
        if (d.ZeitSetzen)
            d.ZeitSetzen(wert_);
        return;
    }
    // Without a bound object name, the value stays local.
    if (bezug_.ObjektName.isEmpty())
        return;
    d.ObjektWertZuweisen(bezug_, wert_);
    // The value is written first, so the refresh shows it.
    d.AnzeigeAktualisierenImStillstand();
}

void sRegler::mousePressEvent(QMouseEvent* e)
{
    // A slider without a valid orientation ignores the mouse and never enters the pressed state.
    if (!senkrecht() && !waagerecht())
        return;
    gedrückt_ = true;
    WertAusPosition(e->position());
    ReglerZeichnen();
}

void sRegler::mouseMoveEvent(QMouseEvent* e)
{
    // Moves are handled only between a press and its release.
    if (!gedrückt_)
        return;
    WertAusPosition(e->position());
    ReglerZeichnen();
}

void sRegler::mouseReleaseEvent(QMouseEvent* e)
{
    if (!gedrückt_)
        return;
    gedrückt_ = false;
    WertAusPosition(e->position());
    // The redraw clamps the value before WertÜbernehmen, so the value handed on is always within
    // range.
    ReglerZeichnen();
    WertÜbernehmen();
}

void sRegler::paintEvent(QPaintEvent*)
{
    Plattform::MalerZeichenfläche f(*this);
    zeichnen(f);
}

void sRegler::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The label room and the track bounds depend on the size, so they are laid out again.
    ReglerZeichnen();
}

void sRegler::ZeitschrittAusführen()
{
    auto& d = Elementdienste::dienste;
    if (StandardBereich == 1) {
        const double maximum = d.MaximaleZeit();
        // Min stays as set. When the model has no positive maximum, a tiny range keeps the scale
        // from collapsing to the one-unit repair.
        max_ = maximum > 0 ? maximum : 1e-8;
        wert_ = d.ModellZeit();
    } else {
        // An invalid object number leaves the value as it was and skips the redraw.
        if (bezug_.ObjektNummer < 1 || bezug_.ObjektNummer > d.AnzahlObjekte())
            return;
        wert_ = d.GrößenAbfrageN(bezug_.ObjektNummer, bezug_.GrößenNummer, bezug_.Teil);
    }
    ReglerZeichnen();
}

void sRegler::LeistenBestücken()
{
    // The label and unit are replaced only when the binding resolves. The next ReglerZeichnen
    // measures the new label, because its text changed.
    if (Elementdienste::bezugAuflösen(bezug_)) {
        Beschriftung = bezug_.GrößenName;
        Einheit = Elementdienste::dienste.EinheitN(bezug_.ObjektNummer, bezug_.GrößenNummer);
    }
}

std::span<const Eigenschaft> sRegler::eigeneEigenschaften() const
{
    using S = sRegler;
    // Beschriftung, Nachkommastellen and Einheit are plain fields, so setting them does not redraw
    // the slider by itself.
    static const std::array<Eigenschaft, 7> tabelle{
        zugriffEigenschaft("Wert", &S::Wert, &S::setWert),
        zugriffEigenschaft("Min", &S::Min, &S::setMin),
        zugriffEigenschaft("Max", &S::Max, &S::setMax),
        zugriffEigenschaft("Ausrichtung", &S::Ausrichtung, &S::setAusrichtung),
        feldEigenschaft("Beschriftung", &S::Beschriftung),
        feldEigenschaft("Nachkommastellen", &S::Nachkommastellen),
        feldEigenschaft("Einheit", &S::Einheit),
    };
    return tabelle;
}

} // namespace Applikation
