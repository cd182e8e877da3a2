#pragma once
// Runs a step of a test as an ordinary user. Root may write into any folder, so a test of a
// locked folder run by root would see the write succeed: there the step runs in a child
// process that has given up root for the user "nobody" (65534). Another user runs it here.
#include <QString>

#include <functional>
#include <optional>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestHilfe {

// The text the step returns; nullopt when the child could not become an ordinary user.
inline std::optional<QString> alsGewöhnlicherBenutzer(const std::function<QString()>& stück)
{
    if (::geteuid() != 0)
        return stück();
    int rohr[2];
    if (::pipe(rohr) != 0)
        return std::nullopt;
    const pid_t kind = ::fork();
    if (kind < 0) {
        ::close(rohr[0]);
        ::close(rohr[1]);
        return std::nullopt;
    }
    if (kind == 0) {
        ::close(rohr[0]);
        constexpr uid_t niemand = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(niemand) != 0 || ::setuid(niemand) != 0)
            ::_exit(2);
        const QByteArray text = stück().toUtf8();
        const bool ganz = ::write(rohr[1], text.constData(), static_cast<size_t>(text.size())) == text.size();
        ::_exit(ganz ? 0 : 3);
    }
    ::close(rohr[1]);
    QByteArray text;
    char puffer[4096];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        text.append(puffer, static_cast<qsizetype>(n));
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return QString::fromUtf8(text);
}

} // namespace TestHilfe
