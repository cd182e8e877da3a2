#pragma once
// One vector arrow: a vector quantity of one scene object's model, drawn from the object's
// position with its magnitude times a length scale, in the top view (x-y plane) or the side
// view (x-z plane). Foot, magnitude and angles are set at every step.
#include "library/simulation/Ansichtswerte.h"

namespace Quindel {

class cVektor {
public:
    double LängenMaßstab = 1.0;
    QString Beschriftung;
    short Objekt = 0;
    QString Größe;
    QString Farbe = QString::fromUtf16(u"Weiß");
    double Länge = 0.0;
    // "LängeProportional" (only the length follows) or "AllesProportional" (length and width).
    QString WertAnpassung = QString::fromUtf16(u"LängeProportional");
    double Breite = 0.0;
    double Richtungswinkel = 0.0;
    double Höhenwinkel = 0.0;
    double FußX = 0.0, FußY = 0.0, FußZ = 0.0;

    double LängeX() const;
    double LängeY() const;
    double LängeZ() const;
    double LängeXY() const;
    double LängeXZ() const;
    // The tip of the last drawn arrow in surface units; 0 before the first.
    double SpitzeX() const { return SpitzeX_; }
    double SpitzeY() const { return SpitzeY_; }

    // The side view of an arrow pointing to negative x mirrors its elevation for the drawing
    // only: the stored angle stays as the step set it.
    void Zeichnen(const Ansichtswerte& a);
    void Zeitschritt(double xx, double yy, double zz, double ll, double ww, double hh);

private:
    double SpitzeX_ = 0.0, SpitzeY_ = 0.0;
};

} // namespace Quindel
