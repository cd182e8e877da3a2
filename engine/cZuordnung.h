#pragma once
// One assignment: couples a start quantity to a target quantity or rate of change of the same
// sub-model, with the place of its mark in the model diagram. A plain record; the engine fills
// and reads it. Nothing happens on writing a field.
#include "platform/Festtext.h"

namespace Applikation {

// The record of both editions, which differ only in how they keep its texts and flags: `Text`
// is the type of the five names, `Schalter` that of the two flags `Gelöscht` and `Verwendet`.
// (Members are grouped by size: a model holds thousands of assignments.)
template <typename Text, typename Schalter>
class Zuordnungssatz {
public:
    Text GrößenNameStart;
    Text GrößenNameZiel;
    Text TeilModellName;
    Text ModellStart;
    Text ModellZiel;
    double MitteX = 0.0;
    double MitteY = 0.0;
    // Relative place of the mark between start (0) and target (1).
    double RelMitteX = 0.0;
    double RelMitteY = 0.0;
    // Number of the start quantity; 0 while unresolved.
    short GrößenNummerStart = 0;
    // Number of the assignment's model line; 0 for one that the model check creates.
    short DateiZeile = 0;
    // Number of the target in the quantity list (GrößenArtZiel 1) or the rate list (2); 0 while
    // unresolved.
    short GrößenNummerZiel = 0;
    short GrößenArtZiel = 0;
    short Ablaufposition = 0;
    short Hinzugefügt = 0;
    Schalter Gelöscht{};
    Schalter Verwendet{};

    // The model line was only partly read (a syntax error): the write-back keeps the user's
    // original line instead of this record.
    bool Unvollständig = false;
};

// The workbench keeps each name in one pointer and its flags as truth values.
using cZuordnung = Zuordnungssatz<Plattform::Festtext, bool>;

} // namespace Applikation
