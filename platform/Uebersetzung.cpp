/*
 * Installs the toolkit's German translation once per process, as a child of the application
 * object.
 */
#include "platform/Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Plattform {

bool deutscheStandardtexteLaden()
{
    static QTranslator* übersetzung = nullptr;
    // Set only after a success, so a failed load is tried again on the next call.
    if (übersetzung)
        return true;
    if (!QCoreApplication::instance())
        return false;
    auto* neu = new QTranslator(QCoreApplication::instance());
    if (!neu->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(neu)) {
        delete neu;
        return false;
    }
    übersetzung = neu;
    return true;
}

} // namespace Plattform
