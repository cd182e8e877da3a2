#include "platform/Schriften.h"

#include <QFontDatabase>

namespace Plattform {

namespace {

struct Ersatz {
    const char* name;
    const char* gleichweit;
};

// Faces with the same widths as the common faces that files name.
constexpr Ersatz ersatzSchriften[] = {
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
};

} // namespace

QString installierteSchrift(const QString& name)
{
    if (name.isEmpty())
        return QString();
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
