#pragma once
// Reading and writing one field of an element for the engine's numbered and named properties:
// a missing element (nullptr) reads the neutral value and takes no write.
#include "engine/Schrittprogramm.h"

namespace Applikation::Eigenschaftsfeld {

template <typename E, typename K, typename T, typename N>
T lies(const E* e, T K::*feld, N neutral)
{
    return e ? e->*feld : T(neutral);
}

// Every write counts as a change of structure: kinds, state quantities and the like are read by
// the compiled step program.
template <typename E, typename K, typename T>
void schreib(E* e, T K::*feld, const T& wert)
{
    if (!e)
        return;
    e->*feld = wert;
    StrukturGeändert();
}

} // namespace Applikation::Eigenschaftsfeld
