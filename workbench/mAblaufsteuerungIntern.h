#pragma once
// Helpers shared by the files of the run control.
#include "engine/Raumvektor.h"
#include "workbench/mAblaufsteuerung.h"

#include <QString>

namespace Applikation::mAblaufsteuerung::intern {

// The injected clock and wait, or the defaults.
double uhr();
void warten(double sekunden);
void elementeAktualisieren();

// Reads MaximaleZeit and AnzahlDatensätze from the head record; errors are ignored.
void kopfLesen();

// Names of the quantities that place a scene object's body.
struct Lagenamen {
    QString Position;
    QString Richtung;
    QString Drehwinkel;
    QString Ausdehnung;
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
    // x(name), y(name), z(name): zeros when no quantity bears the name.
    Raumvektor (*WertNachName)(int objekt, const QString& name);
    Lagenamen (*Lage)(int objekt);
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

} // namespace Applikation::mAblaufsteuerung::intern
