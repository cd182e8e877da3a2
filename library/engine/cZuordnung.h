#pragma once
// One assignment of a model of the control library's engine: inside one sub-model it ties a
// start name to a target name (a quantity or a rate of change), so that the model check
// accepts the target's use of the start. The record the workbench's engine uses as well.
#include "engine/cZuordnung.h"

#include <QString>

namespace Quindel {

// The library keeps its names as plain texts and its flags as 16-bit truth values that keep
// what was written (-1 true, 0 false).
using cZuordnung = Applikation::Zuordnungssatz<QString, short>;

} // namespace Quindel
