#pragma once
// Connects the element services to the workbench: the engine's colour texts and formula spacing,
// the scene objects' engines, the run control and the keyboard poll. The program does it once at
// its start; the main window adds its layout variants while it is open.
#include "elements/Elementdienste.h"

namespace Applikation {

Elementdienste::Dienste werkbankDienste();
// Makes the workbench's services the elements' standard and applies them.
void ElementdiensteAnWerkbankAnbinden();

} // namespace Applikation
