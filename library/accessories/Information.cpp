/*
 * Draws the information panel, a fixed-size widget laid out in twips. Left-button releases on its
 * painted OK, help and logo areas become actions. All places are twip constants converted by
 * pixel(), which both paintEvent and mouseReleaseEvent use, so the drawn areas and the hit tests
 * agree. The Geöffnet property and the methods Öffnen, Größenanpassung, Höhe and Breite are
 * published through static tables that dispatch to the element by name.
 */
#include "library/accessories/Information.h"

#include "library/engine/mBerechnung.h"
#include "platform/Hilfe.h"
#include "platform/Schriften.h"
#include "platform/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <array>

namespace Quindel {

using Applikation::Eigenschaft;
using Applikation::Methode;

namespace {

struct Fläche { double x, y, w, h; };
// Places of the pictures, twips.
constexpr Fläche BildTitel{1170, 60, 4500, 990};
constexpr Fläche Zeile{1290, 1080, 4275, 240};
constexpr Fläche Logo[2]{{1470, 4470, 1500, 930}, {3420, 4440, 2175, 960}};
constexpr Fläche Hilfe{300, 4740, 825, 420};
constexpr Fläche OK{5760, 4740, 825, 420};

// Converts twips to pixels through TwipsProPixel, keeping fractions, as floating rectangles for
// drawing and hit tests.
QRectF pixel(const Fläche& f)
{
    return QRectF(f.x / Plattform::TwipsProPixel, f.y / Plattform::TwipsProPixel, f.w / Plattform::TwipsProPixel,
                  f.h / Plattform::TwipsProPixel);
}

// An unchecked downcast used by the method table below.
Information& inf(Applikation::Element& e) { return static_cast<Information&>(e); }

const QColor Blau(0, 70, 140), Gelb(255, 187, 0), Grau(90, 90, 90);

// The credits: four small pictures with captions at the left and right edges.
struct Nennung { Fläche bild; const char* text; };
constexpr std::array<Nennung, 4> Nennungen{{
    {{180, 1560, 900, 600}, "Idee und\nModelle"},
    {{180, 2880, 900, 600}, "Programm und\nSimulation"},
    {{5835, 1560, 900, 600}, "Grafik und\nGestaltung"},
    {{5835, 2880, 900, 600}, "Erprobt im\nUnterricht"},
}};

} // namespace

Information::Information(QWidget* eltern) : QWidget(eltern), Hilfedatei(standardHilfedatei())
{
    // The size is fixed to the frame's twips, so layouts cannot stretch the panel.
    setFixedSize(Plattform::pixelAusTwips(RahmenBreite), Plattform::pixelAusTwips(RahmenHöhe));
}

QString Information::standardHilfedatei()
{
    return mBerechnung::Bibliotheksordner() + QStringLiteral("/Quindel.html");
}

void Information::Größenanpassung(QString&)
{
    setFixedSize(Plattform::pixelAusTwips(RahmenBreite), Plattform::pixelAusTwips(RahmenHöhe));
}

QVariant Information::Höhe() const
{
    // The sizes are reported in twips, as floats.
    return QVariant(float(RahmenHöhe));
}

QVariant Information::Breite() const
{
    return QVariant(float(RahmenBreite));
}

void Information::OKKlick()
{
    // Geöffnet is cleared before Klick is raised, so a handler that reads the property already
    // sees the panel closed.
    Geöffnet = false;
    Klick();
}

void Information::HilfeKlick()
{
    // A help file that is missing or that no viewer takes shows nothing further: the panel is
    // the host's, and a message window over it would interrupt the host.
    Plattform::Hilfe::Öffnen(Hilfedatei);
}

QUrl Information::logoAdresse(int)
{
    // The program has no place on the net and assumes no network: no address belongs to the
    // logos, which are pictures only.
    return QUrl();
}

void Information::LogoKlick(int logo)
{
    // A click is ignored when there is no handler or when the index is not 0 or 1.
    if (!LinkÖffnen || (logo != 0 && logo != 1))
        return;
    // Only a valid address reaches the handler; the empty URL from logoAdresse is not valid, so no
    // link opens.
    if (const QUrl adresse = logoAdresse(logo); adresse.isValid())
        LinkÖffnen(adresse);
}

std::span<const Eigenschaft> Information::eigeneEigenschaften() const
{
    // The table is built once and shared by all panels. The returned span refers to it, so it
    // stays valid after the call.
    static const std::array<Eigenschaft, 1> tabelle{
        Applikation::feldEigenschaft(QStringLiteral("Geöffnet"), &Information::Geöffnet),
    };
    return tabelle;
}

std::span<const Methode> Information::eigeneMethoden() const
{
    static const std::array<Methode, 4> tabelle{
        Methode{QStringLiteral("Öffnen"),
                [](Applikation::Element& e, const QVariantList&) {
                    inf(e).Öffnen();
                    return QVariant();
                }},
        Methode{QStringLiteral("Größenanpassung"),
                [](Applikation::Element& e, const QVariantList& a) {
                    // A call without an argument passes an empty string.
                    QString k = a.isEmpty() ? QString() : Applikation::wertAus<QString>(a[0]);
                    inf(e).Größenanpassung(k);
                    return QVariant();
                }},
        Methode{QStringLiteral("Höhe"), [](Applikation::Element& e, const QVariantList&) { return inf(e).Höhe(); }},
        Methode{QStringLiteral("Breite"), [](Applikation::Element& e, const QVariantList&) { return inf(e).Breite(); }},
    };
    return tabelle;
}

void Information::resizeEvent(QResizeEvent*)
{
    QString leer;
    // Any resize sets the fixed frame size again.
    Größenanpassung(leer);
}

void Information::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const QPointF p = e->position();
    // None of the four areas overlap, so at most one action runs per release.
    if (pixel(OK).contains(p))
        OKKlick();
    else if (pixel(Hilfe).contains(p))
        HilfeKlick();
    else if (pixel(Logo[0]).contains(p))
        LogoKlick(0);
    else if (pixel(Logo[1]).contains(p))
        LogoKlick(1);
}

