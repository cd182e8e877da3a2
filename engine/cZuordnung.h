#pragma once
// One assignment: couples a start quantity to a target quantity or rate of change of the same
// sub-model, with the place of its mark in the model diagram. A plain record; the engine fills
// and reads it. (Members are grouped by size: a model holds thousands of assignments.)
#include "platform/Festtext.h"

namespace Applikation {

class cZuordnung {
public:
    Plattform::Festtext GrößenNameStart;
    Plattform::Festtext GrößenNameZiel;
    Plattform::Festtext TeilModellName;
    Plattform::Festtext ModellStart;
    Plattform::Festtext ModellZiel;
    double MitteX = 0.0;
    double MitteY = 0.0;
    // Relative place of the mark between start and target.
    double RelMitteX = 0.0;
    double RelMitteY = 0.0;
    short GrößenNummerStart = 0;
    // Number of the assignment's model line; 0 for one that the syntax check creates.
    short DateiZeile = 0;
    // Number of the target in the quantity list (GrößenArtZiel 1) or the rate list (2).
    short GrößenNummerZiel = 0;
    short GrößenArtZiel = 0;
    short Ablaufposition = 0;
    short Hinzugefügt = 0;
    bool Gelöscht = false;
    bool Verwendet = false;

    // The model line was only partly read (a syntax error): the write-back keeps the user's
    // original line instead of this record.
    bool Unvollständig = false;
};

} // namespace Applikation
