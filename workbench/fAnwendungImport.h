#pragma once
// The Import menu's command on the main window: the file dialog of the kind, the check that the
// chosen file exists, the import, and the messages that follow it.
#include "workbench/KonfigurationsZiel.h"

namespace Applikation {

class fAnwendung;

void importDurchführen(fAnwendung& fenster, KonfigurationsZiel& ziel, int importArt);

} // namespace Applikation
