#pragma once
// The view through which every element of the traffic scene draws itself: the anchor of the
// view and its two angle offsets (Bez...), the view offset and the view rotations (Rot...),
// the background colour as text, the drawing target, the target's height and width in scene
// metres and the perspective ("oben" the top view, any other text the side view). The top view
// uses BezX, BezY, RotX, RotY and RotW, the side view BezX, BezZ, RotX, RotZ and RotH.
#include <QString>

namespace Quindel {

class Bildfläche;

struct Ansichtswerte {
    double BezX = 0.0, BezY = 0.0, BezZ = 0.0, BezW = 0.0, BezH = 0.0;
    double RotX = 0.0, RotY = 0.0, RotZ = 0.0, RotW = 0.0, RotH = 0.0;
    QString FH;
    Bildfläche* Zeichenfläche = nullptr;
    double MaßstabsHöhe = 0.0;
    double MaßstabsBreite = 0.0;
    QString Perspektive;
};

} // namespace Quindel
