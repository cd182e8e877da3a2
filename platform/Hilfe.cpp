/*
 * Checks that the help path names an existing file and hands its absolute file URL to Betrachter,
 * or to the desktop when no Betrachter is set; each failure becomes a German message naming the
 * file with native separators.
 */
#include "platform/Hilfe.h"

#include "platform/Texte.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace Plattform::Hilfe {

QString Öffnen(const QString& pfad)
{
    const QString datei = pfadNormal(pfad);
    const QFileInfo info(datei);
    if (datei.isEmpty() || !info.isFile())
        return QStringLiteral("Die Hilfedatei '") + QDir::toNativeSeparators(datei) + QStringLiteral("' wurde nicht gefunden.");
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    const bool geöffnet = Betrachter ? Betrachter(url) : QDesktopServices::openUrl(url);
    if (!geöffnet)
        return QStringLiteral("Für die Hilfedatei '") + QDir::toNativeSeparators(info.absoluteFilePath()) +
               QStringLiteral("' ist auf diesem System kein Anzeigeprogramm eingerichtet.");
    return QString();
}

} // namespace Plattform::Hilfe
