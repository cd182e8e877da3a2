/*
 * Holds a count of lines per name and, per base word, the number at which the next free-name
 * search begins.
 */
#include "platform/Namensverzeichnis.h"

namespace Plattform {

void Namensverzeichnis::vergessen()
{
    zeilen.clear();
    vergeben.clear();
    erfasst = 0;
}

QString Namensverzeichnis::freierName(const QString& Grundwort, long long bis)
{
    // The reference keeps the counter in the hash, so the next search resumes at the number just
    // returned.
    long long& n = vergeben[Grundwort];
    if (n < 1)
        n = 1;
    for (; n <= bis; ++n) {
        QString kandidat = Grundwort + QString::number(n);
        if (!zeilen.contains(kandidat))
            return kandidat;
    }
    return QString();
}

} // namespace Plattform
