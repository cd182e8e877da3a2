// Output element: the shown texts, fonts, layout of the parts and drawing.
#include "elements/sAusgabe.h"

#include "elements/Elementdienste.h"
#include "engine/mBerechnung.h"
#include "platform/MalerZeichenflaeche.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"
#include "stores/mDefinitionen.h"

#include "platform/Schriften.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace Applikation {

namespace {
constexpr double MindestBreite = 800.0;
constexpr double MindestHöheWerkbank = 150.0;
constexpr double MindestHöheBibliothek = 255.0;
constexpr double PunktGröße = 30.0;
constexpr double PotenzFaktor = 0.6;
} // namespace

sAusgabe::Modus sAusgabe::modus() const
{
    if (edition_ == Edition::Bibliothek) {
        switch (wertAnpassungNummer_) {
        case 0: return Modus::Zehnerpotenzen;
        case 1: return Modus::Einheitenpräfix;
        case 2: return Modus::Ausgeschaltet;
        default: return Modus::Keiner;
        }
    }
    if (wertAnpassung_ == QStringLiteral("Einheitenpräfix"))
        return Modus::Einheitenpräfix;
    if (wertAnpassung_ == QStringLiteral("Zehnerpotenzen"))
        return Modus::Zehnerpotenzen;
    if (wertAnpassung_ == QStringLiteral("Ausgeschaltet"))
        return Modus::Ausgeschaltet;
    return Modus::Keiner;
}

void sAusgabe::FarbenAnwenden()
{
    füllung_ = Elementdienste::farbe(farbeHintergrund_, farbQuelle_);
    rahmen_ = Elementdienste::farbe(farbeRahmen_, farbQuelle_);
    update();
}

void sAusgabe::Aktualisieren()
{
    FarbenAnwenden();
    TexteAnzeigen();
}

void sAusgabe::TexteAnzeigen()
{
    if (imAktualisieren_)
        return;
    imAktualisieren_ = true;
    teile_[ttTitel].text = titel_;

    // Rounding takes no negative number of places: those round to whole numbers.
    const short stellen = std::max<short>(nachkommastellen_, 0);
    const QString vorsatz = variable_ + QStringLiteral(" = ");
    double v = wert_;
    switch (modus()) {
    case Modus::Einheitenpräfix:
        teile_[ttWert].text = vorsatz + mBerechnung::WertMitEinheit(v, einheit_, stellen);
        teile_[ttEinheit].text.clear();
        teile_[ttPotenz].text.clear();
        break;
    case Modus::Zehnerpotenzen: {
        int p = 0;
        // An infinite value has no mantissa; it is shown as it is.
        if (v != 0.0 && std::isfinite(v)) {
            while (std::abs(v) >= 1000.0) {
                v /= 1000.0;
                p += 3;
            }
            while (std::abs(v) < 0.001) {
                v *= 1000.0;
                p -= 3;
            }
        }
        v = Plattform::Round(v, stellen);
        teile_[ttPotenz].text = p != 0 ? QString::number(p) : QString();
        teile_[ttEinheit].text = einheit_;
        teile_[ttWert].text = vorsatz + Plattform::CStr(v);
        break;
    }
    case Modus::Ausgeschaltet:
        v = Plattform::Round(v, stellen);
        teile_[ttWert].text = vorsatz + Plattform::CStr(v);
        teile_[ttPotenz].text.clear();
        teile_[ttEinheit].text = einheit_;
        break;
    case Modus::Keiner:
        break;
    }
    Anordnen();
    imAktualisieren_ = false;
    update();
}

QSizeF sAusgabe::textGröße(Beschriftung b) const
{
    const Teil& t = teile_[b];
    // A label is measured again only when its text or font changed: at every step only the
    // value's text is new, and the labels around it keep their sizes.
    if (t.größe && t.gemessenerText == t.text && t.gemesseneSchrift == t.schrift)
        return *t.größe;
    const QFontMetricsF maß(t.schrift);
    // A label sized to an empty text keeps the height of one line and no width.
    const double breite = t.text.isEmpty() ? 0.0 : maß.horizontalAdvance(t.text);
    t.größe = QSizeF(breite * Plattform::TwipsProPixel, maß.height() * Plattform::TwipsProPixel);
    t.gemessenerText = t.text;
    t.gemesseneSchrift = t.schrift;
    return *t.größe;
}

void sAusgabe::MindestgrößeHalten()
{
    const double mindestHöhe = edition_ == Edition::Werkbank ? MindestHöheWerkbank : MindestHöheBibliothek;
    const int h = std::max(height(), Plattform::pixelAusTwips(mindestHöhe));
    const int w = std::max(width(), Plattform::pixelAusTwips(MindestBreite));
    if (h != height() || w != width())
        resize(w, h);
}

