#pragma once
// The words of a scenario file: road types, the views and phases of a traffic light, and the
// split of one line into its keyword and fields.
#include <QString>
#include <QStringList>

namespace Quindel::SzenarioWörter {

// The road type of a type word; any other word gives a crossing (6).
int StraßenTyp(const QString& wort);
// The view of a light; a whole number is taken as it is, any other word gives 2.
int AmpelAnsicht(const QString& wort);
// The phase of a light; a whole number is taken as it is, any other word gives 0.
int AmpelPhase(const QString& wort);

// A line cut into keyword and fields (commas read as points); false for a comment, an empty
// line or a line without a blank after its keyword.
bool zerlegen(const QString& zeile, QString& schlüssel, QStringList& felder);

} // namespace Quindel::SzenarioWörter
