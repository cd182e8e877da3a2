#pragma once
// File names from outside input (a model line, a property bag, a configuration) are joined to
// the folder they belong to here, and only here: a name that would lead out of that folder is
// refused, so nothing is read or written elsewhere on the user's disk.
#include <QString>

namespace Plattform {

// The path of `name` inside `ordner` ("\" read as "/"). An absolute name, a drive letter or a
// ".." that climbs above the folder gives an empty text; `fehler`, where given, then holds a
// German message naming the file. Sub-folders inside the folder are allowed.
QString dateiImOrdner(const QString& ordner, const QString& name, QString* fehler = nullptr);

} // namespace Plattform
