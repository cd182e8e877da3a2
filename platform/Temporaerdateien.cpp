#include "platform/Temporaerdateien.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryFile>

#include <mutex>

namespace Plattform::Temporärdateien {

namespace {

std::mutex sperre;

QSet<QString>& namen()
{
    static QSet<QString> liste;
    return liste;
}

} // namespace

QString anlegen(const QString& präfix, const QString& ersetzt)
{
    if (!ersetzt.isEmpty()) {
        QFile::remove(ersetzt);
        const std::lock_guard<std::mutex> halten(sperre);
        namen().remove(ersetzt);
    }
    QTemporaryFile datei(QDir::tempPath() + u'/' + präfix + QStringLiteral("XXXXXX"));
    datei.setAutoRemove(false);
    if (!datei.open())
        return {};
    const QString pfad = datei.fileName();
    const std::lock_guard<std::mutex> halten(sperre);
    namen().insert(pfad);
    return pfad;
}

void entfernen(const QString& pfad)
{
    if (!pfad.isEmpty())
        QFile::remove(pfad);
}

void alleEntfernen()
{
    const std::lock_guard<std::mutex> halten(sperre);
    for (const QString& pfad : std::as_const(namen()))
        QFile::remove(pfad);
}

} // namespace Plattform::Temporärdateien
