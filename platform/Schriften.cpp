#include "platform/Schriften.h"

#include <QFontDatabase>
#include <QHash>

namespace Plattform {

namespace {

struct Ersatz {
    const char* name;
    const char* gleichweit;
};

// Faces with the same widths as the common faces that files name. The forms' default face has
// no twin of the same widths; the nearest is the sans face of Arial's widths, whose text at 8
// points is within 3 % of the width the forms were laid out for (the system's own choice for it
// is a face some 14 % wider, which cuts the captions sized for it).
constexpr Ersatz ersatzSchriften[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
};

QString familieSuchen(const QString& name)
{
    if (QFontDatabase::hasFamily(name))
        return name;
    for (const Ersatz& e : ersatzSchriften) {
        if (name.compare(QLatin1String(e.name), Qt::CaseInsensitive) != 0)
            continue;
        const QString gleichweit = QLatin1String(e.gleichweit);
        if (QFontDatabase::hasFamily(gleichweit))
            return gleichweit;
    }
    return QString();
}

} // namespace

QString installierteSchrift(const QString& name)
{
    if (name.isEmpty())
        return QString();
    // Asking the font database goes to the system's font configuration each time, and elements
    // ask at every layout and paint: the answer is kept per name.
    static QHash<QString, QString> gefunden;
    const auto it = gefunden.constFind(name);
    if (it != gefunden.constEnd())
        return *it;
    const QString familie = familieSuchen(name);
    if (gefunden.size() > 1000)
        gefunden.clear();
    gefunden.insert(name, familie);
    return familie;
}

QString schmaleSchrift(const QString& name)
{
    const QString familie = installierteSchrift(name);
    if (familie.isEmpty())
        return QString();
    static QHash<QString, QString> gefunden;
    const auto it = gefunden.constFind(familie);
    if (it != gefunden.constEnd())
        return *it;
    QString schmal;
    for (const char* zusatz : {" Narrow", " Condensed"}) {
        const QString kandidat = familie + QLatin1String(zusatz);
        if (QFontDatabase::hasFamily(kandidat)) {
            schmal = kandidat;
            break;
        }
    }
    if (gefunden.size() > 1000)
        gefunden.clear();
    gefunden.insert(familie, schmal);
    return schmal;
}

QFont schrift(const QString& name, double punkte)
{
    QFont f;
    const QString familie = installierteSchrift(name);
    if (!familie.isEmpty())
        f.setFamily(familie);
    if (punkte > 0)
        f.setPointSizeF(punkte);
    return f;
}

} // namespace Plattform
