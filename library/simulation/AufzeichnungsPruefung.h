#pragma once
// Checks a recording of the traffic view before it replaces the current one: whole records of
// 36 bytes, a head record whose end position lies inside the file, and value records that name
// no negative object or quantity. Their numbers may be anything, as a diverging model left them.
#include <QString>

namespace Quindel {

bool AufzeichnungGültig(const QString& pfad);

} // namespace Quindel
