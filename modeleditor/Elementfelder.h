#pragma once
// The fields of the element box that the model editors of both editions write alike into a
// quantity of their engine. Each edition passes its own engine, its reader of a field's text and
// its reader of a field's number (the two editions read numbers their own way); the fields the
// editions treat differently stay with each editor.
#include "engine/mBerechnung.h"

#include <QString>

namespace Applikation::Elementfelder {

// Fields 2 to 9: formula symbol, unit, SI factor, scalar or vector (`vektoriell`, from the
// choice of field 5), formula and table size (both field 6), and the start values x, y, z.
template <class Berechnung, class Text, class Zahl>
void FormelzeichenBisStartwerte(Berechnung& E, short N, int vektoriell, const Text& w, const Zahl& z)
{
    E.setFormelzeichenN(N, w(2));
    E.setEinheitN(N, w(3));
    E.setSIFaktorN(N, z(4));
    E.setVektoriellN(N, vektoriell);
    E.setFormeln(N, w(6));
    E.setTabellenGrößeN(N, w(6));
    E.setStartXN(N, z(7));
    E.setStartYN(N, z(8));
    E.setStartZN(N, z(9));
}

// Fields 10 to 14 of a branch: the two arguments and their comparison, and the two quantities
// it refers to.
template <class Berechnung, class Text>
void Verzweigung(Berechnung& E, short N, const Text& w)
{
    E.setArgumentName1N(N, w(10));
    E.setVergleichN(N, mBerechnung::VergleichsCode(w(11)));
    E.setArgumentName2N(N, w(12));
    E.setVerweisName1N(N, w(13));
    E.setVerweisName2N(N, w(14));
}

} // namespace Applikation::Elementfelder
