/*
 * Keeps a rendered image of the grid table and redraws it on every change to cells, counts or
 * marking; column widths are recomputed first only when their text could have changed. Drawing
 * sets a millimetre scale from the pixel size, lays the columns out as percentages of the width,
 * and writes the column starts and row tops back into the cell store. Clicks convert pixels to
 * millimetres, pick the row or column the store reports, redraw, then raise Markierung. The font a
 * drawing leaves is kept for measuring text. Static tables give the host its properties and
 * methods by name.
 */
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

// The canvas draws its cells in Arial 8 (bold for the heading row).
QString zellschrift()
{
    // An empty answer from the platform falls back to the plain family name.
    const QString installiert = Plattform::installierteSchrift(QStringLiteral("Arial"));
    return installiert.isEmpty() ? QStringLiteral("Arial") : installiert;
}

} // namespace

// This font only serves width measurement until the first drawing replaces it with the canvas
// font.
sTabelle::sTabelle(QWidget* eltern) : QWidget(eltern), schrift_(Plattform::schrift(QStringLiteral("MS Sans Serif"), 8))
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(p);
    resize(320, 240); // 4800 × 3600 twips
}

double sTabelle::MillimeterProPixel()
{
    // A fixed 96 pixels per inch: about 0.2646 mm per pixel; drawing and clicks share it, so they
    // agree.
    return 25.4 / 96.0;
}

void sTabelle::setWert(int zeile, int spalte, const QString& wert)
{
    // Nothing is remeasured or redrawn when the store reports no change.
    if (!zellen_.setWert(zeile, spalte, wert))
        return;
    SpaltenbreitenBerechnen();
    Neuzeichnen();
}

void sTabelle::setAnzahlZeilen(short n)
{
    if (zellen_.setAnzahlZeilen(n))
        Neuzeichnen();
}

void sTabelle::setAnzahlSpalten(short n)
{
    if (!zellen_.setAnzahlSpalten(n))
        return;
    SpaltenbreitenBerechnen();
    Neuzeichnen();
}

void sTabelle::MarkierungGeändert(Änderung was)
{
    if (was == Änderung::Überschrift)
        SpaltenbreitenBerechnen();
    Neuzeichnen();
}

void sTabelle::Aktualisieren()
{
    // The image is sized first, so measurement and drawing use the new size.
    GrößeAnpassen();
    SpaltenbreitenBerechnen();
    Neuzeichnen();
}

void sTabelle::GrößeAnpassen()
{
    // At least 1 × 1, so the image is never null even for a zero-sized widget.
    const QSize größe(std::max(width(), 1), std::max(height(), 1));
    if (bild_.size() != größe)
        bild_ = QImage(größe, QImage::Format_RGB32);
}

void sTabelle::SpaltenbreitenBerechnen()
{
    // Measured in the canvas font as the last drawing left it.
    const QFontMetricsF maß = bild_.isNull() ? QFontMetricsF(schrift_) : QFontMetricsF(schrift_, &bild_);
    // Metrics built on the image use its resolution; before any image exists they fall back to the
    // font alone.
    zellen_.SpaltenbreitenBerechnen([&maß](const QString& text) { return maß.horizontalAdvance(text); });
}

bool sTabelle::markiert(int zeile, int spalte) const
{
    // A column with row 0 marks the whole column, column 0 with a row marks the whole row, and
    // both set mark one cell; with both 0 nothing matches, as rows and columns count from 1.
    return (markierteSpalte_ == spalte && (markierteZeile_ == zeile || markierteZeile_ == 0))
        || (markierteSpalte_ == 0 && markierteZeile_ == zeile);
}

