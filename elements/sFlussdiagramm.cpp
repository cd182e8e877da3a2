// Flow diagram element: colours, layout of the box and the four arrows, thickness and labels,
// the bindings and drawing.
#include "elements/sFlussdiagramm.h"

#include "platform/MalerZeichenflaeche.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"
#include "stores/mDefinitionen.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace Applikation {

namespace {
// The start names, values and library fill colours are indexed like pfeile_: the first two are
// inputs, the last two outputs.
const char16_t* const Anfangsnamen[] = {u"in1", u"in2", u"out1", u"out2"};
constexpr double Anfangswerte[] = {10, 30, 20, 20};
const char16_t* const BibliotheksFarben[] = {u"Hellblau", u"Hellgrün", u"Hellblau", u"Hellgrün"};
} // namespace

sFlussdiagramm::sFlussdiagramm(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle)
    : QWidget(eltern), edition_(edition), farbQuelle_(farbQuelle),
      farbeFüllung_(edition == Edition::Werkbank ? QStringLiteral("cc-anzeige2") : QStringLiteral("cc-anzeige1"))
{
    for (int i = 0; i < 4; ++i) {
        pfeile_[i].wert = Anfangswerte[i];
        pfeile_[i].name = QString::fromUtf16(Anfangsnamen[i]);
        pfeile_[i].einheit = QStringLiteral("°C");
        // Only the library keeps a separate fill colour for each arrow. The workbench colours its
        // arrows from PfeilFarbe1 and PfeilFarbe2.
        if (edition_ == Edition::Bibliothek)
            pfeile_[i].farbeFüllung = QString::fromUtf16(BibliotheksFarben[i]);
    }
    resize(Plattform::pixelAusTwips(5805), Plattform::pixelAusTwips(4155));
    // Colours, layout and labels are computed before the first paint.
    Zeichnen();
}

Bezug& sFlussdiagramm::bezug(int i)
{
    switch (i) {
    case Eingang1: return BezugEingang1;
    case Eingang2: return BezugEingang2;
    case Ausgang1: return BezugAusgang1;
    // Any index other than the first three maps to the second output binding.
    default: return BezugAusgang2;
    }
}

std::span<const Eigenschaft> sFlussdiagramm::eigeneEigenschaften() const
{
    using S = sFlussdiagramm;
    // The tables are static, so they are built on the first call and shared by every instance of
    // an edition.
    static const std::array<Eigenschaft, 7> werkbank{
        zugriffEigenschaft("FarbeRahmen", &S::FarbeRahmen, &S::setFarbeRahmen),
        zugriffEigenschaft("FarbeFüllung", &S::FarbeFüllung, &S::setFarbeFüllung),
        zugriffEigenschaft("FarbeHintergrund", &S::FarbeHintergrund, &S::setFarbeHintergrund),
        feldEigenschaft("WandlerTitel", &S::WandlerTitel),
        feldEigenschaft("Nachkommastellen", &S::Nachkommastellen),
        feldEigenschaft("PfeilFarbe1", &S::PfeilFarbe1),
        feldEigenschaft("PfeilFarbe2", &S::PfeilFarbe2),
    };
    // The library reuses the three colour entries and adds its own font. It has no title, places
    // or arrow colours among its properties.
    static const std::array<Eigenschaft, 5> bibliothek{
        werkbank[0], werkbank[1], werkbank[2],
        zugriffEigenschaft("Schriftart", &S::Schriftart, &S::setSchriftart),
        zugriffEigenschaft("Schriftgröße", &S::Schriftgröße, &S::setSchriftgröße),
    };
    if (edition_ == Edition::Bibliothek)
        return bibliothek;
    return werkbank;
}

