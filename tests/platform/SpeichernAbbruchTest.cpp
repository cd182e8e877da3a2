// A save cut off at each of its system calls in turn, by a kill (a crash, a power loss) or by an
// error as its answer (a full disk, a network file system's late write error): the probe program
// saves under strace, which does either at the n-th call of one kind. Afterwards the folder holds
// the file and its backup as before or as saved, and the version just replaced is in one of them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <vector>

#include "tests/Dateibytes.h"
#include "tests/Fallnamen.h"

extern char** environ;

namespace {

using Fallnamen::PrintTo;

// The file system the save runs on: an ordinary one (the backup is the old file under a second
// name), the same with the old file named elsewhere too (the backup is a copy), or one without
// unnamed files and second names (vfat, exFAT: every backup is a copy, every file has a name).
enum class Art { Datei, ZweiterName, OhneVerknüpfungen };
// What happens at the call: the process is killed there, or the call fails with EIO.
enum class Eingriff { Abbruch, Fehler };

struct Fall {
    const char* name;
    Art art;
    Eingriff eingriff;
};

const QByteArray Alt = "alt\r\n";
const QByteArray Älter = "\xC3\xA4lter\r\n";
const QByteArray Neu = "neu\r\n";

// One call of the save: its kind, its count among the run's calls of that kind (as strace counts
// them for "when="), and whether it made a name or waited for the disk.
struct Aufruf {
    QByteArray art;
    int nummer = 0;
    bool namenErfolg = false;
    bool sync = false;
    // A call on a pipe the process made: the sanitizers' own probing of memory, no file's.
    bool rohr = false;
};

// What a run left.
struct Stand {
    QStringList namen;    // the folder's files, hidden ones included
    QByteArray datei;     // X.kmr
    QByteArray sicherung; // X.kmr.bak
    QList<QByteArray> versteckt;
    int status = 0; // the probe's exit code, or 128 + the signal that ended it
};

// Where one run saves: its own folder for X.kmr and its backup, and one beside it for the old
// file's other name and the probe's output.
struct Platz {
    QString ordner;
    QString werk;
    QString datei() const { return ordner + QStringLiteral("/X.kmr"); }
    QString andererName() const { return werk + QStringLiteral("/Y.kmr"); }
    QString ausgabe() const { return werk + QStringLiteral("/ausgabe.txt"); }
};

class SpeichernAbbruch : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wurzel.isValid());
        strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        ASSERT_FALSE(strace.isEmpty()) << "strace fehlt (tools/abhaengigkeiten.sh installiert es)";
    }

    // A new place for run `n` with the old file and the earlier backup.
    Platz anlegen(std::size_t n)
    {
        const QString stamm = wurzel.filePath(QString::number(n));
        Platz platz{stamm + QStringLiteral("/ordner"), stamm + QStringLiteral("/werk")};
        EXPECT_TRUE(QDir().mkpath(platz.ordner) && QDir().mkpath(platz.werk));
        bytesSchreiben(platz.datei(), Alt);
        bytesSchreiben(platz.datei() + ".bak", Älter);
        if (GetParam().art == Art::ZweiterName) {
            EXPECT_EQ(::link(QFile::encodeName(platz.datei()).constData(), QFile::encodeName(platz.andererName()).constData()), 0);
        }
        return platz;
    }

    // Starts the probe under strace with the given options; its process, or -1.
    pid_t starten(const Platz& platz, const QStringList& optionen) const
    {
        QList<QByteArray> wörter = {QFile::encodeName(strace), "-qq"};
        for (const QString& o : optionen)
            wörter.append(QFile::encodeName(o));
        wörter.append({KINEMORA_SPEICHERN_PROBE, QFile::encodeName(platz.datei())});
        if (GetParam().art == Art::OhneVerknüpfungen)
            wörter.append("--ohne-verknuepfungen");
        std::vector<char*> argv;
        for (QByteArray& w : wörter)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        // Under strace a leak check cannot stop the probe's threads: it is the only check left out.
        QList<QByteArray> umgebung;
        for (char** e = environ; *e; ++e)
            if (!QByteArray(*e).startsWith("ASAN_OPTIONS="))
                umgebung.append(*e);
        umgebung.append("ASAN_OPTIONS=" + qgetenv("ASAN_OPTIONS") + ":detect_leaks=0");
        std::vector<char*> envp;
        for (QByteArray& e : umgebung)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        const QByteArray aus = QFile::encodeName(platz.ausgabe());
        posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, aus.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&aktionen, STDOUT_FILENO, STDERR_FILENO);
        pid_t kind = 0;
        const int fehler = ::posix_spawn(&kind, argv[0], &aktionen, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&aktionen);
        return fehler == 0 ? kind : -1;
    }

    // Its exit code, or 128 + the signal that ended it.
    static int warten(pid_t kind)
    {
        if (kind < 0)
            return -1;
        int status = 0;
        while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    static QString ausgabe(const Platz& platz) { return QString::fromLocal8Bit(dateiBytes(platz.ausgabe())); }

    // The save's calls, from a trace of one whole run; empty with `verboten` set where the system
    // lets no process trace another.
    std::vector<Aufruf> aufrufe(bool& verboten)
    {
        const Platz platz = anlegen(0);
        const QString protokoll = platz.werk + QStringLiteral("/spur.txt");
        const int status = warten(starten(platz, {QStringLiteral("-o"), protokoll}));
        verboten = status != 0 && ausgabe(platz).contains(QStringLiteral("ptrace"));
        if (verboten)
            return {};
        EXPECT_EQ(status, 0) << ausgabe(platz).toStdString();
        std::map<QByteArray, int> gezählt;
        std::vector<Aufruf> gefunden;
        QList<QByteArray> rohre;
        bool drin = false;
        for (const QByteArray& zeile : dateiBytes(protokoll).split('\n')) {
            const qsizetype klammer = zeile.indexOf('(');
            if (klammer <= 0 || zeile.startsWith("---") || zeile.startsWith("+++"))
                continue;
            const QByteArray art = zeile.left(klammer);
            const int nummer = ++gezählt[art];
            if (art.startsWith("pipe"))
                rohre += zeile.mid(klammer + 2, zeile.indexOf(']') - klammer - 2).split(',');
            if (zeile.contains("/kinemora-speichern-")) {
                drin = zeile.contains("-anfang");
                continue;
            }
            const QByteArray erstes = zeile.mid(klammer + 1, zeile.indexOf(',', klammer) - klammer - 1).trimmed();
            if (drin)
                gefunden.push_back({art, nummer, (art == "linkat" || art == "link") && zeile.endsWith(" = 0"),
                                    art == "fsync" || art == "fdatasync" || art == "syncfs" || art == "sync_file_range",
                                    std::any_of(rohre.cbegin(), rohre.cend(), [&](const QByteArray& r) { return r.trimmed() == erstes; })});
        }
        return gefunden;
    }

    static Stand stand(const Platz& platz, int status)
    {
        Stand s;
        s.status = status;
        s.namen = QDir(platz.ordner).entryList(QDir::Files | QDir::Hidden | QDir::System);
        s.datei = dateiBytes(platz.datei());
        s.sicherung = dateiBytes(platz.datei() + ".bak");
        for (const QString& name : s.namen)
            if (name.startsWith(u'.'))
                s.versteckt.append(dateiBytes(platz.ordner + u'/' + name));
        return s;
    }

    QTemporaryDir wurzel;
    QString strace;
};

