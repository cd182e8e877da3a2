/*
 * Gives the object count and 1-based access into the owned object list, with null outside
 * 1..count.
 */
#include "engine/mObjektraumObjekte.h"

namespace Applikation::mObjektraum {

short AnzahlObjekte() { return static_cast<short>(Objekte.size()); }

cObjekt* Objekt(int k)
{
    if (k < 1 || k > static_cast<int>(Objekte.size()))
        return nullptr;
    return Objekte[static_cast<std::size_t>(k - 1)].get();
}

} // namespace Applikation::mObjektraum