std::span<const Methode> sFlussdiagramm::eigeneMethoden() const
{
    using S = sFlussdiagramm;
    // A missing argument becomes an empty text or 0, so a short argument list still calls the
    // method.
    auto text = [](const QVariantList& a, int i) { return i < a.size() ? wertAus<QString>(a[i]) : QString(); };
    auto zahl = [](const QVariantList& a, int i) { return i < a.size() ? wertAus<double>(a[i]) : 0.0; };
    static const auto b1 = bezugsMethoden(QStringLiteral("BezugEingang1Zuweisen"), QStringLiteral("BezugEingang1Abfragen"), &S::BezugEingang1);
    static const auto b2 = bezugsMethoden(QStringLiteral("BezugEingang2Zuweisen"), QStringLiteral("BezugEingang2Abfragen"), &S::BezugEingang2);
    static const auto b3 = bezugsMethoden(QStringLiteral("BezugAusgang1Zuweisen"), QStringLiteral("BezugAusgang1Abfragen"), &S::BezugAusgang1);
    static const auto b4 = bezugsMethoden(QStringLiteral("BezugAusgang2Zuweisen"), QStringLiteral("BezugAusgang2Abfragen"), &S::BezugAusgang2);
    static const Methode zeichnen{QStringLiteral("Zeichnen"), [](Element& e, const QVariantList&) {
                                      static_cast<S&>(e).Zeichnen();
                                      return QVariant();
                                  }};
    static const Methode werte{QStringLiteral("WerteZuweisen"), [zahl](Element& e, const QVariantList& a) {
                                   static_cast<S&>(e).WerteZuweisen(zahl(a, 0), zahl(a, 1), zahl(a, 2), zahl(a, 3));
                                   return QVariant();
                               }};
    static const Methode namen{QStringLiteral("NamenZuweisen"), [text](Element& e, const QVariantList& a) {
                                   static_cast<S&>(e).NamenZuweisen(text(a, 0), text(a, 1), text(a, 2), text(a, 3), text(a, 4));
                                   return QVariant();
                               }};
    static const Methode einheiten{QStringLiteral("EinheitenZuweisen"), [text](Element& e, const QVariantList& a) {
                                       static_cast<S&>(e).EinheitenZuweisen(text(a, 0), text(a, 1), text(a, 2), text(a, 3));
                                       return QVariant();
                                   }};
    static const Methode farben{QStringLiteral("FarbenZuweisen"), [text](Element& e, const QVariantList& a) {
                                    static_cast<S&>(e).FarbenZuweisen(text(a, 0), text(a, 1), text(a, 2), text(a, 3));
                                    return QVariant();
                                }};
    // The workbench has the binding query and assign pairs but no FarbenZuweisen. The library has
    // FarbenZuweisen but no bindings.
    static const std::array<Methode, 12> werkbank{b1[0], b1[1], b2[0], b2[1], b3[0], b3[1], b4[0], b4[1],
                                                  zeichnen, werte, namen, einheiten};
    static const std::array<Methode, 5> bibliothek{zeichnen, werte, namen, einheiten, farben};
    if (edition_ == Edition::Bibliothek)
        return bibliothek;
    return werkbank;
}

// --- Settings ------------------------------------------------------------------------------------

void sFlussdiagramm::setFarbeRahmen(const QString& v)
{
    farbeRahmen_ = v;
    // Every colour or font setter redraws fully, including the layout.
    Zeichnen();
}

void sFlussdiagramm::setFarbeFüllung(const QString& v)
{
    farbeFüllung_ = v;
    Zeichnen();
}

void sFlussdiagramm::setFarbeHintergrund(const QString& v)
{
    farbeHintergrund_ = v;
    Zeichnen();
}

void sFlussdiagramm::setSchriftart(const QString& v)
{
    schriftart_ = v;
    Zeichnen();
}

void sFlussdiagramm::setSchriftgröße(short v)
{
    schriftgröße_ = v;
    Zeichnen();
}

void sFlussdiagramm::FarbenZuweisen(const QString& eingang1, const QString& eingang2,
                                    const QString& ausgang1, const QString& ausgang2)
{
    pfeile_[Eingang1].farbeFüllung = eingang1;
    pfeile_[Eingang2].farbeFüllung = eingang2;
    pfeile_[Ausgang1].farbeFüllung = ausgang1;
    pfeile_[Ausgang2].farbeFüllung = ausgang2;
    // Layout and labels are unchanged, so only the colours are refreshed. In the workbench these
    // per-arrow colours are not used.
    FarbenAnwenden();
}

// --- Members -------------------------------------------------------------------------------------

