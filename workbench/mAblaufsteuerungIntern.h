#pragma once
// Helpers shared by the files of the run control. Every access of the run control to the scene
// objects' engines goes through the functions of mAblaufsteuerungModelle.cpp.
#include "workbench/mAblaufsteuerung.h"

namespace Applikation::mAblaufsteuerung::intern {

// The injected clock and wait, or the defaults.
double uhr();
void warten(double sekunden);
void elementeAktualisieren();

// Reads MaximaleZeit and AnzahlDatensätze from the head record; errors are ignored.
void kopfLesen();

// Scene objects and their engines (objects and quantities numbered from 1).
int anzahlObjekte();
int anzahlGrößen(int objekt);
void wertLesen(int objekt, int größe, double& x, double& y, double& z);
void wertSetzen(int objekt, int größe, double x, double y, double z);
void objektZeitschritt(int objekt, double dt);
// mZeichnungsraum.ZeichnungenAktualisieren: rebuild the scene geometry.
void szeneAufbauen();

} // namespace Applikation::mAblaufsteuerung::intern
