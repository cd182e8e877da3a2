#pragma once
// The toolkit's own texts in German: the buttons of question boxes ("Ja", "Nein", "Abbrechen")
// and the file dialogs. The translation comes with the system's toolkit packages.
namespace Plattform {

// Loads and installs the toolkit's German translation into the running application; false when
// it is not installed (the standard texts then stay English). Loading twice installs it once.
bool deutscheStandardtexteLaden();

} // namespace Plattform
