#pragma once
// Removes an entry of the cast (scene/mObjektraum.h) and carries the change through the
// program: the models are re-read, the drawings rebuilt, the current step computed again and
// the main window lays out and refreshes its elements.
namespace Applikation::mObjektraum {

// Removes object, light source or camera number Nummer (the shared numbering); the last entry
// of its list takes its place. Nothing happens for a number of no entry.
void ObjektEntfernen(short Nummer);

} // namespace Applikation::mObjektraum
