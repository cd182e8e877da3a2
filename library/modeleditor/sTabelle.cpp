#include "library/modeleditor/sTabelle.h"

#include "platform/MalerZeichenflaeche.h"
#include "platform/Schriften.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace Quindel {

using Applikation::Eigenschaft;
using Applikation::Methode;
using Applikation::wertAus;

namespace {

const QColor Überschriftband(200, 200, 200);
const QColor Markierfarbe(255, 200, 0);
constexpr QChar Trenner = u'|';

// The canvas draws its cells in Arial 8 (bold for the heading row).
QString zellschrift()
{
    const QString installiert = Plattform::installierteSchrift(QStringLiteral("Arial"));
    return installiert.isEmpty() ? QStringLiteral("Arial") : installiert;
}

template <typename V>
void größeSetzen(V& v, int n)
{
    v.resize(static_cast<std::size_t>(std::max(n, 0)));
}

} // namespace

sTabelle::sTabelle(QWidget* eltern) : QWidget(eltern), schrift_(Plattform::schrift(QStringLiteral("MS Sans Serif"), 8))
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(p);
    resize(320, 240); // 4800 × 3600 twips
    anfänge_.resize(1);
    oberkanten_.resize(1);
}

double sTabelle::MillimeterProPixel()
{
    return 25.4 / 96.0;
}

bool sTabelle::zelle(int& zeile, int& spalte) const
{
    if (zeilen_.isEmpty() || breiten_.empty())
        return false;
    zeile = std::clamp(zeile, 1, static_cast<int>(zeilen_.size()));
    spalte = std::clamp(spalte, 1, static_cast<int>(breiten_.size()));
    return true;
}

QString sTabelle::Wert(int zeile, int spalte) const
{
    if (!zelle(zeile, spalte))
        return QString();
    const QStringList zellen = (zeilen_[zeile - 1] + Trenner).split(Trenner);
    return spalte < zellen.size() ? zellen[spalte - 1] : QString();
}

void sTabelle::setWert(int zeile, int spalte, const QString& wert)
{
    if (!zelle(zeile, spalte))
        return;
    const QString s = zeilen_[zeile - 1] + Trenner;
    qsizetype vorher = -1, p = -1;
    for (int k = 0; k < spalte; ++k) {
        vorher = p;
        p = s.indexOf(Trenner, p + 1);
        if (p < 0)
            break;
    }
    if (p >= 0)
        zeilen_[zeile - 1] = s.left(vorher + 1) + wert + s.mid(p, s.size() - 1 - p);
    else
        zeilen_[zeile - 1] = s + wert;
    SpaltenbreitenBerechnen();
    Neuzeichnen();
}

void sTabelle::setAnzahlZeilen(short n)
{
    if (n < 0)
        return;
    zeilen_.resize(n);
    größeSetzen(oberkanten_, n + 1);
    Neuzeichnen();
}

void sTabelle::setAnzahlSpalten(short n)
{
    if (n < 0)
        return;
    größeSetzen(breiten_, n);
    größeSetzen(anfänge_, n + 1);
    SpaltenbreitenBerechnen();
    Neuzeichnen();
}

void sTabelle::setÜberschrift(bool an)
{
    überschrift_ = an;
    SpaltenbreitenBerechnen();
    Neuzeichnen();
}

void sTabelle::setZeileMarkierbar(bool an)
{
    zeileMarkierbar_ = an;
    Neuzeichnen();
}

void sTabelle::setSpalteMarkierbar(bool an)
{
    spalteMarkierbar_ = an;
    Neuzeichnen();
}

void sTabelle::setMarkierteZeile(short z)
{
    markierteZeile_ = z;
    Neuzeichnen();
}

void sTabelle::setMarkierteSpalte(short s)
{
    markierteSpalte_ = s;
    Neuzeichnen();
}

void sTabelle::Aktualisieren()
{
    GrößeAnpassen();
    SpaltenbreitenBerechnen();
    Neuzeichnen();
}

