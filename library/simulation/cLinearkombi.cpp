/*
 * Keeps three vectors that share one foot. The animation step writes the two component vectors,
 * derives the third as their sum from the components' axis projections, and records whether the
 * sum leaves the circle. Drawing shows the arrows, optionally dotted lines from each component's
 * tip to the sum's tip, and the circle round the step's foot. Label and colour accept vector
 * numbers 1 to 3, but size, length and angles can only be written for 1 and 2, since vector 3 is
 * computed; reads outside 1 to 3 return empty text or 0.
 */
#include "library/simulation/cLinearkombi.h"

#include "library/engine/mBerechnung.h"
#include "library/modeleditor/Bildflaeche.h"
#include "library/simulation/mSimulation.h"

#include <cmath>

namespace Quindel {

cLinearkombi::cLinearkombi()
{
    // Every vector starts with the same value adjustment, which its arrow drawing passes on.
    for (cVektor& w : v_)
        w.WertAnpassung = QString::fromUtf16(u"LängeProportional");
}

QString cLinearkombi::Beschriftung(int vn) const { return gültig(vn) ? v(vn).Beschriftung : QString(); }
void cLinearkombi::setBeschriftung(int vn, const QString& w)
{
    if (gültig(vn))
        v(vn).Beschriftung = w;
}

void cLinearkombi::setObjekt(short w)
{
    for (cVektor& x : v_)
        x.Objekt = w;
}

QString cLinearkombi::Größe(int vn) const { return teil(vn) ? v(vn).Größe : QString(); }
void cLinearkombi::setGröße(int vn, const QString& w)
{
    if (teil(vn))
        v(vn).Größe = w;
}

QString cLinearkombi::Farbe(int vn) const { return gültig(vn) ? v(vn).Farbe : QString(); }
void cLinearkombi::setFarbe(int vn, const QString& w)
{
    if (gültig(vn))
        v(vn).Farbe = w;
}

double cLinearkombi::Länge(int vn) const { return gültig(vn) ? v(vn).Länge : 0.0; }
void cLinearkombi::setLänge(int vn, double w)
{
    // Only the components can be written; a write to vector 3 is dropped because each Zeitschritt
    // overwrites it.
    if (teil(vn))
        v(vn).Länge = w;
}

void cLinearkombi::setBreite(double w)
{
    for (cVektor& x : v_)
        x.Breite = w;
}

double cLinearkombi::Richtungswinkel(int vn) const { return gültig(vn) ? v(vn).Richtungswinkel : 0.0; }
void cLinearkombi::setRichtungswinkel(int vn, double w)
{
    if (teil(vn))
        v(vn).Richtungswinkel = w;
}

double cLinearkombi::Höhenwinkel(int vn) const { return gültig(vn) ? v(vn).Höhenwinkel : 0.0; }
void cLinearkombi::setHöhenwinkel(int vn, double w)
{
    if (teil(vn))
        v(vn).Höhenwinkel = w;
}

// The foot setters write the same foot into all three vectors so the arrows stay joined; the
// circle's middle moves only through Zeitschritt.
void cLinearkombi::setFußX(double w) { for (cVektor& x : v_) x.FußX = w; }
void cLinearkombi::setFußY(double w) { for (cVektor& x : v_) x.FußY = w; }
void cLinearkombi::setFußZ(double w) { for (cVektor& x : v_) x.FußZ = w; }

void cLinearkombi::Zeitschritt(double fx, double fy, double fz, double l1, double w1, double h1, double l2,
                               double w2, double h2)
{
    // The circle's middle follows this step's foot in x and y only.
    mitteX_ = fx;
    mitteY_ = fy;
    for (cVektor& x : v_) {
        x.FußX = fx;
        x.FußY = fy;
        x.FußZ = fz;
    }
    v(1).Länge = l1;
    v(1).Richtungswinkel = w1;
    v(1).Höhenwinkel = h1;
    v(2).Länge = l2;
    v(2).Richtungswinkel = w2;
    v(2).Höhenwinkel = h2;
    // The sum is built from the components' projections. Example: l1 = 3 at heading 0 and l2 = 4
    // at heading Pi/2, both with elevation 0, give sx = 3, sy = 4, sz = 0, so vector 3 gets length
    // 5.
    const double sx = v(2).LängeX() + v(1).LängeX();
    const double sy = v(2).LängeY() + v(1).LängeY();
    const double sz = v(2).LängeZ() + v(1).LängeZ();
    v(3).Länge = std::sqrt(sx * sx + sy * sy + sz * sz);
    v(3).Richtungswinkel = mBerechnung::RichtungswinkelBerechnen(sx, sy);
    v(3).Höhenwinkel = mBerechnung::HöhenwinkelBerechnen(sx, sy, sz);
    // The comparison is strict: a sum lying exactly on the radius counts as inside, and with
    // radius 0 any non-zero sum touches.
    Kreisberührung_ = v(3).Länge > KreisRadius;
}

void cLinearkombi::Zeichnen(const Ansichtswerte& a)
{
    // A thickness of 0 hides the whole combination, the arrows and the circle included.
    if (KreisDicke == 0.0)
        return;
    for (cVektor& x : v_)
        x.Zeichnen(a);
    // The dotted sides need all three arrows non-zero and a drawing surface; the arrows are drawn
    // first because drawing is what sets each vector's tip.
    if (Strichel && v(1).Länge != 0.0 && v(2).Länge != 0.0 && v(3).Länge != 0.0 && a.Zeichenfläche) {
        Plattform::Zeichenfläche& f = a.Zeichenfläche->fläche();
        f.setLinienstil(Plattform::Zeichenfläche::Linienstil::Gepunktet);
        a.Zeichenfläche->Line(v(1).SpitzeX(), v(1).SpitzeY(), v(3).SpitzeX(), v(3).SpitzeY());
        a.Zeichenfläche->Line(v(2).SpitzeX(), v(2).SpitzeY(), v(3).SpitzeX(), v(3).SpitzeY());
        // The solid style is restored so that later drawing on the same surface is not dotted.
        f.setLinienstil(Plattform::Zeichenfläche::Linienstil::Durchgezogen);
    }
    // The circle always uses the top-view axes and reference values, whatever the perspective.
    mSimulation::LinearkombiKreisZeichnen(mitteX_, mitteY_, KreisRadius, KreisDicke, KreisFarbe,
                                          {a.BezX, a.BezY, a.BezW, a.RotX, a.RotY, a.RotW}, a);
}

} // namespace Quindel