void sFlussdiagramm::Zeichnen()
{
    // Colours come first because FarbenAnwenden copies WandlerTitel into titel_, and Anordnen
    // measures titel_ to centre it. The arrow labels come last.
    FarbenAnwenden();
    Anordnen();
    PfeileAktualisieren();
}

void sFlussdiagramm::WerteZuweisen(double eingang1, double eingang2, double ausgang1, double ausgang2)
{
    const double werte[] = {eingang1, eingang2, ausgang1, ausgang2};
    // Values are rounded to two places on entry. The layout is untouched because only thickness
    // and labels depend on values.
    for (int i = 0; i < 4; ++i)
        pfeile_[i].wert = Plattform::Round(werte[i], 2);
    PfeileAktualisieren();
}

void sFlussdiagramm::NamenZuweisen(const QString& eingang1, const QString& eingang2,
                                   const QString& ausgang1, const QString& ausgang2,
                                   const QString& wandler)
{
    pfeile_[Eingang1].name = eingang1;
    pfeile_[Eingang2].name = eingang2;
    pfeile_[Ausgang1].name = ausgang1;
    pfeile_[Ausgang2].name = ausgang2;
    WandlerTitel = wandler;
    // FarbenAnwenden is what copies the new WandlerTitel into the shown title.
    FarbenAnwenden();
    PfeileAktualisieren();
}

void sFlussdiagramm::EinheitenZuweisen(const QString& eingang1, const QString& eingang2,
                                       const QString& ausgang1, const QString& ausgang2)
{
    pfeile_[Eingang1].einheit = eingang1;
    pfeile_[Eingang2].einheit = eingang2;
    pfeile_[Ausgang1].einheit = ausgang1;
    pfeile_[Ausgang2].einheit = ausgang2;
    PfeileAktualisieren();
}

// --- Element interface ---------------------------------------------------------------------------

void sFlussdiagramm::SchriftenAktualisieren()
{
    // The library keeps its own font, so a program-wide font change does not reach it.
    if (edition_ != Edition::Werkbank)
        return;
    FarbenAnwenden();
    Zeichnen();
}

void sFlussdiagramm::ZeitschrittAusführen()
{
    if (edition_ != Edition::Werkbank)
        return;
    auto& d = Elementdienste::dienste;
    const int anzahl = d.AnzahlObjekte();
    for (int i = 0; i < 4; ++i) {
        const Bezug& b = bezug(i);
        // Only bindings whose object number lies between 1 and the current object count are read.
        // Any other arrow keeps its last value.
        if (b.ObjektNummer >= 1 && b.ObjektNummer <= anzahl)
            pfeile_[i].wert = d.GrößenAbfrageN(b.ObjektNummer, b.GrößenNummer, b.Teil);
    }
    Zeichnen();
}

void sFlussdiagramm::AnzeigeAktualisieren()
{
    if (edition_ == Edition::Werkbank)
        Zeichnen();
}

void sFlussdiagramm::LeistenBestücken()
{
    if (edition_ != Edition::Werkbank)
        return;
    auto& d = Elementdienste::dienste;
    for (int i = 0; i < 4; ++i) {
        Bezug& b = bezug(i);
        // A component suffix only for the small component letters.
        const QString zusatz = QStringLiteral(" (") + b.Teil + u')';
        // The suffix is added only for the components x, y and z. Example: Teil "x" shows as "
        // (x)" after the symbol, and any other Teil adds nothing.
        const bool mitZusatz = zusatz == QLatin1String(" (x)") || zusatz == QLatin1String(" (y)") || zusatz == QLatin1String(" (z)");
        // Name and unit change only for bindings that resolve. The others keep what they had.
        if (Elementdienste::bezugAuflösen(b)) {
            pfeile_[i].name = d.FormelzeichenN(b.ObjektNummer, b.GrößenNummer) + (mitZusatz ? zusatz : QString());
            pfeile_[i].einheit = d.EinheitN(b.ObjektNummer, b.GrößenNummer);
        }
    }
    Zeichnen();
}

// --- Colours, layout, arrows ---------------------------------------------------------------------