void sAusgabe::Anordnen()
{
    const double W = Plattform::twipsAusPixel(width());
    const double H = Plattform::twipsAusPixel(height());
    std::array<QSizeF, AnzahlBeschriftungen> g;
    for (int i = 0; i < AnzahlBeschriftungen; ++i)
        g[i] = textGröße(static_cast<Beschriftung>(i));
    const double T = g[ttTitel].height();
    const double oben = H / 2 - T / 2;

    auto setzen = [this, &g](Beschriftung b, double links, double obenB) {
        teile_[b].rechteck = QRectF(QPointF(links, obenB), g[b]);
    };
    setzen(ttTitel, 60, oben);
    const double einheitLinks = W - g[ttEinheit].width() - 60;
    setzen(ttEinheit, einheitLinks, oben);

    double punktLinks = einheitLinks;
    double punktOben = -100;
    if (!teile_[ttPotenz].text.isEmpty()) {
        const double potenzLinks = einheitLinks - g[ttPotenz].width() - 30;
        setzen(ttPotenz, potenzLinks, oben - g[ttPotenz].height() / 3);
        teile_[ttZehn].text = QStringLiteral("10");
        g[ttZehn] = textGröße(ttZehn);
        const double zehnLinks = potenzLinks - g[ttZehn].width() - 15;
        setzen(ttZehn, zehnLinks, oben);
        punktLinks = zehnLinks - PunktGröße - 15;
        punktOben = H / 2;
    } else {
        // Without an exponent the group is empty and the dot stands out of sight.
        setzen(ttPotenz, einheitLinks - 30, oben - g[ttPotenz].height() / 3);
        teile_[ttZehn].text.clear();
        g[ttZehn] = textGröße(ttZehn);
        setzen(ttZehn, einheitLinks, oben);
    }
    punkt_ = QRectF(punktLinks, punktOben, PunktGröße, PunktGröße);
    setzen(ttWert, punktLinks - g[ttWert].width() - 30, oben);
}

double sAusgabe::minimaleBreite() const { return textGröße(ttTitel).width() + 110.0; }

double sAusgabe::minimaleHöhe() const { return textGröße(ttTitel).height() + 75.0; }

void sAusgabe::SchriftenSetzen()
{
    const bool bibliothek = edition_ == Edition::Bibliothek;
    const QString name = bibliothek ? schriftart_ : mDefinitionen::SchriftName;
    const double größe = bibliothek ? schriftgröße_ : mDefinitionen::SchriftGröße;
    // An assignment that cannot be made is skipped: that label keeps its previous font.
    // The name resolves as for every other element ("Arial" to its installed metric twin).
    const QString familie = Plattform::installierteSchrift(name);
    const bool nameGeht = !familie.isEmpty();
    bool größeGing = true;
    for (int i = 0; i < AnzahlBeschriftungen; ++i) {
        QFont& f = teile_[i].schrift;
        if (nameGeht)
            f.setFamily(familie);
        const double punkte = (i == ttPotenz ? PotenzFaktor : 1.0) * größe;
        if (punkte > 0 && std::isfinite(punkte))
            f.setPointSizeF(punkte);
        else
            größeGing = false;
    }
    // The library replaces a setting that could not be applied; the replacement takes effect
    // the next time the fonts are applied.
    if (bibliothek) {
        if (!nameGeht)
            schriftart_ = QStringLiteral("Arial");
        if (!größeGing)
            schriftgröße_ = 7;
    }
    Aktualisieren();
}

void sAusgabe::zeichnen(Plattform::Zeichenfläche& f) const
{
    if (!sichtbar_)
        return;
    f.setMaßstab(Plattform::Zeichenfläche::Maßstab::Twips);
    const double W = f.skalenBreite();
    const double H = f.skalenHöhe();
    // The one-pixel border lies inside the element.
    const double halb = Plattform::TwipsProPixel / 2.0;
    f.setStift(rahmen_, 1);
    f.setFüllung(füllung_);
    f.rechteck(QRectF(QPointF(halb, halb), QPointF(W - halb, H - halb)));

    const QColor textFarbe = QGuiApplication::palette().color(QPalette::WindowText);
    f.setTextfarbe(textFarbe);
    for (const Teil& t : teile_) {
        if (t.text.isEmpty())
            continue;
        f.setSchrift(t.schrift.family(), t.schrift.pointSizeF());
        f.text(t.rechteck.topLeft(), t.text);
    }
    f.keinStift();
    f.setFüllung(Qt::black);
    f.ellipse(punkt_);
}

void sAusgabe::paintEvent(QPaintEvent*)
{
    Plattform::MalerZeichenfläche f(*this);
    zeichnen(f);
}

void sAusgabe::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    MindestgrößeHalten();
    Aktualisieren();
}

void sAusgabe::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    MindestgrößeHalten();
    Aktualisieren();
}

} // namespace Applikation
