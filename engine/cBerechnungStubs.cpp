// Bodies of members that the reading cycle and the quantities call and that other groups of the
// engine implement in their own files. Each is removed here when its real body is written.
#include "engine/cBerechnung.h"
#include "engine/cObjekt.h"

namespace Applikation {

} // namespace Applikation
