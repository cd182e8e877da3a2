#pragma once
// Model lines the reader could not take in whole (an unknown keyword, too many fields, a syntax
// error, a vector mark it does not know) are kept as the user wrote them, so that writing the
// model back loses no line. A kept line that was read into an element follows that element: it
// goes with a deleted element, and once the element was edited or moved to another sub-model the
// element's complete line takes its place. Both editions of the engine write their kept lines
// through this one rule.
//
// A kept line is any record with the members TeilModellName (the chapter it was read in),
// Elementart (1 quantity, 2 rate, 3 assignment; 0 when it made no element), Elementnummer and
// Abbild (the element's complete line as the writer formed it right after the reading).
#include <QString>

namespace Applikation {

// What the writer knows now of the element a kept line was read into.
struct Elementstand {
    // Also true for an element that is no longer in its list.
    bool Gelöscht = true;
    QString TeilModellName;
    // The element's complete line as the writer forms it now.
    QString Abbild;
};

enum class Rückschrift {
    Nichts,     // the chapter gets nothing for this line
    WieGelesen, // the line as the user wrote it
    Neu,        // the element's complete line as the writer forms it now
};

// What the chapter `kapitel` gets for the kept line `roh`; stand(Elementart, Elementnummer)
// gives the element's state now.
template <class Roh, class Stand>
Rückschrift rückschrift(const Roh& roh, const QString& kapitel, Stand stand)
{
    if (roh.Elementart == 0)
        return roh.TeilModellName == kapitel ? Rückschrift::WieGelesen : Rückschrift::Nichts;
    const Elementstand jetzt = stand(roh.Elementart, roh.Elementnummer);
    if (jetzt.Gelöscht)
        return Rückschrift::Nichts;
    if (jetzt.TeilModellName == roh.TeilModellName && jetzt.Abbild == roh.Abbild)
        return roh.TeilModellName == kapitel ? Rückschrift::WieGelesen : Rückschrift::Nichts;
    return jetzt.TeilModellName == kapitel ? Rückschrift::Neu : Rückschrift::Nichts;
}

} // namespace Applikation
