#pragma once
// The component words with which callers of both editions' engines ask for part of a value:
// "Betrag", "x", "y", "z", "Richtungswinkel", "Höhenwinkel".
#include <QString>

namespace Applikation {

enum class Teil { Keiner, Betrag, X, Y, Z, Richtungswinkel, Höhenwinkel };

// The comparison is exact, except that each axis letter is taken in both cases. Views of
// literals: no text is built per call, the per-step path stays cheap.
inline Teil teilAusWort(const QString& wort)
{
    if (wort.size() == 1) {
        switch (wort.at(0).unicode()) {
        case u'x': case u'X': return Teil::X;
        case u'y': case u'Y': return Teil::Y;
        case u'z': case u'Z': return Teil::Z;
        default: return Teil::Keiner;
        }
    }
    if (wort == u"Betrag")
        return Teil::Betrag;
    if (wort == u"Richtungswinkel")
        return Teil::Richtungswinkel;
    if (wort == u"Höhenwinkel")
        return Teil::Höhenwinkel;
    return Teil::Keiner;
}

} // namespace Applikation
