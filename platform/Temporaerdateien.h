#pragma once
// The program's temporary files ("~rec", "~dia", "~mod" in the temporary folder): made and
// removed here, and their names listed, so that an end that skips the program's own clean-up (the
// session ending it, its display going away) still leaves none behind.
#include <QString>

namespace Plattform::Temporärdateien {

// A new empty file of its own in the temporary folder whose name begins with `präfix`; empty
// when none can be made. The file named `ersetzt` (empty: none) is removed, its name unlisted.
QString anlegen(const QString& präfix, const QString& ersetzt = {});
// Removes the file; an empty path or a missing file is no error. The name stays listed: its
// owner may write the file anew under it.
void entfernen(const QString& pfad);
// Removes every listed file that is there.
void alleEntfernen();

} // namespace Plattform::Temporärdateien
