#pragma once
// The output field of a learning component and its quantity chooser: one quantity of a scene
// object of the view, shown by the part the component names.
#include "library/components/Kinder.h"

namespace Quindel::Ausgabefeld {

// The chooser's lists from object `objekt` of the view (vectors and scalars); with a quantity
// and a part also the chooser's current choice.
void ListenFüllen(iSimulation& simulation, iGrößenwahl& wahl, int objekt);
void ListenFüllen(iSimulation& simulation, iGrößenwahl& wahl, int objekt, const QString& größe, const QString& teil);
// Title "Größe (Teil)", symbol and unit of object 1's quantity, then the value.
void Aktualisieren(iSimulation& simulation, iAusgabe& ausgabe, const QString& größe, const QString& teil);
// The value of the part ("x" or "Wert", "y", "z", "Betrag", "Richtungswinkel", "Höhenwinkel",
// exact letters); any other part leaves the value standing.
void WertSetzen(iSimulation& simulation, iAusgabe& ausgabe, const QString& größe, const QString& teil);

} // namespace Quindel::Ausgabefeld