QFont sFlussdiagramm::schrift() const
{
    // The workbench uses the program-wide font definitions. The library uses its own font and
    // size, falling back to 8 points for a size of zero or less.
    QFont f(edition_ == Edition::Werkbank ? mDefinitionen::SchriftName : schriftart_);
    const double größe = edition_ == Edition::Werkbank ? mDefinitionen::SchriftGröße : schriftgröße_;
    f.setPointSizeF(größe > 0 ? größe : 8.0);
    return f;
}

void sFlussdiagramm::FarbenAnwenden()
{
    titel_ = WandlerTitel;
    füllung_ = farbe(farbeFüllung_);
    hintergrund_ = farbe(farbeHintergrund_);
    rahmenFarbe_ = farbe(farbeRahmen_);
    for (int i = 0; i < 4; ++i) {
        Pfeil& p = pfeile_[i];
        p.hintergrund = hintergrund_;
        if (edition_ == Edition::Bibliothek)
            p.füllung = farbe(p.farbeFüllung);
        else
            p.füllung = farbe(i == Eingang1 || i == Ausgang1 ? PfeilFarbe1 : PfeilFarbe2);
    }
    update();
}

void sFlussdiagramm::Anordnen()
{
    const double SW = Plattform::twipsAusPixel(width());
    const double SH = Plattform::twipsAusPixel(height());
    // Example: 1500 by 900 twips gives margins of 100 and 60, and an inner area of 1300 by 780.
    // The box is 300 wide at x=600. The arrows are 500 wide and 390 high, at x=100 on the left and
    // x=900 on the right.
    const double mx = SW / 15, my = SH / 15;
    const double W = SW - 2 * mx, H = SH - 2 * my;
    const double w = SW / 5;
    const double a = (W - w) / 2;
    const double h = H / 2;
    rahmen_ = QRectF(0, 0, SW, SH);
    wandler_ = QRectF(mx + a, my, w, H);
    const QFontMetricsF maß(schrift());
    // The title is measured in pixels and converted to twips, because the whole layout is in
    // twips.
    const QSizeF text(maß.horizontalAdvance(titel_) * Plattform::TwipsProPixel, maß.height() * Plattform::TwipsProPixel);
    wandlerText_ = QRectF(wandler_.left() + (w - text.width()) / 2, wandler_.top() + (H - text.height()) / 2,
                          text.width(), text.height());
    const double rechts = mx + (W + w) / 2;
    pfeile_[Eingang1].rechteck = QRectF(mx, my, a, h);
    pfeile_[Eingang2].rechteck = QRectF(mx, my + h, a, h);
    pfeile_[Ausgang1].rechteck = QRectF(rechts, my, a, h);
    pfeile_[Ausgang2].rechteck = QRectF(rechts, my + h, a, h);
    update();
}

void sFlussdiagramm::PfeileAktualisieren()
{
    const bool bibliothek = edition_ == Edition::Bibliothek;
    // The library counts only values above 0 and keeps the sign in the thickness.
    auto betrag = [bibliothek](double v) { return bibliothek ? v : std::abs(v); };
    // Thickness is relative to the larger value of the two arrows in the same row. Example in the
    // workbench: 10 and -20 give a maximum of 20, so thicknesses 0.5 and 1.
    auto maximum = [&](const Pfeil& a, const Pfeil& b) {
        double m = 0.0;
        if (betrag(a.wert) > m)
            m = betrag(a.wert);
        if (betrag(b.wert) > m)
            m = betrag(b.wert);
        // When no value counts, 1 is used as the divisor, so thickness comes out as the raw value
        // instead of a division by zero.
        return m == 0.0 ? 1.0 : m;
    };
    maximum1_ = maximum(pfeile_[Eingang1], pfeile_[Ausgang1]);
    maximum2_ = maximum(pfeile_[Eingang2], pfeile_[Ausgang2]);
    // Rounding takes no negative number of places: those round to whole numbers.
    const int stellen = std::max<int>(Nachkommastellen, 0);
    for (int i = 0; i < 4; ++i) {
        Pfeil& p = pfeile_[i];
        const bool zeile1 = i == Eingang1 || i == Ausgang1;
        const double bezugswert = zeile1 ? maximum1_ : maximum2_;
        // In the library a negative value keeps its sign in Breite. Example: -5 beside 10 gives
        // -0.5.
        p.Breite = bibliothek ? p.wert / bezugswert : std::abs(p.wert / bezugswert);
        // A row is at rest only when both of its values are exactly 0. Drawing uses this to decide
        // where the label goes.
        p.zeileRuht = zeile1 ? pfeile_[Eingang1].wert == 0.0 && pfeile_[Ausgang1].wert == 0.0
                             : pfeile_[Eingang2].wert == 0.0 && pfeile_[Ausgang2].wert == 0.0;
        // The library shows the value as stored. The workbench rounds it to Nachkommastellen.
        const double gezeigt = bibliothek ? p.wert : Plattform::Round(p.wert, stellen);
        p.Beschriftung = p.name + QStringLiteral(" = ") + Plattform::CStr(gezeigt) + u' ' + p.einheit;
    }
    update();
}

