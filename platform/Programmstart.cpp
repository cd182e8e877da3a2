#include "platform/Programmstart.h"

#include "platform/Temporaerdateien.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Plattform::Programmstart {

namespace {

#ifndef KINEMORA_VERSION_HAUPT
#error "KINEMORA_VERSION_HAUPT, _NEBEN and _REVISION come from the project's version"
#endif
constexpr int VersionHaupt = KINEMORA_VERSION_HAUPT, VersionNeben = KINEMORA_VERSION_NEBEN,
              VersionRevision = KINEMORA_VERSION_REVISION;

// How long the X server may take to take the connection and answer once. A server that answers
// at all does so in milliseconds, on a busy machine too.
constexpr int AntwortfristSekunden = 5;

// Whether the toolkit has a Wayland platform to load: a plugin of that name in a folder where it
// looks for its platforms.
bool waylandVorhanden()
{
    QStringList ordner{qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")};
    for (const QString& pfad : qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts))
        ordner.append(pfad + QStringLiteral("/platforms"));
    ordner.append(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    for (const QString& pfad : std::as_const(ordner))
        if (!pfad.isEmpty() && !QDir(pfad).entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty())
            return true;
    return false;
}

// The platform the toolkit will use: QT_QPA_PLATFORM's first name (without its options), else
// "xcb", and "wayland" in a Wayland session where the toolkit has a Wayland platform (without one
// it goes on to X11).
QByteArray gewähltePlattform()
{
    const QByteArray gesetzt = qgetenv("QT_QPA_PLATFORM");
    if (!gesetzt.isEmpty())
        return gesetzt.split(';').constFirst().split(':').constFirst();
    return qgetenv("XDG_SESSION_TYPE") == "wayland" && waylandVorhanden() ? QByteArray("wayland") : QByteArray("xcb");
}

enum class X11Antwort { Offen, Fehlt, Stumm };

// Connects to the X server the toolkit will use (DISPLAY, its authorization) and asks it once.
// The connection is made in a thread of its own: a server that takes the connection but does
// not answer holds it for ever, and it is left behind blocked when the time is up (the program
// ends then).
X11Antwort x11Fragen()
{
    struct Stand {
        std::mutex sperre;
        std::condition_variable fertig;
        bool beantwortet = false;
        bool offen = false;
    };
    const auto stand = std::make_shared<Stand>();
    std::thread([stand] {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        bool offen = xcb_connection_has_error(c) == 0;
        if (offen) {
            xcb_get_input_focus_reply_t* antwort = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
            offen = antwort != nullptr;
            std::free(antwort);
        }
        xcb_disconnect(c);
        const std::lock_guard<std::mutex> halten(stand->sperre);
        stand->beantwortet = true;
        stand->offen = offen;
        stand->fertig.notify_one();
    }).detach();
    std::unique_lock<std::mutex> warten(stand->sperre);
    if (!stand->fertig.wait_for(warten, std::chrono::seconds(AntwortfristSekunden), [&] { return stand->beantwortet; }))
        return X11Antwort::Stumm;
    return stand->offen ? X11Antwort::Offen : X11Antwort::Fehlt;
}

// What was tried: the variables that choose the display.
QString versucht()
{
    QStringList gesetzt;
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(name))
            gesetzt.append(QLatin1String(name) + u'=' + qEnvironmentVariable(name));
    return gesetzt.join(QStringLiteral(", "));
}

QString keineAnzeige()
{
    const QString was = versucht();
    if (was.isEmpty())
        return QStringLiteral("Keine Anzeige gefunden: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.");
    return QStringLiteral("Keine Anzeige gefunden: mit %1 lässt sich kein Fenster öffnen.").arg(was);
}

// ---- The toolkit's messages -----------------------------------------------------------------

// A message of the start, held back until the platform is open.
struct Gehalten {
    QtMsgType typ;
    QByteArray datei, funktion, kategorie;
    int zeile;
    QString text;
};

std::mutex meldungsSperre;
std::vector<Gehalten> gehalten;
std::atomic<bool> gestartet{false};
bool umgeleitet = false;
QtMessageHandler vorheriger = nullptr;

void weitergeben(QtMsgType typ, const QMessageLogContext& ort, const QString& text)
{
    if (vorheriger) {
        vorheriger(typ, ort, text);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(typ, ort, text)));
    std::fflush(stderr);
}

void weitergeben(const Gehalten& g)
{
    const QMessageLogContext ort(g.datei.isNull() ? nullptr : g.datei.constData(), g.zeile,
                                 g.funktion.isNull() ? nullptr : g.funktion.constData(),
                                 g.kategorie.isNull() ? nullptr : g.kategorie.constData());
    weitergeben(g.typ, ort, g.text);
}

