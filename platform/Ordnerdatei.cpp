/*
 * Joins a file name to its folder only after checking, on the normalised name alone, that it is
 * relative and never climbs above the folder.
 */
#include "platform/Ordnerdatei.h"

#include "platform/Texte.h"

#include <QDir>

namespace Plattform {

QString dateiImOrdner(const QString& ordner, const QString& name, QString* fehler)
{
    const QString n = pfadNormal(name);
    // A drive prefix such as "C:" counts as absolute, with forward slashes as well as backslashes.
    const bool laufwerk = n.size() >= 2 && n.at(1) == u':' && n.at(0).isLetter();
    bool draußen = n.isEmpty() || n.startsWith(u'/') || laufwerk;
    if (!draußen) {
        // Walk the name's own parts: a ".." may only step back out of a sub-folder it entered.
        int tiefe = 0;
        for (const QString& teil : n.split(u'/', Qt::SkipEmptyParts)) {
            if (teil == QLatin1String(".."))
                --tiefe;
            else if (teil != QLatin1String("."))
                ++tiefe;
            if (tiefe < 0) {
                draußen = true;
                break;
            }
        }
        // A depth of zero names the folder itself rather than a file in it, so "a/.." is refused
        // just as "../x" is.
        draußen = draußen || tiefe == 0;
    }
    if (draußen) {
        if (fehler)
            *fehler = QStringLiteral("Der Dateiname \"%1\" führt aus dem Ordner \"%2\" hinaus und wird nicht verwendet.")
                          .arg(name, pfadNormal(ordner));
        return {};
    }
    if (fehler)
        fehler->clear();
    return QDir::cleanPath(pfadNormal(ordner) + u'/' + n);
}

} // namespace Plattform
