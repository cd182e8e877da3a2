#pragma once
// The drawing state of the old picture boxes that the model view's painters work with, over a
// Zeichenfläche: a fore colour that lines, circles and printed text share, a draw width, a fill
// that is either off or a colour, the font size and its bold, italic and underline switches, and
// boxes filled in a colour of their own. Widget-free helpers of the painters and of the element.
#include "platform/Zeichenflaeche.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <initializer_list>

namespace Applikation::Bildfläche {

using Plattform::Zeichenfläche;

// The colour of a colour text of the calculation helpers.
QColor farbe(const QString& farbText);
// The colour of a colour value as the calculation helpers give it (red in the lowest byte).
QColor farbeAusWert(int wert);
QColor farbe(int rot, int grün, int blau);

// Fore colour: the pen's colour (its width stays) and the colour of printed text.
void vorne(Zeichenfläche& z, const QColor& farbe);
// Draw width in pixels.
void breite(Zeichenfläche& z, double pixel);
// Fill style solid with this fill colour; hohl() is fill style transparent.
void füllen(Zeichenfläche& z, const QColor& farbe);
void hohl(Zeichenfläche& z);

void linie(Zeichenfläche& z, double x1, double y1, double x2, double y2);
// A box between two corners, outlined in the fore colour, filled when a fill is on.
void kasten(Zeichenfläche& z, double x1, double y1, double x2, double y2);
// A box filled in the colour with its edge in the same colour; the surface's state stays.
void kastenGefüllt(Zeichenfläche& z, double x1, double y1, double x2, double y2, const QColor& farbe);
// The edge of a box in the colour; the surface's state stays.
void kastenRand(Zeichenfläche& z, double x1, double y1, double x2, double y2, const QColor& farbe);
void kreis(Zeichenfläche& z, double x, double y, double radius);
// A dot of the draw width in the fore colour.
void punkt(Zeichenfläche& z, double x, double y);
// A polygon whose corners, given in centimetres, are placed on whole device pixels at
// 37.8 pixels per centimetre (halves to even). A corner too far away for a pixel number makes
// the polygon be left out.
void polygon(Zeichenfläche& z, std::initializer_list<QPointF> zentimeter);
// The whole device pixel of a polygon corner's coordinate in centimetres: 37.8 pixels per
// centimetre, halves to even, whatever the surface's own resolution. Both editions place their
// polygons so.
double polygonPixel(double zentimeter);

double schriftGröße(const Zeichenfläche& z);
// A size of 0 or below keeps the size in force.
void setSchriftGröße(Zeichenfläche& z, double punkte);
void setKursiv(Zeichenfläche& z, bool an);
void setFett(Zeichenfläche& z, bool an);
void setUnterstrichen(Zeichenfläche& z, bool an);
// Prints the text with its top left corner at (x, y) in the fore colour.
void drucken(Zeichenfläche& z, double x, double y, const QString& text);

} // namespace Applikation::Bildfläche
