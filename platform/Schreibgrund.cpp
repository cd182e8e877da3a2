#include "platform/Schreibgrund.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Plattform::Schreibgrund {

namespace {

QString ordnerVon(const QString& pfad) { return QFileInfo(pfad).absolutePath(); }

// The sentences by error number; %1 the folder, %2 the file. A number not listed gives an empty
// text.
QString bekannt(int nummer, const QString& pfad)
{
    const QString ordner = ordnerVon(pfad);
    const QString& datei = pfad;
    switch (nummer) {
    case EACCES:
    case EPERM:
        return QStringLiteral("Im Ordner '%1' fehlt die Berechtigung zum Schreiben.").arg(ordner);
    case EROFS:
        return QStringLiteral("Der Ordner '%1' liegt auf einem schreibgeschützten Datenträger.").arg(ordner);
    case ENOSPC:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.");
    case EDQUOT:
        return QStringLiteral("Der Speicherplatz, der Ihnen auf dem Datenträger zusteht, ist aufgebraucht.");
    case EFBIG:
        return QStringLiteral("Die Datei würde größer, als das System erlaubt.");
    case ENOENT:
        return QStringLiteral("Den Ordner '%1' gibt es nicht.").arg(ordner);
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades '%1' ist kein Ordner.").arg(ordner);
    case EISDIR:
        return QStringLiteral("'%1' ist ein Ordner.").arg(datei);
    case ENAMETOOLONG:
        return QStringLiteral("Der Name '%1' ist zu lang.").arg(datei);
    case EIO:
        return QStringLiteral("Der Datenträger meldet einen Fehler beim Schreiben.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Es sind zu viele Dateien zugleich geöffnet.");
    case ETXTBSY:
    case EBUSY:
        return QStringLiteral("Die Datei '%1' wird gerade benutzt.").arg(datei);
    default:
        return QString();
    }
}

} // namespace

QString text(int nummer, const QString& pfad)
{
    const QString satz = bekannt(nummer, pfad);
    return satz.isEmpty() ? QStringLiteral("Das System meldet den Fehler Nummer %1.").arg(nummer) : satz;
}

QString ermitteln(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (info.isDir())
        return text(EISDIR, pfad);
    const QByteArray ordner = QFile::encodeName(info.absolutePath());
    struct stat st {};
    if (::stat(ordner.constData(), &st) != 0)
        return text(errno, pfad);
    if (!S_ISDIR(st.st_mode))
        return text(ENOTDIR, pfad);
    // A new file in the folder, as the save makes one first.
    QByteArray probe = ordner + "/.kinemora-probe-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return text(errno, pfad);
    ::close(fd);
    ::unlink(probe.constData());
    // A file that is there must itself be writable as well: the save does not replace a file
    // its user may not change.
    const QByteArray datei = QFile::encodeName(info.absoluteFilePath());
    if (info.exists() && ::access(datei.constData(), W_OK) != 0)
        return errno == EACCES ? QStringLiteral("Die Datei '%1' ist schreibgeschützt.").arg(pfad) : text(errno, pfad);
    return QString();
}

QString nachFehlschlag(const QString& pfad, int nummer)
{
    // Trying comes first: the number may be left from an earlier call that failed on purpose.
    // A full disk or a size limit lets the trial pass; then the number tells.
    if (QString satz = ermitteln(pfad); !satz.isEmpty())
        return satz;
    if (QString satz = bekannt(nummer, pfad); !satz.isEmpty())
        return satz;
    return QStringLiteral("Die Datei '%1' ließ sich nicht schreiben.").arg(pfad);
}

} // namespace Plattform::Schreibgrund
