#pragma once
// The object list of the cast: the scene objects, each with its own engine. The rest of the
// module (light sources, cameras, creating and naming entries) is scene/mObjektraum.h; the list
// sits here because an engine resolves its reference quantities through the other objects.
#include "engine/cObjekt.h"

#include <memory>
#include <vector>

namespace Applikation::mObjektraum {

// Object k (1-based) is Objekte[k - 1]; the list owns its objects.
inline std::vector<std::unique_ptr<cObjekt>> Objekte;

short AnzahlObjekte();
// Object k, or nullptr when k is not an object number.
cObjekt* Objekt(int k);

} // namespace Applikation::mObjektraum
