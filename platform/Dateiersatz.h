#pragma once
// How a file on the disk gets new content without ever being half written: the bytes are written
// and synced as a file without a name (or, where the file system has none such, under a hidden
// name ".name.random" beside it) and take the file's name only once whole. Both return the
// system's reason as a German sentence (Schreibgrund), empty on success.
//
// A save cut off at any moment (a kill, a power loss) leaves the file and its backup as they were
// before or as the finished save makes them, but for the instant of the renames that put the new
// file and the backup in place, between which there is no sync and no other slow call. Where the
// file system has no unnamed files and no second names (vfat, exFAT), a save cut off can also
// leave hidden files ".name.random" beside the file, never a visible one. Every name a save makes
// and does not put in place is removed on every other path.
#include <QByteArray>
#include <QString>

namespace Plattform::Dateiersatz {

// Writes the bytes as the whole content of `pfad` (in normal form), replacing the file a link
// leads to, in that file's folder, with the old file's permissions. With `sicherung` (a path in
// normal form; empty: none) the old file's content is kept under that name (an earlier one there
// is replaced): as a second name of the old file, or as a copy with its mode and, where the
// system allows, its owner where the file has other names (which would share later changes) or no
// second name can be made. None is kept where the old name holds no file, nor where both names
// lead to one file (a link, a hard link): that file then holds the new bytes. A backup that
// cannot be made does not stop the write and is not reported.
QString ersetzen(const QString& pfad, const QByteArray& bytes, const QString& sicherung = {});

// Writes the bytes as a new file that never replaces one of the same name, even one made while
// writing; `vorhanden` (if given) is set when the name is taken.
QString neuAnlegen(const QString& pfad, const QByteArray& bytes, bool* vorhanden);

} // namespace Plattform::Dateiersatz
