#pragma once
// The program's temporary files ("~rec", "~dia", "~mod" in the temporary folder): made and
// removed here, and their names listed, so that an end that skips the program's own clean-up (the
// session ending it, its display going away) still leaves none behind.
//
// The temporary folder is the one TMPDIR names when that is an absolute path of a folder the
// process may write and enter; else it is /tmp, as the system's own tools pass over a TMPDIR they
// cannot use: a TMPDIR that is missing, relative or not writable never puts a file into "/" or
// into the working folder. A run decides it once, at its first need (its first file, the
// clean-up of ended runs at its start, a fork), and makes its lock file and every file there for
// the rest of its life: a folder that later takes no file (its mode changed, removed, its disk
// gone) makes anlegen() say why, and no file goes elsewhere. A TMPDIR changed meanwhile counts for
// the programs the run starts, not for the run.
//
// Every running program that makes such files holds a lock file of its own there,
// "~kinemora-<id>.lock", locked (flock) for the process's life, and puts the same id in the name
// of each file it makes ("~rec<id>-…"): a lock file that can be locked belongs to a run that has
// ended, without regard to how (a crash, a kill, a power loss), and its files to nobody.
// A process forked without a new program makes its files under the id of the one it was forked
// from, whose lock and folder it shares; programs started from it do not inherit the lock and
// decide their folder anew.
#include <QString>

namespace Plattform::Temporärdateien {

// A new empty file of its own in the temporary folder whose name begins with `präfix`; empty
// when none can be made, and then `grund` (when given) holds why, as a German sentence. The
// file named `ersetzt` (empty: none) is removed, its name unlisted, whether a new one is made or not.
QString anlegen(const QString& präfix, const QString& ersetzt = {}, QString* grund = nullptr);
// Removes the file; an empty path or a missing file is no error. The name stays listed: its
// owner may write the file anew under it.
void entfernen(const QString& pfad);
// Removes every listed file this process made that is there, then the lock file when this
// process made it. The same happens by itself when the process ends normally (exit, the end of
// main()); a forked process never removes what the one it was forked from made.
void alleEntfernen();
// Removes from this run's temporary folder the files of the runs that have ended and their lock
// files; the files of running programs stay, and so do files whose name carries no id (they
// cannot be told from a running program's). Runs that used another folder are not seen.
void verlasseneEntfernen();

} // namespace Plattform::Temporärdateien
