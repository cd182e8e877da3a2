// A run of its own for the tests of the temporary folder. A run decides its folder once, and a
// test's forked child keeps its parent's; a folder that TMPDIR names for one test therefore needs
// a program of its own. Every argument is a step, done in order; each writes one line to
// standard output:
//   anlegen:<präfix>  the path of the new file, else "-" and the reason
//   verlassene        the clean-up of ended runs; writes "verlassene"
//   zugang:<ordner>   "w" where this user may write the folder, "x" where it may enter it ("-" not)
//   tmpdir:<ordner>   sets TMPDIR anew; writes "tmpdir"
//   umbenennen:<ordner>  the folder goes to "<ordner>.weg", as a folder moved or a stick pulled
//   entfernen:<ordner>   the folder goes with all it holds, as a cleaner takes it
//   nurlesen:<ordner>    the folder becomes 0555, as its owner may make it
//   absturz           ends the program at once, as a crash does: its files stay
// After the last step the program ends normally, which removes the files it made. With
// "--niemand" before the steps root runs them as the user the tests' children become
// (TestHilfe::Niemand); exit code TestHilfe::KeinBenutzerCode where it cannot. A step that
// cannot be done ends the program with exit code 2.
#include "platform/Temporaerdateien.h"
#include "tests/AlsBenutzer.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void zeile(const QString& text)
{
    std::fputs(text.toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
}

[[noreturn]] void gescheitert(const QString& schritt)
{
    std::fprintf(stderr, "Schritt nicht möglich: %s\n", schritt.toUtf8().constData());
    std::exit(2);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace Plattform;
    int erster = 1;
    if (argc > 1 && std::strcmp(argv[1], "--niemand") == 0) {
        erster = 2;
        if (::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setgid(TestHilfe::Niemand) != 0 || ::setuid(TestHilfe::Niemand) != 0))
            return TestHilfe::KeinBenutzerCode;
    }
    for (int i = erster; i < argc; ++i) {
        const QString schritt = QString::fromUtf8(argv[i]);
        const QString art = schritt.section(u':', 0, 0);
        const QString wert = schritt.section(u':', 1);
        const QByteArray ordner = QFile::encodeName(wert);
        if (art == QLatin1String("anlegen")) {
            QString grund;
            const QString pfad = Temporärdateien::anlegen(wert, {}, &grund);
            zeile(pfad.isEmpty() ? QStringLiteral("-") + grund : pfad);
        } else if (art == QLatin1String("verlassene")) {
            Temporärdateien::verlasseneEntfernen();
            zeile(art);
        } else if (art == QLatin1String("zugang")) {
            zeile(QLatin1String(::access(ordner.constData(), W_OK) == 0 ? "w" : "-")
                  + QLatin1String(::access(ordner.constData(), X_OK) == 0 ? "x" : "-"));
        } else if (art == QLatin1String("tmpdir")) {
            if (::setenv("TMPDIR", ordner.constData(), 1) != 0)
                gescheitert(schritt);
            zeile(art);
        } else if (art == QLatin1String("umbenennen")) {
            if (::rename(ordner.constData(), (ordner + ".weg").constData()) != 0)
                gescheitert(schritt);
            zeile(art);
        } else if (art == QLatin1String("entfernen")) {
            if (!QDir(wert).removeRecursively())
                gescheitert(schritt);
            zeile(art);
        } else if (art == QLatin1String("nurlesen")) {
            if (::chmod(ordner.constData(), 0555) != 0)
                gescheitert(schritt);
            zeile(art);
        } else if (art == QLatin1String("absturz")) {
            ::_exit(0);
        } else {
            gescheitert(schritt);
        }
    }
    return 0;
}
