#pragma once
// What the evaluation of one drawing line shares between its files: the line's working data, the
// face append every keyword uses, and the keyword procedures of the round shapes.
#include "engine/Raumvektor.h"

#include <QString>
#include <span>
#include <vector>

namespace Applikation::mZeichnungsraum::intern {

// The stored constant the drawings are built with. With the full double-precision value the
// angle loops of the round shapes would run one step fewer, so their face counts follow from it.
inline constexpr double Pi = 3.14159265358979;

// Working data of one line, dropped when the line is done.
struct Linie {
    double Rot = 0.0;
    double Grün = 0.0;
    double Blau = 0.0;
    short Zeichenmodus = 13;
    std::vector<Raumvektor> P; // the points P1 … Pn of the value, as P[0] … P[n − 1]
};

// Appends one face of these points with the line's colour and mode. A face with a coordinate
// that is not a finite number is left out, as a failing step would be. False when the face or
// point list is full, so the caller can stop.
bool fläche(const Linie& linie, std::span<const Raumvektor> punkte);

// The box between two opposite corners: half extent h = (b − a) / 2 and centre c = h + a.
struct Box {
    Raumvektor h;
    Raumvektor c;
};
Box box(const Raumvektor& a, const Raumvektor& b);

// The frame an axis point selects: its coordinates written as numbers and joined by ";" must
// read "1;0;0" or "-1;0;0" (x axis) or "0;1;0" or "0;-1;0" (y axis); any other point gives z.
QString achsenText(const Raumvektor& achse);
enum class Rahmen { X, Y, Z };
Rahmen rahmen(const QString& achsenText);

// The keyword procedures of the round shapes; each expects the points its keyword needs
// (two, for "Ring" four), which the evaluation has checked.
void Kreis(Linie& linie);
void Zylinder(Linie& linie);
void Kegel(Linie& linie);
void Feder(const Linie& linie);
void Ring(Linie& linie);

// Notes an error text for the next report of the rebuild, unless it was reported before.
void fehlerVermerken(const QString& text);
// Forgets what was reported (the registry was emptied).
void fehlerVergessen();

} // namespace Applikation::mZeichnungsraum::intern