std::string bild(const Stand& s)
{
    return QStringLiteral("Status %1, Namen [%2], X.kmr '%3', X.kmr.bak '%4'")
        .arg(s.status)
        .arg(s.namen.join(u' '), QString::fromUtf8(s.datei.trimmed()), QString::fromUtf8(s.sicherung.trimmed()))
        .toStdString();
}

TEST_P(SpeichernAbbruch, LässtNurDateiUndSicherung)
{
    const Fall& fall = GetParam();
    bool verboten = false;
    const std::vector<Aufruf> liste = aufrufe(verboten);
    if (verboten)
        GTEST_SKIP() << "strace darf hier keinen Prozess verfolgen";
    ASSERT_FALSE(liste.empty());
    // Where files can wait without a name, the names are made in one stretch right before the
    // renames that put them in place: from the first name made to the last rename, nothing waits
    // for the disk.
    const auto ersterName = std::find_if(liste.begin(), liste.end(), [](const Aufruf& a) { return a.namenErfolg; });
    const auto letzteUmbenennung = std::find_if(liste.rbegin(), liste.rend(), [](const Aufruf& a) {
        return a.art.startsWith("rename");
    });
    ASSERT_TRUE(letzteUmbenennung != liste.rend());
    const std::size_t anfang = static_cast<std::size_t>(ersterName - liste.begin());
    const std::size_t ende = static_cast<std::size_t>(liste.rend() - letzteUmbenennung) - 1;
    const bool unbenannt = fall.art != Art::OhneVerknüpfungen;
    if (unbenannt) {
        ASSERT_LT(anfang, ende);
        for (std::size_t i = anfang; i <= ende; ++i)
            EXPECT_FALSE(liste[i].sync) << liste[i].art.toStdString() << " zwischen dem ersten Namen und der letzten Umbenennung";
    }

    // Every call in turn, several runs at a time, each in a place of its own: killed at any call,
    // or an error from any call on files but the clean-up's, whose failure cannot be helped.
    const QString eingriff = fall.eingriff == Eingriff::Abbruch ? QStringLiteral("signal=KILL") : QStringLiteral("error=EIO");
    static const QList<QByteArray> dateiaufrufe = {"openat", "open", "read", "write", "fsync", "fdatasync", "close",
                                                   "linkat", "link", "rename", "renameat", "renameat2", "fchmod",
                                                   "fchown", "newfstatat", "fstat", "statx", "stat", "lstat",
                                                   "access", "faccessat", "faccessat2", "readlink", "getcwd"};
    std::vector<std::size_t> punkte;
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (fall.eingriff == Eingriff::Abbruch || (dateiaufrufe.contains(liste[i].art) && !liste[i].rohr))
            punkte.push_back(i);
    std::vector<Platz> plätze;
    std::vector<int> status;
    for (std::size_t von = 0; von < punkte.size(); von += 8) {
        std::vector<pid_t> läufe;
        for (std::size_t k = von; k < std::min(punkte.size(), von + 8); ++k) {
            const Aufruf& a = liste[punkte[k]];
            plätze.push_back(anlegen(k + 1));
            const QString wo = QStringLiteral("inject=%1:%2:when=%3").arg(QString::fromLatin1(a.art), eingriff).arg(a.nummer);
            läufe.push_back(starten(plätze.back(), {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"), wo}));
        }
        for (const pid_t lauf : läufe)
            status.push_back(warten(lauf));
    }
    const std::string nurBeide = "X.kmr X.kmr.bak";
    for (std::size_t k = 0; k < punkte.size(); ++k) {
        const std::size_t i = punkte[k];
        const Aufruf& a = liste[i];
        SCOPED_TRACE(a.art.toStdString() + " Nr. " + std::to_string(a.nummer));
        const Platz& platz = plätze[k];
        const Stand s = stand(platz, status[k]);
        QStringList sichtbar = s.namen;
        sichtbar.removeIf([](const QString& n) { return n.startsWith(u'.'); });
        EXPECT_EQ(sichtbar.join(u' ').toStdString(), nurBeide) << bild(s);
        EXPECT_TRUE(s.datei == Alt || s.datei == Neu) << bild(s);
        if (fall.art == Art::ZweiterName) {
            EXPECT_EQ(dateiBytes(platz.andererName()), Alt);
        }
        if (fall.eingriff == Eingriff::Fehler) {
            // Every path that does not put a name in place removes it; the message tells of a
            // save that did not happen, none of one that did; a backup that could not be made
            // leaves the earlier one.
            EXPECT_EQ(s.namen.join(u' ').toStdString(), nurBeide) << bild(s);
            const bool gespeichert = s.datei == Neu;
            EXPECT_EQ(s.status, gespeichert ? 0 : 1) << bild(s) << ausgabe(platz).toStdString();
            if (gespeichert) {
                EXPECT_TRUE(s.sicherung == Alt || s.sicherung == Älter) << bild(s);
            } else {
                EXPECT_EQ(s.sicherung, Älter) << bild(s);
            }
        } else {
            EXPECT_EQ(s.status, 128 + SIGKILL) << bild(s) << ausgabe(platz).toStdString();
            EXPECT_TRUE(s.datei == Alt || s.sicherung == Alt || s.versteckt.contains(Alt)) << "die ersetzte Fassung fehlt: " << bild(s);
            // Outside the stretch of names, and at any wait for the disk, only what was there
            // before or the finished save.
            if (unbenannt && (i <= anfang || i > ende || a.sync)) {
                EXPECT_EQ(s.namen.join(u' ').toStdString(), nurBeide) << bild(s);
                EXPECT_TRUE((s.datei == Alt && s.sicherung == Älter) || (s.datei == Neu && s.sicherung == Alt)) << bild(s);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Textdatei, SpeichernAbbruch,
                         ::testing::Values(Fall{"DateiAbbruch", Art::Datei, Eingriff::Abbruch},
                                           Fall{"DateiFehler", Art::Datei, Eingriff::Fehler},
                                           Fall{"ZweiterNameAbbruch", Art::ZweiterName, Eingriff::Abbruch},
                                           Fall{"ZweiterNameFehler", Art::ZweiterName, Eingriff::Fehler},
                                           Fall{"OhneVerknuepfungenAbbruch", Art::OhneVerknüpfungen, Eingriff::Abbruch},
                                           Fall{"OhneVerknuepfungenFehler", Art::OhneVerknüpfungen, Eingriff::Fehler}),
                         Fallnamen::NachName());

} // namespace
