#pragma once
// The drawing routines of the model view: the formula typesetter that sets every label, the
// painters of the quantity symbols (box, circle, diamond, pentagon), the two marks (error flash,
// "changed" sign), the two connectors (rate of change with its valve, assignment arrow) and the
// info box. They keep no state: each call draws on the surface it is given, in its centimetre
// units (y growing downward), and leaves the surface in a known state: line width 1 pixel and no
// fill between two painter calls. Colours are colour texts of the calculation helpers.
// Polygons (diamonds, pentagons, link markers) are placed in whole device pixels at 37.8 pixels
// per centimetre, whatever the surface's own resolution.
//
// The connectors, the two marks, the info box and the labels and link markers of the symbols
// serve both editions of the model view: they draw on a Malgrund, which the workbench lays over a
// Zeichenfläche and the component library over its picture-box surface. The overloads on a
// Zeichenfläche draw the workbench's way.
#include <QColor>
#include <QPointF>
#include <QString>
#include <initializer_list>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation::mGrafikraum {

// Advance and line height of a typeset line, in surface units.
struct FormelMaß {
    double Breite = 0.0;
    double Höhe = 0.0;
};

// A point on the surface, in centimetres.
struct Zeichenpunkt {
    double X = 0.0;
    double Y = 0.0;
};

// The surface of the shared painters, and what the two editions do differently on it.
class Malgrund {
public:
    virtual ~Malgrund() = default;

    // The colour of a colour text, in the edition's colour scheme.
    virtual QColor farbe(const QString& farbText) const = 0;
    // Fore colour of lines, circles and text; draw width in pixels.
    virtual void vorne(const QColor& farbe) = 0;
    virtual void breite(int pixel) = 0;
    virtual void linie(double x1, double y1, double x2, double y2) = 0;
    // A circle in the fore colour, filled as the fill in force says.
    virtual void kreis(double x, double y, double radius) = 0;
    // Fill on in the colour, or off.
    virtual void füllen(const QColor& farbe) = 0;
    virtual void hohl() = 0;
    // A polygon of corners in centimetres, placed on whole device pixels at 37.8 per centimetre.
    virtual void polygon(std::initializer_list<QPointF> ecken) = 0;
    // A box filled in the colour, and the edge of a box in the colour; neither changes the fore
    // colour or the fill in force.
    virtual void kastenGefüllt(double x1, double y1, double x2, double y2, const QColor& farbe) = 0;
    virtual void kastenRand(double x1, double y1, double x2, double y2, const QColor& farbe) = 0;
    virtual void unterstreichen(bool an) = 0;
    virtual double skalenBreite() const = 0;
    // The edition's typesetter: measures (zeichnen false) or writes one line of formula text with
    // its top left corner at (x, y). Höhe is the height the line takes in an info box.
    virtual FormelMaß setzen(double x, double y, const QString& text, bool zeichnen) = 0;
    // The line height h of an assignment's label, which stands h / 2 above the middle of the
    // arrow's last leg.
    virtual double zuordnungsBeschriftungsHöhe(const QString& text) = 0;
    // The start of an assignment arrow: the workbench sets a dot there, the library only starts
    // its line there.
    virtual void zuordnungsBeginn(double x, double y) = 0;
    // The link markers on a rate's knob: the workbench draws them by the mask, the library's
    // rates carry none.
    virtual void rateLinkMarken(double cx, double cy, double m, const QString& LinkMaske) = 0;
};

// Fore colour black, then the label centred on X with its top at `unterkante`; an empty label
// writes nothing.
void SymbolBeschriften(Malgrund& Ziel, double X, double unterkante, const QString& Text);
// The filled triangles of LinkMaske about (cx, cy), of height m: "d" at position 1 points down,
// "u" at position 2 up (the up triangle first or the down triangle first), "i" at 3 or "a" at 4
// right.
void LinkMarkenZeichnen(Malgrund& Ziel, double cx, double cy, double m, const QString& LinkMaske,
                        bool hochZuerst);

