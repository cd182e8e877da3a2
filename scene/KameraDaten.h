#pragma once
// One camera of the scene. Augpunkt, Blickrichtung and BezugsObjektNummer are computed by the
// scene rebuild and the view; the other fields come from the configuration and the editor.
#include "engine/Raumvektor.h"

#include <QString>
#include <QStringList>

namespace Applikation {

struct KameraDaten {
    // "Absolute Position", "Wie Objektposition (absolut)" or "Wie Objektposition (relativ)".
    QString PositionsModus;
    Raumvektor Position;
    Raumvektor Augpunkt;
    // "Absolute Richtung", "Wie Objektrichtung", "Auf Punkt gerichtet", "Auf Objekt gerichtet".
    QString RichtungsModus;
    Raumvektor Richtung;
    Raumvektor Blickrichtung;
    double DrehWinkel = 0.0;
    short BezugsObjektNummer = 0;
    QString BezugsObjekt;
    double Zoom = 0.0;
    // Lines of its record in the configuration file that held a number too large for a
    // double: given back as they stood on saving.
    QStringList BehalteneZeilen;
};

} // namespace Applikation
