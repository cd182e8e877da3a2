#pragma once
// File type filters of the open and save dialogs. The design writes them as pairs of a text and
// a pattern, "Aufzeichnungen (*.rec)|*.rec" or "Modelle|*.mod;*.txt"; the toolkit's dialogs take
// "Aufzeichnungen (*.rec)". Every file dialog hands its filter through here.
#include <QString>

namespace Plattform {

// The toolkit's form of a filter: each text with its patterns in parentheses (blank-separated),
// filters joined by ";;". A text without "|" is already in that form and stays as it is.
QString dateiFilter(const QString& filter);

} // namespace Plattform
