#include "platform/Dateiersatz.h"

#include "platform/Schreibgrund.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Plattform::Dateiersatz {

namespace {

// Writes every byte to the open file `fd` and waits until the system has them on the disk; the
// system's error number when it cannot (a full disk, a quota, a size limit), else 0.
int alleBytesAufDieDisk(int fd, const QByteArray& bytes)
{
    const char* rest = bytes.constData();
    qsizetype offen = bytes.size();
    while (offen > 0) {
        const ssize_t n = ::write(fd, rest, static_cast<std::size_t>(offen));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        rest += n;
        offen -= n;
    }
    // Some file systems learn only here that the disk is full. A device that cannot be synced
    // (EINVAL) has nothing to wait for.
    while (::fsync(fd) != 0) {
        if (errno == EINVAL)
            break;
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// Waits until the folder has its entries on the disk, so that a name just given survives a power
// loss as the file's bytes do. A folder that cannot be synced fails no write: the file is whole.
void ordnerAufDieDisk(const QByteArray& ordner)
{
    const int fd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    while (::fsync(fd) != 0 && errno == EINTR) {
    }
    ::close(fd);
}

// A path split for the system's calls: its folder and its file name, encoded.
struct Ort {
    QByteArray ordner;
    QByteArray name;

    Ort() = default;
    explicit Ort(const QFileInfo& info)
        : ordner(QFile::encodeName(info.absolutePath()))
        , name(QFile::encodeName(info.fileName()))
    {
    }
    QByteArray pfad() const { return ordner + '/' + name; }
};

// Gives a hidden name of its own beside `ort` (".name.random") to `anlegen`, which makes the file
// under it and answers 0 or the system's error number; a name taken meanwhile is tried again with
// another. 0 with the name made in `name`, else the error number.
template <typename Anlegen>
int vorläufigAnlegen(const Ort& ort, QByteArray& name, Anlegen anlegen)
{
    const QByteArray stamm = ort.ordner + "/." + ort.name + '.';
    int nummer = EEXIST;
    for (int versuch = 0; nummer == EEXIST && versuch < 100; ++versuch) {
        name = stamm + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
        nummer = anlegen(name);
    }
    if (nummer != 0)
        name.clear();
    return nummer;
}

// A name the save has made: removed when it goes, unless it was put in place.
class Name {
public:
    Name() = default;
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { entfernen(); }

    QByteArray& pfad() { return pfad_; }
    bool leer() const { return pfad_.isEmpty(); }
    // Renames the file to `ziel`: 0 or the system's error number; the name is removed when the
    // rename fails.
    int hinstellen(const QByteArray& ziel)
    {
        if (::rename(pfad_.constData(), ziel.constData()) == 0) {
            pfad_.clear();
            return 0;
        }
        const int nummer = errno;
        entfernen();
        return nummer;
    }
    // The same for a second name of a file that `ziel` may already name: rename() of two names of
    // one file leaves both and reports success, so the name goes in every case.
    void umbenennen(const QByteArray& ziel)
    {
        const QByteArray name = pfad_;
        hinstellen(ziel);
        ::unlink(name.constData());
    }
    void entfernen()
    {
        if (!pfad_.isEmpty())
            ::unlink(pfad_.constData());
        pfad_.clear();
    }

private:
    QByteArray pfad_;
};

// A file being written beside `ort`: without a name where the file system allows it, else under a
// hidden one. It gets its (hidden) name only once whole and closed; closed and removed when it
// goes without having been put in place.
class Entwurf {
public:
    Entwurf() = default;
    Entwurf(const Entwurf&) = delete;
    Entwurf& operator=(const Entwurf&) = delete;
    ~Entwurf()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

    // Opens the file with the mode `modus` (the umask applies): 0 or the system's error number.
    int öffnen(const Ort& ort, mode_t modus)
    {
        ort_ = ort;
        fd_ = ::open(ort.ordner.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, modus);
        if (fd_ >= 0)
            return 0;
        // No such files here (vfat, exFAT, an old kernel): one under a hidden name.
        return vorläufigAnlegen(ort, name_.pfad(), [this, modus](const QByteArray& name) {
            fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
            return fd_ < 0 ? errno : 0;
        });
    }
    int fd() const { return fd_; }
    bool offen() const { return fd_ >= 0 || !name_.leer(); }

    // Writes the bytes and waits until they are on the disk: 0 or the system's error number. One
    // with a name is closed then, as nothing comes after.
    int schreiben(const QByteArray& bytes)
    {
        const int nummer = alleBytesAufDieDisk(fd_, bytes);
        return nummer != 0 || name_.leer() ? nummer : schließen();
    }

    // Gives the written file its hidden name, if it has none yet, and closes it: 0 or the system's
    // error number. Only calls that need no wait for the disk.
    int benennen()
    {
        if (name_.leer()) {
            const QByteArray offen = "/proc/self/fd/" + QByteArray::number(fd_);
            const int nummer = vorläufigAnlegen(ort_, name_.pfad(), [&offen](const QByteArray& neu) {
                return ::linkat(AT_FDCWD, offen.constData(), AT_FDCWD, neu.constData(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
            });
            if (nummer != 0)
                return nummer;
        }
        return schließen();
    }

    // Gives the named file the name `ziel`, replacing what is there: 0 or the error number.
    int hinstellen(const QByteArray& ziel) { return name_.hinstellen(ziel); }

private:
    // A close that fails (a network file system reports a late write error there) leaves no
    // name of the file behind.
    int schließen()
    {
        if (fd_ < 0)
            return 0;
        const int nummer = ::close(fd_) == 0 ? 0 : errno;
        fd_ = -1;
        if (nummer != 0)
            name_.entfernen();
        return nummer;
    }

    Ort ort_;
    int fd_ = -1;
    Name name_;
};

// Whether the name leads to the file `datei` describes, after every link.
bool führtZu(const QByteArray& name, const struct stat& datei)
{
    struct stat st {};
    return ::stat(name.constData(), &st) == 0 && st.st_dev == datei.st_dev && st.st_ino == datei.st_ino;
}

// The file a link leads to, after every link (also one that leads nowhere yet); the path itself
// where the links go round in circles.
QFileInfo zielNachLinks(const QString& pfad)
{
    QFileInfo info(pfad);
    int tiefe = 40;
    while (info.isSymLink() && --tiefe > 0)
        info.setFile(info.symLinkTarget());
    return tiefe > 0 ? info : QFileInfo(pfad);
}

// A whole copy of the old file `alt`, which `datei` describes, written beside `sicherung` with its
// mode and, where the system allows, its owner: true when it is on the disk.
bool kopieAnlegen(Entwurf& kopie, const QByteArray& alt, const struct stat& datei, const Ort& sicherung)
{
    QFile quelle(QFile::decodeName(alt));
    if (!quelle.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = quelle.readAll();
    if (quelle.error() != QFileDevice::NoError)
        return false;
    // Made private first: the copy is never open to more than the old file is.
    if (kopie.öffnen(sicherung, 0600) != 0)
        return false;
    // The owner goes first, as changing it clears the mode's set-id bits; one the user may not
    // give stays his own.
    [[maybe_unused]] const int eigentümer = ::fchown(kopie.fd(), datei.st_uid, datei.st_gid);
    return ::fchmod(kopie.fd(), datei.st_mode & 07777) == 0 && kopie.schreiben(bytes) == 0;
}

} // namespace

QString ersetzen(const QString& pfad, const QByteArray& bytes, const QString& sicherungText)
{
    const QFileInfo zielInfo = zielNachLinks(pfad);
    const Ort ziel(zielInfo);
    const QByteArray zielPfad = ziel.pfad();
    struct stat datei {};
    const bool da = ::stat(zielPfad.constData(), &datei) == 0;
    // A folder is no file to replace, and a file its user may not change is not replaced either.
    if (da && S_ISDIR(datei.st_mode))
        return Schreibgrund::nachFehlschlag(pfad, EISDIR);
    if (da && ::access(zielPfad.constData(), W_OK) != 0)
        return Schreibgrund::nachFehlschlag(pfad, errno);

    // The new file has the old one's permissions, and is private until it has them.
    Entwurf neu;
    if (const int nummer = neu.öffnen(ziel, da ? 0600 : 0666); nummer != 0)
        return Schreibgrund::nachFehlschlag(pfad, nummer);
    if (da)
        ::fchmod(neu.fd(), datei.st_mode & 0777);
    if (const int nummer = neu.schreiben(bytes); nummer != 0)
        return Schreibgrund::nachFehlschlag(pfad, nummer);

    // Only a file that is one is kept. A file that the backup's name leads to as well (a link, a
    // hard link, another spelling) is not its own backup: the old bytes would come back over the
    // new ones.
    const Ort sicherung{QFileInfo(sicherungText)};
    const QByteArray sicherungsPfad = sicherung.pfad();
    bool sichern = !sicherungText.isEmpty() && da && S_ISREG(datei.st_mode) && !führtZu(sicherungsPfad, datei);
    // A copy takes time on the disk, so it is made before any name: a file with other names (the
    // backup would share their later changes) or on another disk than the backup's folder.
    Entwurf kopie;
    if (sichern) {
        struct stat ordner {};
        const bool andereDisk = ::stat(sicherung.ordner.constData(), &ordner) == 0 && ordner.st_dev != datei.st_dev;
        if (datei.st_nlink > 1 || andereDisk)
            sichern = kopieAnlegen(kopie, zielPfad, datei, sicherung);
    }

    // From here on only names are made and changed: no call waits for the disk until both files
    // are in place, so a save cut off meanwhile leaves no name behind but in that instant.
    Name zweiterName;
    if (sichern && !kopie.offen()) {
        const int nummer = vorläufigAnlegen(sicherung, zweiterName.pfad(), [&zielPfad](const QByteArray& name) {
            return ::linkat(AT_FDCWD, zielPfad.constData(), AT_FDCWD, name.constData(), 0) == 0 ? 0 : errno;
        });
        // A file system that gives no second name (vfat, protected links): a copy after all.
        if (nummer != 0)
            sichern = kopieAnlegen(kopie, zielPfad, datei, sicherung);
    }
    if (kopie.offen() && kopie.benennen() != 0)
        sichern = false;
    if (const int nummer = neu.benennen(); nummer != 0)
        return Schreibgrund::nachFehlschlag(pfad, nummer);
    if (const int nummer = neu.hinstellen(zielPfad); nummer != 0)
        return Schreibgrund::nachFehlschlag(pfad, nummer);
    // The rename needs no room and replaces a read-only earlier backup as well; where even it
    // fails (the name taken by a folder) the backup is left out.
    if (sichern && zweiterName.leer())
        kopie.hinstellen(sicherungsPfad);
    else if (sichern)
        zweiterName.umbenennen(sicherungsPfad);
    ordnerAufDieDisk(ziel.ordner);
    if (sichern && sicherung.ordner != ziel.ordner)
        ordnerAufDieDisk(sicherung.ordner);
    return {};
}

QString neuAnlegen(const QString& pfad, const QByteArray& bytes, bool* vorhanden)
{
    const auto vergeben = [&] {
        if (vorhanden)
            *vorhanden = true;
        return QStringLiteral("Die Datei '%1' gibt es schon.").arg(pfad);
    };
    const QFileInfo info(pfad);
    const Ort ort(info);
    const QByteArray ziel = ort.pfad();
    if (QFileInfo::exists(info.absoluteFilePath()) || info.isSymLink())
        return vergeben();
    // The temporary file gets the permissions any new file of the user gets (the umask's), as
    // the finished file keeps them.
    Name vorläufig;
    int fd = -1;
    const auto öffnen = [&fd](const QByteArray& name) {
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return fd < 0 ? errno : 0;
    };
    if (const int nummer = vorläufigAnlegen(ort, vorläufig.pfad(), öffnen); nummer != 0)
        return Schreibgrund::nachFehlschlag(pfad, nummer);
    int nummer = alleBytesAufDieDisk(fd, bytes);
    if (::close(fd) != 0 && nummer == 0)
        nummer = errno;
    if (nummer == 0) {
        // The finished file takes its name only when no file of that name has come meanwhile.
        if (::renameat2(AT_FDCWD, vorläufig.pfad().constData(), AT_FDCWD, ziel.constData(), RENAME_NOREPLACE) == 0) {
            vorläufig.pfad().clear();
            ordnerAufDieDisk(ort.ordner);
            return {};
        }
        nummer = errno;
        if (nummer == EINVAL || nummer == ENOSYS || nummer == ENOTSUP) {
            // A file system without that kind of rename: a second name never replaces a file.
            nummer = ::link(vorläufig.pfad().constData(), ziel.constData()) == 0 ? 0 : errno;
            vorläufig.entfernen();
            if (nummer == 0) {
                ordnerAufDieDisk(ort.ordner);
                return {};
            }
        }
    }
    vorläufig.entfernen();
    return nummer == EEXIST ? vergeben() : Schreibgrund::nachFehlschlag(pfad, nummer);
}

} // namespace Plattform::Dateiersatz
