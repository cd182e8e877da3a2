#pragma once
// Why the system refused to write a file, as one German sentence the user can act on: no
// permission in the folder, a read-only disk, a full disk, a folder that does not exist. Saves
// add it to their own message.
#include <QString>

namespace Plattform::Schreibgrund {

// The sentence for the system's error number `nummer` (errno) when writing `pfad`; it names the
// folder or the file where that helps.
QString text(int nummer, const QString& pfad);
// Finds out by trying why `pfad` cannot be created or replaced now, as a save does it (a new
// file in its folder that then takes the old one's place); empty when nothing stands in the way.
QString ermitteln(const QString& pfad);
// After a failed write of `pfad`: what ermitteln() finds, else the sentence for `nummer` (the
// errno of the failure, 0 when none) when it is a known error, else a sentence naming the file.
QString nachFehlschlag(const QString& pfad, int nummer);

} // namespace Plattform::Schreibgrund