// Sets one line of formula text with its top left corner at (X, Y): "^" raises and "'" lowers
// the following characters in a smaller upright font up to the next operator, "." sets an
// italic point and switches italic on, a blank advances half a blank, the operators
// = < > + * / : ( ) [ ] X go back to the base size ("*" as a middle dot, "X" as a times sign),
// "{ a | b | c }" stacks small rows between two bars. Draws with Zeichnen -1, only measures
// otherwise. The surface's font size is back to its entry value and italic off on return.
// A "|" or "}" outside a column is an ordinary character (an absolute-value bar, a bracket).
FormelMaß FormelSchreiben(Plattform::Zeichenfläche& Ziel, double X, double Y, const QString& Text,
                          int Zeichnen);
// Height of one label line: one row, or three small rows for a vector's value (Vektoriell 0 in
// label mode 4).
double FormelZeilenHöhe(Plattform::Zeichenfläche& Ziel, int Vektoriell, int Untertitel);

// Quantity symbols. Markiert -1 draws two pixels wide; LinkMaske holds "d", "u", "i", "a" at
// positions 1 to 4 for links into deeper, higher, same-depth sub-models and other objects;
// Individuell "Individuell" fills the symbol light yellow (not the intermediate circle).
void KreisSymbolZeichnen(Plattform::Zeichenfläche& Ziel, double X, double Y, double Radius, int Typ,
                         const QString& Text, int Markiert, const QString& LinkMaske, int Variante,
                         const QString& Individuell);
void VerzweigungZeichnen(Plattform::Zeichenfläche& Ziel, double X, double Y, double Radius,
                         const QString& Text, int Markiert, const QString& LinkMaske);
void ReferenzZeichnen(Plattform::Zeichenfläche& Ziel, double X, double Y, double Radius,
                      const QString& Text, int Markiert, int Richtung, const QString& Individuell);
void ZustandZeichnen(Plattform::Zeichenfläche& Ziel, double X, double Y, double KastenBreite,
                     double KastenHöhe, const QString& Text, int Markiert, const QString& LinkMaske,
                     const QString& Individuell);
void FehlerMarkieren(Plattform::Zeichenfläche& Ziel, double X, double Y, double Größe);
// The warning sign in the top right corner, only when Geändert is -1.
void GeändertMarkieren(Plattform::Zeichenfläche& Ziel, double Größe, int Geändert);

// The assignment arrow from (X1, Y1) to its tip (X2, Y2), bent at the fractions AnteilX,
// AnteilY of the way; returns the bend.
Zeichenpunkt ZuordnungZeichnen(Plattform::Zeichenfläche& Ziel, double X1, double Y1, double X2,
                               double Y2, double Spitze, int Markiert, const QString& Text,
                               double AnteilX, double AnteilY);
// The flow of a rate of change from its cloud (X1, Y1) to its tip (X2, Y2) with the valve;
// returns the centre of the valve's knob.
Zeichenpunkt ÄnderungZeichnen(Plattform::Zeichenfläche& Ziel, double X1, double Y1, double X2,
                              double Y2, double Rohrbreite, double Knopfradius, const QString& Text,
                              int Markiert, const QString& LinkMaske);
// A box of lines (separated by line feeds) centred on X: Modus 1 hangs below Y with its first
// line underlined, Modus 2 stands on Y.
void InfoTextZeichnen(Plattform::Zeichenfläche& Ziel, double X, double Y, const QString& Text,
                      int Modus);

// The same painters on either edition's surface.
void FehlerMarkieren(Malgrund& Ziel, double X, double Y, double Größe);
void GeändertMarkieren(Malgrund& Ziel, double Größe, int Geändert);
Zeichenpunkt ZuordnungZeichnen(Malgrund& Ziel, double X1, double Y1, double X2, double Y2,
                               double Spitze, int Markiert, const QString& Text, double AnteilX,
                               double AnteilY);
Zeichenpunkt ÄnderungZeichnen(Malgrund& Ziel, double X1, double Y1, double X2, double Y2,
                              double Rohrbreite, double Knopfradius, const QString& Text,
                              int Markiert, const QString& LinkMaske);
void InfoTextZeichnen(Malgrund& Ziel, double X, double Y, const QString& Text, int Modus);

} // namespace Applikation::mGrafikraum