// Ends the program with its temporary files removed: with the exit code, or, where `signal` is
// given, by that signal's default action, so that the shell sees the program ended by it.
[[noreturn]] void beenden(const QString& meldung, int code, int signal = 0)
{
    Temporärdateien::alleEntfernen();
    std::fflush(stdout);
    if (!meldung.isEmpty())
        std::fprintf(stderr, "%s\n", meldung.toLocal8Bit().constData());
    std::fflush(stderr);
    if (signal != 0) {
        ::signal(signal, SIG_DFL);
        sigset_t nur;
        sigemptyset(&nur);
        sigaddset(&nur, signal);
        ::sigprocmask(SIG_UNBLOCK, &nur, nullptr);
        ::raise(signal);
    }
    ::_exit(code);
}

void meldungBehandeln(QtMsgType typ, const QMessageLogContext& ort, const QString& text)
{
    // The toolkit ends with an abort when no platform opens.
    if (typ == QtFatalMsg && !gestartet && text.contains(QLatin1String("Qt platform plugin")))
        beenden(keineAnzeige(), 1);
    // The X11 platform ends the program itself when its connection breaks, with exit(): none of
    // the program's own clean-up would run.
    if (text.startsWith(QLatin1String("The X11 connection broke")))
        beenden(QStringLiteral("Die Verbindung zur Anzeige (%1) ist abgebrochen; das Programm endet ohne zu speichern.")
                    .arg(versucht()),
                1);
    if (!gestartet) {
        std::unique_lock<std::mutex> halten(meldungsSperre);
        if (!gestartet && typ != QtFatalMsg) {
            gehalten.push_back({typ, ort.file, ort.function, ort.category, ort.line, text});
            return;
        }
        // Any other fatal end of the start: what came before it is told first.
        std::vector<Gehalten> bisher;
        bisher.swap(gehalten);
        halten.unlock();
        for (const Gehalten& g : bisher)
            weitergeben(g);
    }
    weitergeben(typ, ort, text);
}

// ---- The session's end ----------------------------------------------------------------------

// The signal handler only wakes the event loop, which ends the program; the byte is the signal.
int weckrohr[2] = {-1, -1};

void beimEndsignal(int nummer)
{
    const int fehler = errno;
    const char zeichen = static_cast<char>(nummer);
    [[maybe_unused]] const auto geschrieben = ::write(weckrohr[1], &zeichen, 1);
    errno = fehler;
}

// Ends the program after the signal `nummer` came. An interrupt (Ctrl+C) ends it by that signal
// once the temporary files are gone, so that the shell that started it sees an interrupt and a
// script stops there; the others end it as a quit without saving does, with exit code 0.
[[noreturn]] void nachEndsignalBeenden(int nummer)
{
    if (nummer == SIGINT)
        beenden(QString(), 128 + SIGINT, SIGINT);
    beenden(QString(), 0);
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

void signaleEinrichten()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

QString anzeigeFehlt()
{
    const QByteArray plattform = gewähltePlattform();
    // The platforms that draw in memory open without any display; others than X11 are not asked.
    if (plattform == "xcb") {
        switch (x11Fragen()) {
        case X11Antwort::Offen:
            break;
        case X11Antwort::Fehlt:
            return keineAnzeige();
        case X11Antwort::Stumm:
            return QStringLiteral("Die Anzeige %1 antwortet nicht: nach %2 Sekunden kam keine Antwort, es lässt sich "
                                  "kein Fenster öffnen.")
                .arg(versucht())
                .arg(AntwortfristSekunden);
        }
    }
    if (!umgeleitet) {
        umgeleitet = true;
        vorheriger = qInstallMessageHandler(meldungBehandeln);
    }
    return QString();
}

void endeEinrichten()
{
    std::vector<Gehalten> bisher;
    {
        const std::lock_guard<std::mutex> halten(meldungsSperre);
        gestartet = true;
        bisher.swap(gehalten);
    }
    for (const Gehalten& g : bisher)
        weitergeben(g);
    Temporärdateien::verlasseneEntfernen();
    if (weckrohr[0] >= 0 || !QCoreApplication::instance() || ::pipe2(weckrohr, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* wecker = new QSocketNotifier(weckrohr[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(wecker, &QSocketNotifier::activated, [] {
        char zeichen = 0;
        [[maybe_unused]] const auto gelesen = ::read(weckrohr[0], &zeichen, 1);
        nachEndsignalBeenden(zeichen);
    });
    struct sigaction handlung = {};
    handlung.sa_handler = beimEndsignal;
    sigemptyset(&handlung.sa_mask);
    handlung.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &handlung, nullptr);
    // The terminal's signals only where the program was not started to ignore them (nohup, a
    // script's job in the background).
    for (const int nummer : {SIGINT, SIGHUP, SIGQUIT}) {
        struct sigaction bisher = {};
        if (::sigaction(nummer, nullptr, &bisher) == 0 && bisher.sa_handler != SIG_IGN)
            ::sigaction(nummer, &handlung, nullptr);
    }
}

} // namespace Plattform::Programmstart
