#include "engine/cAenderung.h"

#include <limits>

namespace Applikation {

void cÄnderung::FehlerGefunden()
{
    if (FehlerZahl_ < std::numeric_limits<short>::max())
        ++FehlerZahl_;
}

} // namespace Applikation