void sTabelle::zeichnen(Plattform::Zeichenfläche& f)
{
    const double mm = MillimeterProPixel();
    // For example, 320 pixels wide gives W ≈ 84.7 mm, and u ≈ 0.847, so a 25 % column spans about
    // 21.2 mm.
    f.setBenutzerMaßstab(0, 0, f.größePixel().width() * mm, f.größePixel().height() * mm);
    const double W = f.skalenBreite(), H = f.skalenHöhe(), u = W / 100;
    const QString name = zellschrift();
    f.löschen(Qt::white);
    f.setSchrift(name, 8);
    // Every row has this height, whatever its texts.
    const double h = f.textHöhe(QStringLiteral("XXX"));
    if (überschrift_) {
        f.setStift(Überschriftband, 1);
        f.setFüllung(Überschriftband);
        f.rechteck(QRectF(QPointF(0, 0), QPointF(W, h)));
    }
    const int zeilen = AnzahlZeilen(), spalten = AnzahlSpalten();
    const std::vector<double>& breiten = zellen_.Spaltenbreiten();
    // Written in place; they need spalten + 1 and zeilen + 1 entries for the right and bottom
    // edges.
    std::vector<double>& anfänge = zellen_.Spaltenanfänge();
    std::vector<double>& oberkanten = zellen_.Zeilenoberkanten();
    double x = 0;
    for (int c = 1; c <= spalten; ++c) {
        // Running sum: widths 30 and 70 over 84.7 mm give starts 0 and 25.4 and a right edge of
        // 84.7.
        anfänge[c - 1] = x;
        x += breiten[c - 1] * u;
    }
    anfänge[spalten] = x;
    f.setTextfarbe(Qt::black);
    for (int r = 1; r <= zeilen; ++r) {
        const double y = h * (r - 1);
        oberkanten[r - 1] = y;
        // Set for each row, so only the heading row is bold.
        f.setSchrift(name, 8, r == 1 && überschrift_);
        const QStringList zellen = zellen_.Zellen(r);
        for (int c = 1; c <= spalten; ++c) {
            const double links = anfänge[c - 1], breite = breiten[c - 1] * u;
            // The fill comes before the text so the text stays on top.
            if (markiert(r, c)) {
                f.setStift(Markierfarbe, 1);
                f.setFüllung(Markierfarbe);
                f.rechteck(QRectF(QPointF(links, y), QPointF(links + breite, y + h)));
            }
            // A row may hold fewer texts than there are columns; the rest are empty.
            const QString text = c <= zellen.size() ? zellen[c - 1] : QString();
            f.beschriftung(QRectF(links, y, breite, f.textHöhe(text)), text);
        }
    }
    oberkanten[zeilen] = h * zeilen;
    f.setStift(Qt::black, 1);
    f.keineFüllung();
    if (überschrift_)
        f.linie(QPointF(0, h), QPointF(W, h));
    // Lines only between columns, over the full height; the outer edges get none.
    for (int i = 1; i < spalten; ++i)
        f.linie(QPointF(anfänge[i], 0), QPointF(anfänge[i], H));
    // Kept so the next width computation measures in the font this drawing used.
    schrift_ = f.schrift();
}

void sTabelle::Neuzeichnen()
{
    GrößeAnpassen();
    {
        // The inner scope ends the surface before update() schedules the paint that reads the
        // image.
        Plattform::MalerZeichenfläche f(bild_);
        zeichnen(f);
    }
    update();
}

void sTabelle::Klick(double x, double y)
{
    // A direction that cannot be marked stays 0.
    markierteZeile_ = 0;
    markierteSpalte_ = 0;
    if (zeileMarkierbar_)
        markierteZeile_ = static_cast<short>(zellen_.ZeileBei(y));
    if (spalteMarkierbar_)
        markierteSpalte_ = static_cast<short>(zellen_.SpalteBei(x));
    // The heading row is never marked as a row: with both directions markable, a click in row 1,
    // column 2 marks the whole column 2.
    if (überschrift_ && markierteZeile_ == 1)
        markierteZeile_ = 0;
    // Handlers run with the click's marking already in the image.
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
    // For example, pixel (100, 30) becomes (26.46, 7.94) mm, the unit of the layout as last drawn.
    const QPointF p = e->position() * MillimeterProPixel();
    Klick(p.x(), p.y());
}

// ---- Access by name ------------------------------------------------------------------------------

namespace {

sTabelle& t(Applikation::Element& e) { return static_cast<sTabelle&>(e); }

int zahl(const QVariantList& a, int i)
{
    // A missing argument counts as 0, which the cell access takes to the nearest row or column.
    return i < a.size() ? wertAus<int>(a[i]) : 0;
}

// A property whose getter or setter the shared marking settings may hold.
template <typename B, typename T, typename C, typename S>
Eigenschaft feld(const char* name, T (B::*lesen)() const, void (C::*schreiben)(S))
{
    return Applikation::zugriffEigenschaft<sTabelle, T, S>(QString::fromUtf8(name), lesen, schreiben);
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
    // Built once and shared by every table; entries hold member pointers, not instance state.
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
                    // Arguments beyond the third are ignored; ("Wert", 2, 3, "x") writes "x" into
                    // row 2, column 3.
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
