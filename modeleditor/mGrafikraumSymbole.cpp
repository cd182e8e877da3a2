// The quantity symbols of the model view, their labels and link markers, and the two marks.
#include "modeleditor/Bildflaeche.h"
#include "modeleditor/mGrafikraumIntern.h"
#include "modeleditor/mGrafikraumModellansicht.h"

#include <cmath>

namespace Applikation::mGrafikraum {

namespace B = Bildfläche;
using Plattform::Zeichenfläche;

namespace {

// Compared whole and case-sensitively; any other Individuell text leaves the symbol unfilled.
const QString individuell = QStringLiteral("Individuell");

// Only -1 widens; other values keep the width in force, which the painters leave at 1 pixel
// between calls.
void markiertBreite(Zeichenfläche& z, int Markiert)
{
    if (Markiert == -1)
        B::breite(z, 2.0);
}

} // namespace

void SymbolBeschriften(Malgrund& Ziel, double X, double unterkante, const QString& Text)
{
    // Black is set even for an empty label, so the fore colour changes either way.
    Ziel.vorne(Ziel.farbe(QStringLiteral("Schwarz")));
    if (Text.isEmpty())
        return;
    // The first call only measures, so its position does not matter; the second draws the label
    // centred on X.
    const double w = Ziel.setzen(0.0, 0.0, Text, false).Breite;
    Ziel.setzen(X - w / 2.0, unterkante, Text, true);
}

void SymbolBeschriften(Zeichenfläche& z, double X, double unterkante, const QString& Text)
{
    // Each Zeichenfläche overload wraps the surface in a Werkbankgrund on the stack for the one
    // call and forwards to the Malgrund version.
    Werkbankgrund g(z);
    SymbolBeschriften(g, X, unterkante, Text);
}

void LinkMarkenZeichnen(Malgrund& Ziel, double cx, double cy, double m, const QString& LinkMaske,
                        bool hochZuerst)
{
    // With half-base m / √3 and height m, every triangle is equilateral: for m 0.3 the base is
    // about 0.35.
    const double s = m / std::sqrt(3.0);
    auto hat = [&LinkMaske](int position, char buchstabe) {
        // Positions are 1-based; the size check lets a short or empty mask skip the positions it
        // lacks.
        return LinkMaske.size() >= position && LinkMaske[position - 1] == QLatin1Char(buchstabe);
    };
    auto dreieck = [&Ziel](std::initializer_list<QPointF> punkte) {
        // Each triangle turns the fill on, draws, and turns it off again, so the surface ends with
        // no fill.
        Ziel.füllen(Ziel.farbe(QStringLiteral("cc-anzeige1")));
        Ziel.polygon(punkte);
        Ziel.hohl();
    };
    auto runter = [&] { dreieck({{cx - s, cy}, {cx + s, cy}, {cx, cy + m}}); };
    auto hoch = [&] { dreieck({{cx - s, cy}, {cx + s, cy}, {cx, cy - m}}); };
    // The up and down triangles share their base, so the order only decides which one is painted
    // last along it.
    if (hochZuerst) {
        if (hat(2, 'u'))
            hoch();
        if (hat(1, 'd'))
            runter();
    } else {
        if (hat(1, 'd'))
            runter();
        if (hat(2, 'u'))
            hoch();
    }
    // Either letter draws one right-pointing triangle; with both present it is still drawn once.
    if (hat(3, 'i') || hat(4, 'a'))
        dreieck({{cx, cy - s}, {cx, cy + s}, {cx + m, cy}});
}

void LinkMarkenZeichnen(Zeichenfläche& z, double cx, double cy, double m, const QString& LinkMaske,
                        bool hochZuerst)
{
    Werkbankgrund g(z);
    LinkMarkenZeichnen(g, cx, cy, m, LinkMaske, hochZuerst);
}

void KreisSymbolZeichnen(Zeichenfläche& Ziel, double X, double Y, double Radius, int Typ,
                         const QString& Text, int Markiert, const QString& LinkMaske, int Variante,
                         const QString& Individuell)
{
    // The wide outline is set first; width goes back to 1 before the markers so their edges stay
    // thin.
    markiertBreite(Ziel, Markiert);
    B::hohl(Ziel);
    QString umriss;
    // Typ 2 takes a red outline and is the only kind here that can be filled; Typ 1 is black for
    // Variante 0 and blue for any other Variante.
    if (Typ == 2) {
        umriss = QStringLiteral("MittelRot");
        if (Individuell == individuell)
            B::füllen(Ziel, B::farbe(QStringLiteral("Hellgelb")));
    } else if (Typ == 1) {
        umriss = Variante == 0 ? QStringLiteral("Schwarz") : QStringLiteral("Blau");
    }
    B::vorne(Ziel, B::farbe(umriss));
    B::kreis(Ziel, X, Y, Radius);
    // The label hangs from the circle's lowest point.
    SymbolBeschriften(Ziel, X, Y + Radius, Text);
    B::breite(Ziel, 1.0);
    LinkMarkenZeichnen(Ziel, X, Y, 0.8 * Radius, LinkMaske, true);
    // Clears a Hellgelb fill, so the surface ends with no fill.
    B::hohl(Ziel);
}

void VerzweigungZeichnen(Zeichenfläche& Ziel, double X, double Y, double Radius, const QString& Text,
                         int Markiert, const QString& LinkMaske)
{
    markiertBreite(Ziel, Markiert);
    B::vorne(Ziel, B::farbe(QStringLiteral("Schwarz")));
    // Diamond corners bottom, right, top, left, each Radius from the centre; no fill is set, so it
    // stays hollow.
    B::polygon(Ziel, {{X, Y + Radius}, {X + Radius, Y}, {X, Y - Radius}, {X - Radius, Y}});
    SymbolBeschriften(Ziel, X, Y + Radius, Text);
    B::breite(Ziel, 1.0);
    // Down triangle first here, unlike the circle and box symbols.
    LinkMarkenZeichnen(Ziel, X, Y, 0.8 * Radius, LinkMaske, false);
    B::hohl(Ziel);
}

void ReferenzZeichnen(Zeichenfläche& Ziel, double X, double Y, double Radius, const QString& Text,
                      int Markiert, int Richtung, const QString& Individuell)
{
    markiertBreite(Ziel, Markiert);
    B::vorne(Ziel, B::farbe(QStringLiteral("Schwarz")));
    B::hohl(Ziel);
    if (Individuell == individuell)
        B::füllen(Ziel, B::farbe(QStringLiteral("Hellgelb")));
    const double r = Radius;
    // Richtung picks the pentagon's point, y growing downward: 0 at the bottom, 1 at the top, 2 to
    // the right, 3 a notch cut into the right side to the centre; any other value draws only the
    // label.
    switch (Richtung) {
    case 0:
        B::polygon(Ziel, {{X + r, Y - r}, {X - r, Y - r}, {X - r, Y}, {X, Y + r}, {X + r, Y}});
        break;
    case 1:
        B::polygon(Ziel, {{X + r, Y + r}, {X - r, Y + r}, {X - r, Y}, {X, Y - r}, {X + r, Y}});
        break;
    case 2:
        B::polygon(Ziel, {{X, Y + r}, {X - r, Y + r}, {X - r, Y - r}, {X, Y - r}, {X + r, Y}});
        break;
    case 3:
        B::polygon(Ziel, {{X + r, Y + r}, {X - r, Y + r}, {X - r, Y - r}, {X + r, Y - r}, {X, Y}});
        break;
    default:
        break;
    }
    SymbolBeschriften(Ziel, X, Y + Radius, Text);
    B::breite(Ziel, 1.0);
    B::hohl(Ziel);
}

void ZustandZeichnen(Zeichenfläche& Ziel, double X, double Y, double KastenBreite, double KastenHöhe,
                     const QString& Text, int Markiert, const QString& LinkMaske,
                     const QString& Individuell)
{
    markiertBreite(Ziel, Markiert);
    B::hohl(Ziel);
    if (Individuell == individuell)
        B::füllen(Ziel, B::farbe(QStringLiteral("Hellgelb")));
    B::vorne(Ziel, B::farbe(QStringLiteral("Schwarz")));
    // A box of KastenBreite by KastenHöhe centred on (X, Y); its label hangs from the bottom edge.
    B::kasten(Ziel, X - KastenBreite / 2.0, Y - KastenHöhe / 2.0, X + KastenBreite / 2.0,
              Y + KastenHöhe / 2.0);
    SymbolBeschriften(Ziel, X, Y + KastenHöhe / 2.0, Text);
    B::breite(Ziel, 1.0);
    // Markers of 0.45 of the box height, so the up and down triangles together span 0.9 of it.
    LinkMarkenZeichnen(Ziel, X, Y, 0.45 * KastenHöhe, LinkMaske, true);
    B::hohl(Ziel);
}

void FehlerMarkieren(Malgrund& Ziel, double X, double Y, double Größe)
{
    // Three strokes at width 2 in Signalrot: from top right to just left of centre, across, then
    // down to bottom left, a zigzag 2 Größe high.
    const double g = Größe;
    Ziel.breite(2);
    Ziel.vorne(Ziel.farbe(QStringLiteral("Signalrot")));
    Ziel.linie(X + g, Y - g, X - g / 2.0, Y);
    Ziel.linie(X - g / 2.0, Y, X + g / 2.0, Y);
    Ziel.linie(X + g / 2.0, Y, X - g, Y + g);
    Ziel.breite(1);
}

void FehlerMarkieren(Zeichenfläche& Ziel, double X, double Y, double Größe)
{
    Werkbankgrund g(Ziel);
    FehlerMarkieren(g, X, Y, Größe);
}

void GeändertMarkieren(Malgrund& Ziel, double Größe, int Geändert)
{
    const double g = Größe;
    // W is the surface's width in its units, so the sign is placed from the right edge.
    const double W = Ziel.skalenBreite();
    if (Geändert != -1)
        return;
    const QColor schwarz(0, 0, 0);
    Ziel.breite(1);
    Ziel.vorne(schwarz);
    // A white square of side 3 Größe in the top right corner; the boxes leave black as the fore
    // colour for the next strokes.
    Ziel.kastenGefüllt(W, 0.0, W - 3.0 * g, 3.0 * g, QColor(255, 255, 255));
    Ziel.kastenRand(W, 0.0, W - 3.0 * g, 3.0 * g, schwarz);
    Ziel.breite(2);
    // The exclamation mark in black at 1.5 Größe from the right edge: a stroke from g to 1.6 g,
    // then a dot from 1.8 g to 1.9 g.
    Ziel.linie(W - 1.5 * g, g, W - 1.5 * g, 1.6 * g);
    Ziel.linie(W - 1.5 * g, 1.8 * g, W - 1.5 * g, 1.9 * g);
    Ziel.vorne(Ziel.farbe(QStringLiteral("Signalrot")));
    // A red triangle around it, apex at 0.5 g and base 2 g wide at 2.23 g; its height of 1.73 g
    // makes it near equilateral.
    Ziel.linie(W - 1.5 * g, 0.5 * g, W - 2.5 * g, 2.23 * g);
    Ziel.linie(W - 2.5 * g, 2.23 * g, W - 0.5 * g, 2.23 * g);
    Ziel.linie(W - 0.5 * g, 2.23 * g, W - 1.5 * g, 0.5 * g);
    Ziel.breite(1);
}

void GeändertMarkieren(Zeichenfläche& Ziel, double Größe, int Geändert)
{
    Werkbankgrund g(Ziel);
    GeändertMarkieren(g, Größe, Geändert);
}

} // namespace Applikation::mGrafikraum
