#pragma once
// Helpers shared by the files of the run control.
#include "engine/Raumvektor.h"
#include "run/mAblaufsteuerung.h"

#include <QString>

namespace Applikation::mAblaufsteuerung::intern {

// The injected clock and wait, or the defaults.
double uhr();
void warten(double sekunden);
void elementeAktualisieren();

// Reads MaximaleZeit and AnzahlDatensätze from the head record; errors are ignored.
void kopfLesen();

// Numbers of the quantities that place a scene object's body, looked up by their names
// (0: no quantity bears the name). Ohne Ausdehnung: the object names no size quantity, so the
// body keeps the size of its drawing.
struct Lagenummern {
    int Position = 0;
    int Richtung = 0;
    int Drehwinkel = 0;
    int Ausdehnung = 0;
    bool OhneAusdehnung = true;
};

// Every access of the run control to the scene objects and their engines goes through this
// table (objects and quantities numbered from 1). The default, in mAblaufsteuerungModelle.cpp,
// reads the object registry; tests put a small scene of their own in its place.
struct Modellzugang {
    int (*AnzahlObjekte)();
    int (*AnzahlGrößen)(int objekt);
    // XN, YN, ZN of a quantity; zeros for a number out of range.
    void (*WertLesen)(int objekt, int größe, double& x, double& y, double& z);
    // Sets XN, YN, ZN; a number out of range changes nothing.
    void (*WertSetzen)(int objekt, int größe, double x, double y, double z);
    void (*Zeitschritt)(int objekt, double dt);
    // BetragN of a quantity.
    double (*Betrag)(int objekt, int größe);
    Lagenummern (*Lage)(int objekt);
};

Modellzugang& modellzugang();
// The table that reads the object registry.
Modellzugang registerzugang();

inline int anzahlObjekte() { return modellzugang().AnzahlObjekte(); }
inline int anzahlGrößen(int objekt) { return modellzugang().AnzahlGrößen(objekt); }
inline void wertLesen(int objekt, int größe, double& x, double& y, double& z)
{
    modellzugang().WertLesen(objekt, größe, x, y, z);
}
inline void wertSetzen(int objekt, int größe, double x, double y, double z)
{
    modellzugang().WertSetzen(objekt, größe, x, y, z);
}
inline void objektZeitschritt(int objekt, double dt) { modellzugang().Zeitschritt(objekt, dt); }

// mZeichnungsraum.ZeichnungenAktualisieren: rebuild the scene geometry.
void szeneAufbauen();
// Looks up the placing quantities of every object again; the scene update of each step uses
// the numbers found here.
void lagenErmitteln();

} // namespace Applikation::mAblaufsteuerung::intern
