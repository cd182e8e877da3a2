#pragma once
// One assignment of a model of the control library's engine: inside one sub-model it ties a
// start name to a target name (a quantity or a rate of change), so that the model check
// accepts the target's use of the start. A plain record; nothing happens on writing.
#include <QString>

namespace Quindel {

class cZuordnung {
public:
    short Ablaufposition = 0;
    QString TeilModellName;
    QString ModellStart;
    QString ModellZiel;
    short Hinzugefügt = 0;
    short Gelöscht = 0;
    // The model line was only partly read: the writer keeps the user's line in its place.
    bool Unvollständig = false;
    short Verwendet = 0;
    // The mark in the model view, relative to the sub-model's origin.
    double MitteX = 0.0;
    double MitteY = 0.0;
    // Where the mark sits between start (0) and target (1).
    double RelMitteX = 0.0;
    double RelMitteY = 0.0;
    // Number of the model-file line; 0 for an assignment the model check creates.
    short DateiZeile = 0;
    QString GrößenNameStart;
    short GrößenNummerStart = 0;
    QString GrößenNameZiel;
    // A quantity number (GrößenArtZiel 1) or a rate number (2); 0 while unresolved.
    short GrößenNummerZiel = 0;
    short GrößenArtZiel = 0;
};

} // namespace Quindel
