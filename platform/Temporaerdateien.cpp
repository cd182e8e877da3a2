#include "platform/Temporaerdateien.h"

#include "platform/Schreibgrund.h"

#include <QFile>
#include <QHash>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace Plattform::Temporärdateien {

namespace {

// The lock file "~kinemora-<id>.lock"; the files "~rec<id>-…", "~dia<id>-…", "~mod<id>-…". The id
// is 48 random bits in hexadecimal; the lock file is made under "~kinemora.XXXXXX", which the
// clean-up does not take for one.
constexpr std::string_view Sperrvorsilbe = "~kinemora-";
constexpr std::string_view Sperrendung = ".lock";
constexpr std::string_view Vorlaufname = "~kinemora.XXXXXX";
constexpr std::string_view Vorsilben[] = {"~rec", "~dia", "~mod"};
constexpr std::size_t Vorsilbenlänge = 4;
constexpr std::size_t Kennungslänge = 12;

struct Stand {
    std::mutex sperre;
    // The run's temporary folder (laufOrdner()); empty until it is decided.
    QByteArray ordner;
    // Every file made, by its name, with the process that made it.
    QHash<QByteArray, pid_t> namen;
    // The run's id and its lock file, held by `sperrdatei`; empty while there is none.
    QByteArray kennung;
    QByteArray sperrpfad;
    int sperrdatei = -1;
    pid_t sperrprozess = 0;
};

// Never destroyed: it is used at the process's end, after other static objects are gone.
Stand& stand()
{
    static Stand* const s = new Stand;
    return *s;
}

bool istKennung(std::string_view text)
{
    if (text.size() != Kennungslänge)
        return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// The id in a lock file's name.
std::optional<std::string_view> sperrKennung(std::string_view name)
{
    if (name.size() != Sperrvorsilbe.size() + Kennungslänge + Sperrendung.size() || !name.starts_with(Sperrvorsilbe)
        || !name.ends_with(Sperrendung))
        return std::nullopt;
    const std::string_view kennung = name.substr(Sperrvorsilbe.size(), Kennungslänge);
    return istKennung(kennung) ? std::optional(kennung) : std::nullopt;
}

// The id in a temporary file's name; none in a name of a file made without one.
std::optional<std::string_view> dateiKennung(std::string_view name)
{
    if (name.size() <= Vorsilbenlänge + Kennungslänge || name[Vorsilbenlänge + Kennungslänge] != '-')
        return std::nullopt;
    bool vorsilbe = false;
    for (const std::string_view v : Vorsilben)
        vorsilbe = vorsilbe || name.starts_with(v);
    const std::string_view kennung = name.substr(Vorsilbenlänge, Kennungslänge);
    return vorsilbe && istKennung(kennung) ? std::optional(kennung) : std::nullopt;
}

// The temporary folder as the environment names it now, encoded for the system's calls and
// ending in one '/'.
QByteArray temporärOrdner()
{
    const char* tmpdir = std::getenv("TMPDIR");
    struct stat st = {};
    if (tmpdir && tmpdir[0] == '/' && ::stat(tmpdir, &st) == 0 && S_ISDIR(st.st_mode)
        && ::faccessat(AT_FDCWD, tmpdir, W_OK | X_OK, AT_EACCESS) == 0) {
        QByteArray ordner(tmpdir);
        while (ordner.endsWith('/'))
            ordner.chop(1);
        return ordner + '/';
    }
    return QByteArrayLiteral("/tmp/");
}

// The run's temporary folder, decided at its first need (a file, the clean-up, a fork) and kept
// for the process's life, so that the lock file and every file of the run lie in one folder,
// where a start's clean-up finds them together. A folder that later takes no file (its mode
// changed, removed, its disk gone) is not traded for another: a file of the run made elsewhere
// would lie beside no lock file of its run, and no clean-up would ever take it. A forked process
// keeps the folder with the run's id.
const QByteArray& laufOrdner(Stand& s)
{
    if (s.ordner.isEmpty())
        s.ordner = temporärOrdner();
    return s.ordner;
}

// Gives the file `alt` the name `neu` unless a file of that name exists.
bool hinstellen(const char* alt, const char* neu)
{
    if (::renameat2(AT_FDCWD, alt, AT_FDCWD, neu, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot rename so: a second name, which link() never puts over a file.
    if (::link(alt, neu) != 0)
        return false;
    ::unlink(alt);
    return true;
}

// Makes the run's lock file, locked before it is under its name, so that no clean-up can take
// it for an ended run's. Without one (no locks on the folder's file system) the files are made
// without an id. A folder that takes no lock file (no room, no right to write) takes no other
// file either: anlegen() then finds why.
void sperreAnlegen(Stand& s, const QByteArray& ordner)
{
    for (int versuch = 0; versuch < 8; ++versuch) {
        QByteArray vorlauf = ordner + QByteArray(Vorlaufname.data(), Vorlaufname.size());
        const int datei = ::mkostemp(vorlauf.data(), O_CLOEXEC);
        if (datei < 0)
            return;
        const QByteArray kennung = QByteArray::number(QRandomGenerator::system()->generate64() >> 16, 16)
                                       .rightJustified(Kennungslänge, '0');
        const QByteArray pfad = ordner + QByteArray(Sperrvorsilbe.data(), Sperrvorsilbe.size()) + kennung
                              + QByteArray(Sperrendung.data(), Sperrendung.size());
        if (::flock(datei, LOCK_EX | LOCK_NB) == 0 && hinstellen(vorlauf.constData(), pfad.constData())) {
            s.kennung = kennung;
            s.sperrpfad = pfad;
            s.sperrdatei = datei;
            s.sperrprozess = ::getpid();
            return;
        }
        const bool vergeben = errno == EEXIST;
        ::unlink(vorlauf.constData());
        ::close(datei);
        if (!vergeben)
            return;
    }
}

// A process forked from this one, which makes its files under this run's id, shares the lock
// with it: it is made before the fork, so that a child that ends without the process's end
// (_exit) leaves no lock file of its own behind. The list is not in use while the process forks.
void vorDerGabelung()
{
    Stand& s = stand();
    s.sperre.lock();
    if (s.kennung.isEmpty())
        sperreAnlegen(s, laufOrdner(s));
}

void nachDerGabelung()
{
    stand().sperre.unlock();
}

[[maybe_unused]] const bool eingerichtet = [] {
    ::pthread_atfork(vorDerGabelung, nachDerGabelung, nachDerGabelung);
    std::atexit(alleEntfernen);
    return true;
}();

} // namespace

QString anlegen(const QString& präfix, const QString& ersetzt, QString* grund)
{
    Stand& s = stand();
    const std::lock_guard<std::mutex> halten(s.sperre);
    if (!ersetzt.isEmpty()) {
        QFile::remove(ersetzt);
        s.namen.remove(QFile::encodeName(ersetzt));
    }
    const QByteArray& ordner = laufOrdner(s);
    if (s.kennung.isEmpty())
        sperreAnlegen(s, ordner);
    QByteArray pfad = ordner + QFile::encodeName(präfix) + (s.kennung.isEmpty() ? QByteArray() : s.kennung + '-')
                    + QByteArrayLiteral("XXXXXX");
    const int datei = ::mkostemp(pfad.data(), O_CLOEXEC);
    if (datei < 0) {
        const int nummer = errno;
        if (grund)
            *grund = Schreibgrund::text(nummer, QFile::decodeName(pfad));
        return {};
    }
    ::close(datei);
    s.namen.insert(pfad, ::getpid());
    return QFile::decodeName(pfad);
}

void entfernen(const QString& pfad)
{
    if (!pfad.isEmpty())
        QFile::remove(pfad);
}

void alleEntfernen()
{
    Stand& s = stand();
    const std::lock_guard<std::mutex> halten(s.sperre);
    const pid_t prozess = ::getpid();
    for (auto n = s.namen.cbegin(); n != s.namen.cend(); ++n)
        if (n.value() == prozess)
            ::unlink(n.key().constData());
    // The lock file goes last, while it is still held.
    if (s.sperrdatei >= 0 && s.sperrprozess == prozess) {
        ::unlink(s.sperrpfad.constData());
        ::close(s.sperrdatei);
        s.sperrdatei = -1;
        s.kennung.clear();
        s.sperrpfad.clear();
    }
}

void verlasseneEntfernen()
{
    QByteArray pfad;
    {
        Stand& s = stand();
        const std::lock_guard<std::mutex> halten(s.sperre);
        pfad = laufOrdner(s);
    }
    DIR* const ordner = ::opendir(pfad.constData());
    if (!ordner)
        return;
    const int ordnerDatei = ::dirfd(ordner);
    // One pass over the folder: the lock files, and the files by their id.
    std::vector<std::string> sperren;
    std::unordered_map<std::string, std::vector<std::string>> dateien;
    while (const dirent* eintrag = ::readdir(ordner)) {
        const std::string_view name(eintrag->d_name);
        if (sperrKennung(name))
            sperren.emplace_back(name);
        else if (const auto kennung = dateiKennung(name))
            dateien[std::string(*kennung)].emplace_back(name);
    }
    for (const std::string& sperre : sperren) {
        // Not a named pipe's open, which would wait.
        const int datei = ::openat(ordnerDatei, sperre.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (datei < 0)
            continue;
        // A running program holds its lock. The one taken must still be the file of that name
        // (another start may have removed it since), and the user's own.
        struct stat offen = {}, genannt = {};
        if (::flock(datei, LOCK_EX | LOCK_NB) == 0 && ::fstat(datei, &offen) == 0 && S_ISREG(offen.st_mode)
            && offen.st_uid == ::geteuid() && ::fstatat(ordnerDatei, sperre.c_str(), &genannt, AT_SYMLINK_NOFOLLOW) == 0
            && genannt.st_dev == offen.st_dev && genannt.st_ino == offen.st_ino) {
            if (const auto gefunden = dateien.find(std::string(*sperrKennung(sperre))); gefunden != dateien.end())
                for (const std::string& name : gefunden->second)
                    ::unlinkat(ordnerDatei, name.c_str(), 0);
            ::unlinkat(ordnerDatei, sperre.c_str(), 0);
        }
        ::close(datei);
    }
    ::closedir(ordner);
}

} // namespace Plattform::Temporärdateien
