// The line parser: one model line of the store becomes an element of the engine.
#include "engine/cBerechnung.h"

namespace Applikation {

void cBerechnung::ModellZeileAuswerten(const QString&, const QString&, short, const QString&)
{
}

} // namespace Applikation