void Information::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(Grau, 1));
    // The half-pixel offset puts the 1-pixel border exactly on the outermost pixel row and column.
    p.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));

    // Title picture: the name on a band with a road and a moving car.
    const QRectF t = pixel(BildTitel);
    p.setPen(Qt::NoPen);
    p.setBrush(Blau);
    p.drawRoundedRect(t, 8, 8);
    p.setBrush(Gelb);
    p.drawRect(QRectF(t.x() + 10, t.bottom() - 14, t.width() - 20, 4));
    p.setPen(Qt::white);
    p.setFont(Plattform::schrift(QStringLiteral("Arial"), 26));
    // The name is raised 6 pixels so it clears the yellow line near the bottom of the band.
    p.drawText(t.adjusted(0, -6, 0, -6), Qt::AlignCenter, QStringLiteral("Quindel"));

    p.setPen(Qt::black);
    QFont zeile = Plattform::schrift(QStringLiteral("Arial"), 11.25);
    zeile.setBold(true);
    p.setFont(zeile);
    p.drawText(pixel(Zeile), Qt::AlignCenter, QStringLiteral("Physik der Bewegung im Verkehr"));

    // A short description in the middle.
    p.setFont(Plattform::schrift(QStringLiteral("Arial"), 8.25));
    p.drawText(pixel({1290, 1560, 4275, 2600}), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Anhalteweg, Getriebe, Kurvenfahrt, Punktmassen und Stoßdämpfer: "
                              "Modelle der Bewegung zum Nachrechnen, Verändern und Ausprobieren.\n\n"
                              "Ein Klick auf \"Hilfe\" öffnet die Hilfedatei, \"OK\" schließt dieses Fenster."));

    // Credits.
    p.setFont(Plattform::schrift(QStringLiteral("Arial Narrow"), 6.75));
    for (const Nennung& n : Nennungen) {
        const QRectF b = pixel(n.bild);
        p.setPen(QPen(Blau, 1));
        p.setBrush(QColor(230, 238, 250));
        // The ellipse takes the middle half of the width and the upper two thirds of the height.
        // The caption goes into the lower third, below it.
        p.drawEllipse(b.adjusted(b.width() / 4, 0, -b.width() / 4, -b.height() / 3));
        p.setPen(Qt::black);
        p.drawText(QRectF(b.x() - 4, b.bottom() - b.height() / 3, b.width() + 8, 30), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromUtf8(n.text));
    }

    // Two logos.
    for (int i = 0; i < 2; ++i) {
        const QRectF l = pixel(Logo[i]);
        p.setPen(QPen(Blau, 2));
        // The first logo gets a yellow fill and the second a light blue one, so the two can be
        // told apart.
        p.setBrush(i == 0 ? Gelb : QColor(230, 238, 250));
        p.drawRoundedRect(l.adjusted(2, 2, -2, -2), 10, 10);
        p.setPen(Blau);
        p.setFont(Plattform::schrift(QStringLiteral("Arial"), 10));
        p.drawText(l, Qt::AlignCenter, i == 0 ? QStringLiteral("Kinemora") : QStringLiteral("Quindel\nLernkomponenten"));
    }

    // The pictures "Hilfe" and "OK".
    for (const auto& [f, text] : {std::pair{Hilfe, "Hilfe"}, std::pair{OK, "OK"}}) {
        // The same rectangles that mouseReleaseEvent tests, so clicks land on what is drawn.
        const QRectF b = pixel(f);
        p.setPen(QPen(Grau, 1));
        p.setBrush(QColor(235, 235, 235));
        p.drawRoundedRect(b, 4, 4);
        p.setPen(Qt::black);
        QFont k = Plattform::schrift(QStringLiteral("Arial"), 9);
        k.setBold(true);
        p.setFont(k);
        p.drawText(b, Qt::AlignCenter, QString::fromUtf8(text));
    }
}

} // namespace Quindel
