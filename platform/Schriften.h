#pragma once
// Font names as configurations and settings give them. A name is used as it stands when that
// family is installed; a common face that is missing (say "Arial") resolves to its installed
// metric-compatible face, so that every element draws a given name with the same face.
#include <QFont>
#include <QString>

namespace Plattform {

// The installed family a font name resolves to; empty when neither the name nor a
// metric-compatible face of it is installed.
QString installierteSchrift(const QString& name);

// A font of that name and size in points. A name that does not resolve keeps the default family.
QFont schrift(const QString& name, double punkte);

// The installed narrow face of a family ("Liberation Sans Narrow" for "Arial" or "Liberation
// Sans"): the same letters in less width. Empty when the family has none installed.
QString schmaleSchrift(const QString& name);

} // namespace Plattform