void sTabelle::GrößeAnpassen()
{
    const QSize größe(std::max(width(), 1), std::max(height(), 1));
    if (bild_.size() != größe)
        bild_ = QImage(größe, QImage::Format_RGB32);
}

void sTabelle::MarkierungAufheben()
{
    markierteZeile_ = 0;
    markierteSpalte_ = 0;
    Neuzeichnen();
}

void sTabelle::SpaltenbreitenBerechnen()
{
    const std::size_t n = breiten_.size();
    if (n == 0)
        return;
    const QFontMetricsF maß = bild_.isNull() ? QFontMetricsF(schrift_) : QFontMetricsF(schrift_, &bild_);
    std::vector<double> roh(n, zeilen_.isEmpty() ? 1.0 : 0.0);
    for (const QString& zeile : std::as_const(zeilen_)) {
        const QStringList zellen = zeile.split(Trenner);
        for (std::size_t c = 0; c < n && c < static_cast<std::size_t>(zellen.size()); ++c)
            roh[c] = std::max(roh[c], maß.horizontalAdvance(zellen[c]));
    }
    double summe = 0;
    for (double r : roh)
        summe += r;
    for (std::size_t c = 0; c < n; ++c)
        breiten_[c] = summe > 0 ? 100 * roh[c] / summe : 100.0 / n;
}

bool sTabelle::markiert(int zeile, int spalte) const
{
    return (markierteSpalte_ == spalte && (markierteZeile_ == zeile || markierteZeile_ == 0))
        || (markierteSpalte_ == 0 && markierteZeile_ == zeile);
}

void sTabelle::zeichnen(Plattform::Zeichenfläche& f)
{
    const double mm = MillimeterProPixel();
    f.setBenutzerMaßstab(0, 0, f.größePixel().width() * mm, f.größePixel().height() * mm);
    const double W = f.skalenBreite(), H = f.skalenHöhe(), u = W / 100;
    const QString name = zellschrift();
    f.löschen(Qt::white);
    f.setSchrift(name, 8);
    const double h = f.textHöhe(QStringLiteral("XXX"));
    if (überschrift_) {
        f.setStift(Überschriftband, 1);
        f.setFüllung(Überschriftband);
        f.rechteck(QRectF(QPointF(0, 0), QPointF(W, h)));
    }
    const int zeilen = AnzahlZeilen(), spalten = AnzahlSpalten();
    double x = 0;
    for (int c = 1; c <= spalten; ++c) {
        anfänge_[c - 1] = x;
        x += breiten_[c - 1] * u;
    }
    anfänge_[spalten] = x;
    f.setTextfarbe(Qt::black);
    for (int r = 1; r <= zeilen; ++r) {
        const double y = h * (r - 1);
        oberkanten_[r - 1] = y;
        f.setSchrift(name, 8, r == 1 && überschrift_);
        const QStringList zellen = (zeilen_[r - 1] + Trenner).split(Trenner);
        for (int c = 1; c <= spalten; ++c) {
            const double links = anfänge_[c - 1], breite = breiten_[c - 1] * u;
            if (markiert(r, c)) {
                f.setStift(Markierfarbe, 1);
                f.setFüllung(Markierfarbe);
                f.rechteck(QRectF(QPointF(links, y), QPointF(links + breite, y + h)));
            }
            const QString text = c < zellen.size() ? zellen[c - 1] : QString();
            f.text(QPointF(links + (breite - f.textBreite(text)) / 2, y), text);
        }
    }
    oberkanten_[zeilen] = h * zeilen;
    f.setStift(Qt::black, 1);
    f.keineFüllung();
    if (überschrift_)
        f.linie(QPointF(0, h), QPointF(W, h));
    for (int i = 1; i < spalten; ++i)
        f.linie(QPointF(anfänge_[i], 0), QPointF(anfänge_[i], H));
    schrift_ = f.schrift();
}

