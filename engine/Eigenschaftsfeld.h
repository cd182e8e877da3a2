#pragma once
// Reading and writing one field of an element for the engine's numbered and named properties:
// a missing element (nullptr) reads the neutral value and takes no write.
#include "engine/Schrittprogramm.h"

#include <type_traits>

namespace Applikation::Eigenschaftsfeld {

// A field of the element itself, or of its record of references (E::Bezüge).
template <typename E, typename K, typename T, typename N>
T lies(const E* e, T K::*feld, N neutral)
{
    if (!e)
        return T(neutral);
    if constexpr (std::is_base_of_v<K, E>)
        return e->*feld;
    else
        return e->bezüge().*feld;
}

// Every write counts as a change of structure: kinds, state quantities and the like are read by
// the compiled step program.
template <typename E, typename K, typename T>
void schreib(E* e, T K::*feld, const std::type_identity_t<T>& wert)
{
    if (!e)
        return;
    if constexpr (std::is_base_of_v<K, E>)
        e->*feld = wert;
    else
        e->bezügeSchreiben().*feld = wert;
    StrukturGeändert();
}

} // namespace Applikation::Eigenschaftsfeld
