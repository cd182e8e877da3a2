#pragma once
// Carries a change of the model store (stores/mModellraum.h) through the program: every scene
// object re-reads its model, then the run control computes the current step again and the
// main window refreshes its elements.
namespace Applikation::mModellraum {

// Reloads every scene object's model from the store; Erhaltend keeps current values.
void AlleModelleNeuEinlesen(bool Erhaltend);
// Reloads keeping current values; then the current step is computed again and every element
// refreshed once the run control and the main window take part.
void AlleModelleAktualisieren();

} // namespace Applikation::mModellraum