void sTabelle::Neuzeichnen()
{
    GrößeAnpassen();
    {
        Plattform::MalerZeichenfläche f(bild_);
        zeichnen(f);
    }
    update();
}

void sTabelle::Klick(double x, double y)
{
    markierteZeile_ = 0;
    markierteSpalte_ = 0;
    if (zeileMarkierbar_)
        for (std::size_t r = 0; r + 1 < oberkanten_.size(); ++r)
            if (oberkanten_[r] <= y && y < oberkanten_[r + 1])
                markierteZeile_ = static_cast<short>(r + 1);
    if (spalteMarkierbar_)
        for (std::size_t c = 0; c + 1 < anfänge_.size(); ++c)
            if (anfänge_[c] < x && x < anfänge_[c + 1])
                markierteSpalte_ = static_cast<short>(c + 1);
    if (überschrift_ && markierteZeile_ == 1)
        markierteZeile_ = 0;
    Neuzeichnen();
    Markierung(markierteZeile_, markierteSpalte_);
}

void sTabelle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, bild_);
}

void sTabelle::resizeEvent(QResizeEvent*)
{
    Aktualisieren();
}

void sTabelle::mousePressEvent(QMouseEvent* e)
{
    const QPointF p = e->position() * MillimeterProPixel();
    Klick(p.x(), p.y());
}

// ---- Access by name ------------------------------------------------------------------------------

namespace {

sTabelle& t(Applikation::Element& e) { return static_cast<sTabelle&>(e); }

int zahl(const QVariantList& a, int i)
{
    return i < a.size() ? wertAus<int>(a[i]) : 0;
}

template <typename T, typename S>
Eigenschaft feld(const char* name, T (sTabelle::*lesen)() const, void (sTabelle::*schreiben)(S))
{
    return Applikation::zugriffEigenschaft<sTabelle>(QString::fromUtf8(name), lesen, schreiben);
}

Methode methode(const char* name, void (sTabelle::*f)())
{
    return {QString::fromUtf8(name), [f](Applikation::Element& e, const QVariantList&) {
                (t(e).*f)();
                return QVariant();
            }};
}

} // namespace

std::span<const Eigenschaft> sTabelle::eigeneEigenschaften() const
{
    static const std::array<Eigenschaft, 7> tabelle{
        feld("AnzahlZeilen", &sTabelle::AnzahlZeilen, &sTabelle::setAnzahlZeilen),
        feld("AnzahlSpalten", &sTabelle::AnzahlSpalten, &sTabelle::setAnzahlSpalten),
        feld("Überschrift", &sTabelle::Überschrift, &sTabelle::setÜberschrift),
        feld("ZeileMarkierbar", &sTabelle::ZeileMarkierbar, &sTabelle::setZeileMarkierbar),
        feld("SpalteMarkierbar", &sTabelle::SpalteMarkierbar, &sTabelle::setSpalteMarkierbar),
        feld("MarkierteZeile", &sTabelle::MarkierteZeile, &sTabelle::setMarkierteZeile),
        feld("MarkierteSpalte", &sTabelle::MarkierteSpalte, &sTabelle::setMarkierteSpalte),
    };
    return tabelle;
}

std::span<const Methode> sTabelle::eigeneMethoden() const
{
    static const std::array<Methode, 4> tabelle{
        // Wert(Zeile, Spalte) reads; a third argument writes it.
        Methode{QStringLiteral("Wert"),
                [](Applikation::Element& e, const QVariantList& a) {
                    if (a.size() >= 3) {
                        t(e).setWert(zahl(a, 0), zahl(a, 1), wertAus<QString>(a[2]));
                        return QVariant();
                    }
                    return QVariant(t(e).Wert(zahl(a, 0), zahl(a, 1)));
                }},
        methode("Aktualisieren", &sTabelle::Aktualisieren),
        methode("GrößeAnpassen", &sTabelle::GrößeAnpassen),
        methode("MarkierungAufheben", &sTabelle::MarkierungAufheben),
    };
    return tabelle;
}

} // namespace Quindel
