#pragma once
// Runs a step of a test as an ordinary user. Root may write into any folder, so a test of a
// locked folder run by root would see the write succeed: there the step runs in a child
// process that has given up root for the user "nobody" (65534). Another user keeps its own
// identity, but the step runs in a child all the same, so that one path serves both.
// A child that crashes, is stopped by a sanitizer or ends with any code but its own two is a
// fault of the code under test: it fails the test, it is never taken for a missing user.
// mitDateigrenze() runs a step the same way in a child whose files may grow only so far;
// KeineFreieDatei keeps a child from opening any further file.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <initializer_list>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestHilfe {

enum class Ausgang {
    Gelaufen,     // the step ran; text holds what it returned
    KeinBenutzer, // the child could not become an ordinary user: the caller skips
    Gescheitert,  // the child crashed or failed; befund says how and what it wrote to stderr
};

struct BenutzerLauf {
    Ausgang ausgang;
    QString text;
    QString befund;
};

// The child's own code for "could not give up root"; no other end of the child means that.
inline constexpr int KeinBenutzerCode = 77;

namespace intern {

inline QString statusText(int status)
{
    if (WIFSIGNALED(status))
        return QStringLiteral("the child ended by signal %1 (%2)")
            .arg(WTERMSIG(status))
            .arg(QString::fromLocal8Bit(::strsignal(WTERMSIG(status))));
    if (WIFEXITED(status))
        return QStringLiteral("the child ended with exit code %1").arg(WEXITSTATUS(status));
    return QStringLiteral("the child ended with status %1").arg(status);
}

// Reads both pipes to their ends together: a child that fills one while the parent waits on
// the other would never end.
inline void beideLesen(int textRohr, int fehlerRohr, QByteArray& text, QByteArray& fehler)
{
    std::array<pollfd, 2> rohre{{{textRohr, POLLIN, 0}, {fehlerRohr, POLLIN, 0}}};
    std::array<QByteArray*, 2> ziele{&text, &fehler};
    int offen = 2;
    while (offen > 0) {
        if (::poll(rohre.data(), rohre.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (size_t i = 0; i < rohre.size(); ++i) {
            if (rohre[i].fd < 0 || rohre[i].revents == 0)
                continue;
            char puffer[4096];
            const ssize_t n = ::read(rohre[i].fd, puffer, sizeof puffer);
            if (n > 0) {
                ziele[i]->append(puffer, static_cast<qsizetype>(n));
            } else {
                ::close(rohre[i].fd);
                rohre[i].fd = -1;
                --offen;
            }
        }
    }
    for (const pollfd& rohr : rohre)
        if (rohr.fd >= 0)
            ::close(rohr.fd);
}

} // namespace intern

// Runs `stück` in a forked child after `vorbereiten` (which may end the child with
// KeinBenutzerCode when the child cannot be set up as asked). The child's text comes back
// through a pipe; its standard error is kept for the report.
inline BenutzerLauf imKind(const std::function<bool()>& vorbereiten, const std::function<QString()>& stück)
{
    int textRohr[2];
    int fehlerRohr[2];
    if (::pipe(textRohr) != 0)
        return {Ausgang::Gescheitert, {}, QStringLiteral("no pipe: %1").arg(::strerror(errno))};
    if (::pipe(fehlerRohr) != 0) {
        ::close(textRohr[0]);
        ::close(textRohr[1]);
        return {Ausgang::Gescheitert, {}, QStringLiteral("no pipe: %1").arg(::strerror(errno))};
    }
    const pid_t kind = ::fork();
    if (kind < 0) {
        for (int fd : {textRohr[0], textRohr[1], fehlerRohr[0], fehlerRohr[1]})
            ::close(fd);
        return {Ausgang::Gescheitert, {}, QStringLiteral("no child: %1").arg(::strerror(errno))};
    }
    if (kind == 0) {
        ::close(textRohr[0]);
        ::close(fehlerRohr[0]);
        ::dup2(fehlerRohr[1], STDERR_FILENO);
        ::close(fehlerRohr[1]);
        // A crash is reported through the status; a core file would only litter the folder.
        const rlimit keinAbbild{0, 0};
        ::setrlimit(RLIMIT_CORE, &keinAbbild);
        if (!vorbereiten())
            ::_exit(KeinBenutzerCode);
        const QByteArray text = stück().toUtf8();
        // The pipe is no file: the child's own size limit does not bind it.
        const bool ganz = ::write(textRohr[1], text.constData(), static_cast<size_t>(text.size())) == text.size();
        ::_exit(ganz ? 0 : 3);
    }
    ::close(textRohr[1]);
    ::close(fehlerRohr[1]);
    QByteArray text;
    QByteArray fehler;
    intern::beideLesen(textRohr[0], fehlerRohr[0], text, fehler);
    int status = 0;
    while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return {Ausgang::Gelaufen, QString::fromUtf8(text), {}};
    if (WIFEXITED(status) && WEXITSTATUS(status) == KeinBenutzerCode)
        return {Ausgang::KeinBenutzer, {}, {}};
    return {Ausgang::Gescheitert, {}, intern::statusText(status) + QStringLiteral("; its stderr:\n") + QString::fromUtf8(fehler)};
}

// The user root gives up root for ("nobody").
inline constexpr uid_t Niemand = 65534;

inline BenutzerLauf alsGewöhnlicherBenutzer(const std::function<QString()>& stück)
{
    const bool wechseln = ::geteuid() == 0;
    return imKind(
        [wechseln] {
            return !wechseln || (::setgroups(0, nullptr) == 0 && ::setgid(Niemand) == 0 && ::setuid(Niemand) == 0);
        },
        stück);
}

// Gives files and folders to the user alsGewöhnlicherBenutzer() runs as, so that the step may
// use them as its own; an ordinary user running the tests owns them already. False when one
// cannot be given.
inline bool demBenutzerGeben(std::initializer_list<QString> pfade)
{
    for (const QString& pfad : pfade)
        if (::geteuid() == 0 && ::chown(QFile::encodeName(pfad).constData(), Niemand, Niemand) != 0)
            return false;
    return true;
}

// Runs `stück` in a child whose files may grow to `bytes` at most, as on a disk that is full
// after that many bytes: a write past the limit fails with EFBIG (SIGXFSZ is ignored, as the
// programs do) and takes the same path as ENOSPC. Root is bound by the limit as well, so the
// child never ends as KeinBenutzer.
inline BenutzerLauf mitDateigrenze(rlim_t bytes, const std::function<QString()>& stück)
{
    return imKind(
        [bytes] {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit grenze{};
            ::getrlimit(RLIMIT_FSIZE, &grenze);
            grenze.rlim_cur = bytes;
            return ::setrlimit(RLIMIT_FSIZE, &grenze) == 0;
        },
        stück);
}

// While it lives, the process can open no further file, as where the system gives none
// (EMFILE): its limit of open files stands at the lowest free number. Meant for a child of
// imKind(), whose other threads open nothing meanwhile; the limit goes back at its end.
class KeineFreieDatei {
public:
    KeineFreieDatei()
    {
        ::getrlimit(RLIMIT_NOFILE, &vorher_);
        const int frei = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (frei < 0)
            return;
        ::close(frei);
        rlimit grenze = vorher_;
        grenze.rlim_cur = static_cast<rlim_t>(frei);
        gesetzt_ = ::setrlimit(RLIMIT_NOFILE, &grenze) == 0;
    }
    ~KeineFreieDatei() { ::setrlimit(RLIMIT_NOFILE, &vorher_); }
    KeineFreieDatei(const KeineFreieDatei&) = delete;
    KeineFreieDatei& operator=(const KeineFreieDatei&) = delete;
    // False when the limit could not be set: the step would not run as meant.
    bool gesetzt() const { return gesetzt_; }

private:
    rlimit vorher_{};
    bool gesetzt_ = false;
};

} // namespace TestHilfe
