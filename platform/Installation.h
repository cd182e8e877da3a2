#pragma once
// Where the shipped files lie: the help files, the examples and the components' sample folders.
// In the build tree they lie beside the program or the library; installed, under
// <prefix>/share/kinemora (the library's under share/kinemora/quindel), reached from the
// program's or the library's folder by a relative path, so an installed tree can be moved.
#include <QString>

namespace Plattform::Installation {

enum class Ort { Programm, Bibliothek };

// The installed data folder seen from a program or library that lies in `ordner`.
QString Datenordner(const QString& ordner, Ort ort);

// The folder to take `name` from: `ordner` when `name` is there, else the installed data folder
// when it is there, else `ordner` (a message then names the place beside the program).
QString Ordner(const QString& ordner, Ort ort, const QString& name);

} // namespace Plattform::Installation
