#include "platform/Programmstart.h"

#include <QGuiApplication>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Plattform::Programmstart {

namespace {

#ifndef KINEMORA_VERSION_HAUPT
#error "KINEMORA_VERSION_HAUPT, _NEBEN and _REVISION come from the project's version"
#endif
constexpr int VersionHaupt = KINEMORA_VERSION_HAUPT, VersionNeben = KINEMORA_VERSION_NEBEN,
              VersionRevision = KINEMORA_VERSION_REVISION;

// True when the toolkit's platform opens. The child makes the application object with the
// program's name alone, as the programs do, and ends without cleaning up; its messages would
// only repeat what the parent says, so they go nowhere. It does not join the desktop session.
bool anzeigeÖffnetSich(char* programm)
{
    // The platforms that draw in memory open without any display; asking would only cost a start.
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM").split(':').constFirst();
    if (plattform == "offscreen" || plattform == "minimal")
        return true;
    // A child's end is only learnt while children are not reaped by themselves, which a parent
    // that ignores SIGCHLD hands down.
    struct sigaction vorher = {}, wartbar = {};
    wartbar.sa_handler = SIG_DFL;
    ::sigaction(SIGCHLD, &wartbar, &vorher);
    const pid_t kind = ::fork();
    if (kind == 0) {
        const int nichts = ::open("/dev/null", O_WRONLY);
        if (nichts >= 0) {
            ::dup2(nichts, STDOUT_FILENO);
            ::dup2(nichts, STDERR_FILENO);
        }
        ::unsetenv("SESSION_MANAGER");
        int anzahl = programm ? 1 : 0;
        char* wörter[] = {programm, nullptr};
        new QGuiApplication(anzahl, wörter);
        ::_exit(0);
    }
    int status = 0;
    bool gewartet = kind > 0;
    while (gewartet && ::waitpid(kind, &status, 0) < 0)
        gewartet = errno == EINTR;
    ::sigaction(SIGCHLD, &vorher, nullptr);
    // Not asked (no child, or its end unknown): the program tries itself.
    return !gewartet || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace

QStringList argumente(int argc, const char* const* argv)
{
    QStringList wörter;
    for (int i = 0; i < argc; ++i)
        wörter.append(QString::fromLocal8Bit(argv[i]));
    return wörter;
}

QString Versionsnummer()
{
    return QStringLiteral("%1.%2.%3").arg(VersionHaupt).arg(VersionNeben).arg(VersionRevision);
}

QString anzeigeFehlt(char* programm)
{
    if (anzeigeÖffnetSich(programm))
        return QString();
    QStringList gesetzt;
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(name))
            gesetzt.append(QLatin1String(name) + u'=' + qEnvironmentVariable(name));
    if (gesetzt.isEmpty())
        return QStringLiteral("Keine Anzeige gefunden: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.");
    return QStringLiteral("Keine Anzeige gefunden: mit %1 lässt sich kein Fenster öffnen.")
        .arg(gesetzt.join(QStringLiteral(", ")));
}

} // namespace Plattform::Programmstart
