#pragma once
// Drawing routines of the diagrams: points, lines, circles, crosses, dotted guide lines,
// dimension markings, borders, turned texts and the whole coordinate frame of an x-y diagram.
// All but KreisZeichnen and RahmenZeichnen draw on the current drawing surface, which
// mBerechnung::ZeichenflächeSetzen chooses before a diagram or table graph is drawn or printed;
// they never change which surface is current. Coordinates are in the surface's own scale
// (centimetres on the screen), y growing downwards; colours are colour texts. The workbench's
// diagram and the component library's diagram both draw with these routines.
// Surface settings the routines change stay changed: font size, line width (only when a width
// above 0 is passed; RahmenZeichnen always sets 1), and the text colour (the markings).
// The current surface AktuelleZeichenfläche is engine/mGrafikraumZeichenflaeche.h.
#include "engine/mGrafikraumZeichenflaeche.h"
#include "stores/mDefinitionen.h"

#include <QColor>
#include <QString>

namespace Applikation::mGrafikraum {

// Where the routines that take colour texts resolve them: colour text -> RGB value (red in the
// low byte). nullptr resolves with the workbench's colour scheme; the component library, which
// keeps a scheme of its own, sets its own while it draws.
using FarbQuelle = int (*)(const QString&);
inline FarbQuelle Farbquelle = nullptr;
// Sets the colour source for as long as it lives; the one before comes back afterwards.
struct Farbwahl {
    explicit Farbwahl(FarbQuelle quelle) { Farbquelle = quelle; }
    ~Farbwahl() { Farbquelle = vorher; }
    Farbwahl(const Farbwahl&) = delete;
    Farbwahl& operator=(const Farbwahl&) = delete;
    FarbQuelle vorher = Farbquelle;
};

// Device pixels per surface unit of the current surface; 0 until set. Turned texts are placed
// through it.
double PixelFaktor();
void PixelFaktorSetzen(double faktor);

// Writes the text with its top left corner at (x, y), turned counter-clockwise by the angle in
// degrees, in the given font size and the surface's text colour. A printing flag of -1 (the
// printer) takes the surface's scale origin off the position.
void TextGedrehtAusgeben(double x, double y, double winkel, int schriftGröße, const QString& text,
                         int druck);

// The inside value when tief <= x <= hoch, else the outside value.
double AchsenLage(double außen, double innen, double tief, double hoch, double x);

// A line width above 0 becomes the surface's width before drawing (and stays); 0 or less draws
// with the width in force.
void PunktZeichnen(double x, double y, const QString& farbe, double breite);
void KreisZeichnen(double x, double y, double radius, const QString& farbe,
                   Plattform::Zeichenfläche& fläche);
void LinieZeichnen(double x1, double y1, double x2, double y2, const QString& farbe, double breite);
// Dotted guide lines from the near end to the far end.
void HilfslinieSenkrecht(double x, double fernY, double nahY, const QString& farbe, double breite);
void HilfslinieWaagerecht(double fernX, double y, double nahX, const QString& farbe, double breite);
// Dimension marking of the span x1 .. x2 standing `ebene` levels above the base line, with
// open arrowheads of size `pfeil` and the label centred on it.
void MarkierungXZeichnen(double x1, double x2, double basisY, double ebene, double pfeil,
                         const QString& farbe, double breite, const QString& text,
                         int schriftGröße, int druck);
// The same for y, the marking line standing left of the base, the label reading upwards.
void MarkierungYZeichnen(double y1, double y2, double basisX, double ebene, double pfeil,
                         const QString& farbe, double breite, const QString& text,
                         int schriftGröße, int druck);
void KreuzZeichnen(double x, double y, double s, const QString& farbe, double breite);
// The same with colours already resolved, for callers that draw every run step.
void PunktZeichnen(double x, double y, const QColor& farbe, double breite);
void LinieZeichnen(double x1, double y1, double x2, double y2, const QColor& farbe, double breite);
void HilfslinieSenkrecht(double x, double fernY, double nahY, const QColor& farbe, double breite);
void HilfslinieWaagerecht(double fernX, double y, double nahX, const QColor& farbe, double breite);
void KreuzZeichnen(double x, double y, double s, const QColor& farbe, double breite);
// Line width 1 and the outline of the whole surface.
void RahmenZeichnen(Plattform::Zeichenfläche& fläche, const QString& farbe);

// The arguments of the coordinate frame, in their order.
struct Achsenkreuz {
    double Oben = 0, Links = 0, Rechts = 0, Unten = 0; // plot area
    double Sx = 1, Sy = 1;                             // tick spacing in data units
    double AchseX = 0, AchseY = 0;                     // x of the y axis, y of the x axis
    double Bx = 1, By = 1;                             // tick spacing on the surface
    double NullX = 0, NullY = 0;                       // where the data value 0 lies
    double F = 0.1;                                    // mark length
    QString FarbeHintergrund, FarbeAchsen, FarbeGitter, FarbeRahmen;
    QString Titel, TitelX, TitelY;
    int Druck = 0; // -1 while the surface is the printer
    // The font of labels and titles: the workbench's program font unless a caller gives its own.
    QString Schriftname = mDefinitionen::SchriftName;
    int Schriftgröße = mDefinitionen::SchriftGröße;
};

// The text of an axis title extended by the unit factor of a tick spacing: "1000 · x in m",
// "1/1000 · x in m"; the title as it stands when the factor is 1.
double Einheitenfaktor(double skalenteil);
QString TitelMitFaktor(const QString& titel, double faktor);

// Draws the whole frame on the current surface: cleared surface (not on the printer), plot
// area, border, dotted grid through the data origin, axes with arrowheads, ticks with labels,
// bold title and axis titles. A tick spacing that is not a positive finite number draws only
// the cleared surface; a pass of grid lines or ticks never takes more than a bounded number of
// steps, also when the data origin lies far outside the plot area.
void AchsenkreuzZeichnen(const Achsenkreuz& a);

// For tests: no surface, the workbench's colours and the pixel factor 0.
void zurücksetzen();

} // namespace Applikation::mGrafikraum
