#pragma once
// The figures of the traffic scene: road segment, traffic light, item, vector arrow, the circle
// of a linear combination and the origin marker, each drawn in the object frame of the drawing
// module (object units, -100 to +100 spanning the element's size); and, straight onto the
// surface, the status display, the ruler and the side view of a wheel suspension.
#include "library/simulation/Ansichtswerte.h"

#include <QPointF>
#include <QString>
#include <array>

namespace Quindel::mSimulation {

// The six view values every figure hands to the frame: rotation centre x and y, a value
// without effect, view offset x and y, view angle.
struct Sicht {
    double drehX = 0.0, drehY = 0.0, extra = 0.0, versatzX = 0.0, versatzY = 0.0, winkel = 0.0;
};

// From the view: background colour, surface, scale height and width and perspective ("oben"
// exactly is the top view).
void StraßensegmentZeichnen(double x, double y, double größeX, double größeY, double richtung, double r, int typ,
                            const QString& farbe, const Sicht& s, const Ansichtswerte& a);
void AmpelZeichnen(double x, double y, double größeX, double größeY, double richtung, int zustand, const Sicht& s,
                   int ansicht, const Ansichtswerte& a);
void GegenstandZeichnen(double x, double y, double größeX, double größeY, double richtung, int typ, const Sicht& s,
                        const QString& farbe1, const QString& farbe2, const Ansichtswerte& a);
// The tip of the arrow in surface units; (0, 0) when nothing was drawn.
QPointF VektorpfeilZeichnen(double fußX, double fußY, double L, double winkel, double B, const QString& wertAnpassung,
                            const QString& farbe, const Sicht& s, const QString& beschriftung, const Ansichtswerte& a,
                            double M);
void LinearkombiKreisZeichnen(double x, double y, double R, double dicke, const QString& farbe, const Sicht& s,
                              const Ansichtswerte& a);
void NullpunktZeichnen(double größe, double dicke, const QString& farbe, const Sicht& s, const Ansichtswerte& a);

// ---- Straight onto the surface ----
// The time text "m:ss,s" (minutes rounded down, seconds with one decimal in the locale).
QString Zeittext(double t);
// Run-state symbols, model time and, in playback with an end time above 0, the time bar.
// Result: marker x, marker middle height, bar start x, bar end x (surface units), or zeros.
std::array<double, 4> StatusZeichnen(Bildfläche* fläche, int aufzeichnungsStatus, bool läuft, int k, double PX,
                                     const QString& rahmen, const QString& füllung, bool autoreverse, double t,
                                     double T);
// The ruler band along edge 0 upper, 1 lower, 2 left, 3 right; thickness d in metres.
void MaßstabZeichnen(int rand, double d, Bildfläche* fläche);
// Side view of a wheel suspension from its model values: wheel and body positions (x, z),
// spring and tyre radius, number of windings and piston length, in the two colours. Only the
// view offset, the scale height and the surface of the view act.
void RadaufhängungZeichnen(double radX, double radZ, double positionX, double positionZ, double federradius,
                           double reifenradius, double windungszahl, double kolbenlänge, const QString& farbe1,
                           const QString& farbe2, const Ansichtswerte& ansicht);

} // namespace Quindel::mSimulation
