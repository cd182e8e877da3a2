#pragma once
// The Import menu's command on the main window: the file dialog of the kind, the check that the
// chosen file exists, the import, and the messages that follow it.
#include "workbench/KonfigurationAnbindung.h"

namespace Applikation {

class fAnwendung;

// What an import reaches of the window: the hooks of the configuration reader, with the time
// restarted and the state at time 0 computed at the end.
KonfigurationAnbindung::Haken importHaken(fAnwendung& fenster);

} // namespace Applikation