// --- Drawing -------------------------------------------------------------------------------------

void sFlussdiagramm::zeichnen(Plattform::Zeichenfläche& f) const
{
    f.setMaßstab(Plattform::Zeichenfläche::Maßstab::Twips);
    f.löschen(hintergrund_);
    f.setStift(rahmenFarbe_);
    f.setFüllung(hintergrund_);
    // The frame is pulled in by one pixel at the right and bottom so its stroke stays inside the
    // widget.
    f.rechteck(rahmen_.adjusted(0, 0, -Plattform::TwipsProPixel, -Plattform::TwipsProPixel));
    f.setFüllung(füllung_);
    // The corner radius is a fifth of the box width.
    f.abgerundetesRechteck(wandler_, wandler_.width() / 5, wandler_.width() / 5);
    const QFont s = schrift();
    f.setSchrift(s.family(), s.pointSizeF());
    f.setTextfarbe(Qt::black);
    f.text(wandlerText_.topLeft(), titel_);

    for (const Pfeil& p : pfeile_) {
        // Value shape pointing right: the band of height B is centred, the shaft takes 5/8 of
        // it, the head the whole band over the last 7/16 of the length.
        const QRectF& r = p.rechteck;
        const double W = r.width(), H = r.height();
        // Example: a height of 390 and Breite 0.5 give a band of 195, offset by 97.5. The shaft
        // then runs from about 134 to 256, and the head starts at 9/16 of the width.
        const double B = H * p.Breite, o = H * (1 - p.Breite) / 2;
        const QPointF ecke = r.topLeft();
        const std::array<QPointF, 7> punkte{
            ecke + QPointF(0, o + 3 * B / 16), ecke + QPointF(9 * W / 16, o + 3 * B / 16),
            ecke + QPointF(9 * W / 16, o), ecke + QPointF(W, H / 2),
            ecke + QPointF(9 * W / 16, o + B), ecke + QPointF(9 * W / 16, o + 13 * B / 16),
            ecke + QPointF(0, o + 13 * B / 16)};
        f.setStift(Qt::black);
        f.setFüllung(p.füllung);
        f.polygon(punkte);
        if (!p.Beschriftung.isEmpty()) {
            const double höhe = f.textHöhe(p.Beschriftung);
            double oben = r.top() + (H - höhe) / 2;
            // The label stands in the middle of the shaft. On a shaft lower than the label the
            // outline would run through it: in a row that carries a flow, the label stands just
            // above the arrow. A row at rest (both values 0, before a run) keeps its labels in
            // the middle of their lines.
            if (!p.zeileRuht && 5 * std::abs(B) / 8 < höhe)
                oben = std::max(r.top(), r.top() + (H - std::abs(B)) / 2 - höhe - 2 * Plattform::TwipsProPixel);
            // The label is centred horizontally over the arrow's rectangle.
            f.text(QPointF(r.left() + (W - f.textBreite(p.Beschriftung)) / 2, oben), p.Beschriftung);
        }
    }
}

void sFlussdiagramm::paintEvent(QPaintEvent*)
{
    Plattform::MalerZeichenfläche f(*this);
    zeichnen(f);
}

void sFlussdiagramm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A resize recomputes everything, because the whole layout is proportional to the widget's
    // size.
    Zeichnen();
}

} // namespace Applikation
