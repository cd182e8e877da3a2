#pragma once
// The scene geometry: bodies made of flat faces, faces made of runs of corner points in one
// point list shared by all faces. Points are in the drawing's own coordinates; a body's pose is
// applied only when a view projects them.
#include "engine/Raumvektor.h"

namespace Applikation {

// The image of a point: its position in the scene after its body's transform and on the drawing
// surface.
struct BildPunkt {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    int BildX = 0;          // pixels
    int BildY = 0;
    short VorDerKamera = 0; // 1 when the point lies in front of the camera
};

struct Fläche {
    // Base colour as the drawing line gave it; a negative channel is painted unlit.
    double FarbeRot = 0.0;
    double FarbeGrün = 0.0;
    double FarbeBlau = 0.0;
    short Zeichenmodus = 0;  // 13 ordinary faces, 5 faces of a line starting with "*"
    double LichtRot = 0.0;   // light gathered from the light sources
    double LichtGrün = 0.0;
    double LichtBlau = 0.0;
    int ErsterPunkt = 0;     // run of the face in the point list
    int LetzterPunkt = 0;
    int AnzahlPunkte = 0;
    Raumvektor Mittelpunkt;  // mean of the face's points, body coordinates
    BildPunkt MittelpunktBild;
    int KörperNummer = 0;    // body the face belongs to
    double Abstand = 0.0;    // for the depth sort
};

struct Körper {
    Raumvektor Abmessung;    // natural size: extent of the body's points per axis
    Raumvektor Sollgröße;    // wanted size per axis; 0 makes the body vanish
    Raumvektor Position;
    Raumvektor Richtung;
    Raumvektor Versatz;      // offset of a vector arrow from its object's position
    double Drehwinkel = 0.0; // twist about the body's own x axis
    Raumvektor Schwerpunkt;  // reference point of the drawing, body coordinates
    BildPunkt SchwerpunktBild;
    Raumvektor Minimum;
    Raumvektor Maximum;
    int Besitzer = 0;        // object number k, or minus the arrow number
    int ErsteFläche = 0;     // run of the body in the face list; 0 while it has none
    int LetzteFläche = 0;
};

} // namespace Applikation
