#include "platform/Textdatei.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringDecoder>

#include <optional>

#include "platform/Schreibgrund.h"
#include "platform/Texte.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Plattform::Textdatei {

namespace {

// The lines kept by the innermost living Zwischenspeicher of this thread, by normal path.
thread_local QHash<QString, QStringList>* gemerkt = nullptr;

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

// Waits until the folder `ordner` has its entries on the disk, so that the name just given to a
// written file survives a power loss as the file's bytes do. A folder that cannot be synced
// fails no write: the file itself is whole.
void ordnerAufDieDisk(const QString& ordner)
{
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    while (::fsync(fd) != 0 && errno == EINTR) {
    }
    ::close(fd);
}

// Gives a hidden name of its own beside `ziel` (".name.random") to `anlegen`, which makes the
// file under it and answers 0 or the system's error number; a name taken meanwhile is tried
// again with another. 0 with the name made in `name`, else the error number.
template <typename Anlegen>
int vorläufigAnlegen(const QFileInfo& ziel, QByteArray& name, Anlegen anlegen)
{
    const QByteArray stamm = QFile::encodeName(ziel.absolutePath()) + "/." + QFile::encodeName(ziel.fileName()) + '.';
    int nummer = EEXIST;
    for (int versuch = 0; nummer == EEXIST && versuch < 100; ++versuch) {
        name = stamm + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
        nummer = anlegen(name);
    }
    return nummer;
}

// Whether the name leads to the file `datei` describes, after every link.
bool führtZu(const QByteArray& name, const struct stat& datei)
{
    struct stat st {};
    return ::stat(name.constData(), &st) == 0 && st.st_dev == datei.st_dev && st.st_ino == datei.st_ino;
}

// A whole copy of the file `alt` under a temporary name beside `sicherung`, with the old file's
// mode and, where the system allows, its owner; empty when it cannot be made. The copy is written
// and synced as a file without a name, which it gets only once it is whole: a save cut off while
// copying leaves nothing behind. Where the file system has no such files, it is named at once.
QByteArray kopieVorbereiten(const QByteArray& alt, const QFileInfo& sicherung)
{
    QFile quelle(QFile::decodeName(alt));
    struct stat st {};
    if (!quelle.open(QIODevice::ReadOnly) || ::fstat(quelle.handle(), &st) != 0)
        return {};
    const QByteArray bytes = quelle.readAll();
    if (quelle.error() != QFileDevice::NoError)
        return {};
    QByteArray name;
    // Made private first: the copy is never open to more than the old file is.
    int fd = ::open(QFile::encodeName(sicherung.absolutePath()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    const bool namenlos = fd >= 0;
    const auto öffnen = [&fd](const QByteArray& neu) {
        fd = ::open(neu.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        return fd < 0 ? errno : 0;
    };
    if (!namenlos && vorläufigAnlegen(sicherung, name, öffnen) != 0)
        return {};
    // The owner goes first, as changing it clears the mode's set-id bits; one the user may not
    // give stays his own.
    [[maybe_unused]] const int eigentümer = ::fchown(fd, st.st_uid, st.st_gid);
    bool ganz = ::fchmod(fd, st.st_mode & 07777) == 0 && alleBytesAufDieDisk(fd, bytes) == 0;
    if (ganz && namenlos) {
        const QByteArray offen = "/proc/self/fd/" + QByteArray::number(fd);
        const auto benennen = [&offen](const QByteArray& neu) {
            return ::linkat(AT_FDCWD, offen.constData(), AT_FDCWD, neu.constData(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
        };
        ganz = vorläufigAnlegen(sicherung, name, benennen) == 0;
    }
    ganz = ::close(fd) == 0 && ganz;
    if (!ganz) {
        if (!namenlos)
            ::unlink(name.constData());
        return {};
    }
    return name;
}

// The old file `alt`, which `datei` describes, under a temporary name beside `sicherung`, ready
// to take the backup's name; empty when it cannot be made. A second name of the same file needs no
// room on the disk and keeps mode and owner. A file that has other names already is copied, as
// the backup would otherwise share every later change made through them; so is one where the
// file system gives no second name (no links there, another disk behind a link, protected links).
QByteArray sicherungVorbereiten(const QByteArray& alt, const struct stat& datei, const QFileInfo& sicherung)
{
    QByteArray name;
    const auto verknüpfen = [&alt](const QByteArray& neu) {
        return ::linkat(AT_FDCWD, alt.constData(), AT_FDCWD, neu.constData(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
    };
    if (datei.st_nlink == 1 && vorläufigAnlegen(sicherung, name, verknüpfen) == 0)
        return name;
    return kopieVorbereiten(alt, sicherung);
}

// Writes the bytes as the file's whole content (`pfad` in normal form) and gives the finished
// file the name; `davor` runs once the new file is whole and on the disk, just before it takes
// the old one's place, which still stands then.
template <typename Davor>
QString ersetzen(const QString& pfad, const QByteArray& bytes, Davor davor)
{
    // A write makes every kept line suspect (the same file may be spelt another way).
    if (gemerkt)
        gemerkt->clear();
    // Unbuffered: the bytes go to the system here, where its answer is checked, not in a flush
    // inside commit() whose failure commit() would not report.
    QSaveFile datei(pfad);
    errno = 0;
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Schreibgrund::nachFehlschlag(pfad, errno);
    if (const int nummer = alleBytesAufDieDisk(datei.handle(), bytes); nummer != 0) {
        datei.cancelWriting();
        return Schreibgrund::nachFehlschlag(pfad, nummer);
    }
    davor();
    errno = 0;
    if (!datei.commit())
        return Schreibgrund::nachFehlschlag(pfad, errno);
    // The new file has its name in the folder of the file a link led to, where it was written.
    ordnerAufDieDisk(QFileInfo(QFileInfo(pfad).canonicalFilePath()).absolutePath());
    return {};
}

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unused codes keep their
// control-character meaning, as Latin-1 has it.
constexpr char16_t cp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString ausWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* ziel = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *ziel++ = (b >= 0x80 && b <= 0x9F) ? QChar(cp1252[b - 0x80]) : QChar(b);
    }
    return text;
}

// One stretch of text as UTF-8; nullopt when its bytes are not valid UTF-8.
std::optional<QString> alsUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

// Splits at CR LF, LF and a lone CR; a last line without a line end counts as well, and a file
// ending in a line end has no empty line after it. Works alike on bytes and on characters.
template <typename Text, typename Zeile>
void zeilenTeilen(const Text& text, Zeile zeile)
{
    qsizetype anfang = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = text.at(i);
        if (c != '\r' && c != '\n')
            continue;
        zeile(anfang, i - anfang);
        if (c == '\r' && i + 1 < n && text.at(i + 1) == '\n')
            ++i;
        anfang = i + 1;
    }
    if (anfang < n)
        zeile(anfang, n - anfang);
}

} // namespace

QStringList zeilenAusBytes(const QByteArray& bytes)
{
    QStringList zeilen;
    if (std::optional<QString> text = alsUtf8(bytes)) {
        zeilenTeilen(*text, [&](qsizetype von, qsizetype länge) { zeilen.append(text->mid(von, länge)); });
    } else {
        // Not valid UTF-8 as a whole: each line is decoded on its own, so that one stray byte
        // changes its own line and not every umlaut of the file.
        zeilenTeilen(bytes, [&](qsizetype von, qsizetype länge) {
            const QByteArray zeile = bytes.mid(von, länge);
            std::optional<QString> utf8 = alsUtf8(zeile);
            zeilen.append(utf8 ? *utf8 : ausWindows1252(zeile));
        });
    }
    if (!zeilen.isEmpty() && zeilen.first().startsWith(QChar(0xFEFF)))
        zeilen.first().remove(0, 1);
    return zeilen;
}

namespace {

QString dateiPrüfen(const QString& pfad)
{
    QFileInfo info(pfad);
    if (!info.exists())
        return QStringLiteral("Die Datei '%1' wurde nicht gefunden.").arg(pfad);
    // Folders, devices and pipes are no text files; reading a device could run without end.
    if (!info.isFile())
        return QStringLiteral("'%1' ist keine Datei.").arg(pfad);
    return {};
}

QString dateiLesen(const QString& pfadText, QByteArray& bytes)
{
    const QString pfad = pfadNormal(pfadText);
    if (QString fehler = dateiPrüfen(pfad); !fehler.isEmpty())
        return fehler;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return QStringLiteral("Die Datei '%1' kann nicht geöffnet werden.").arg(pfad);
    bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return QStringLiteral("Die Datei '%1' kann nicht gelesen werden.").arg(pfad);
    return {};
}

} // namespace

Zwischenspeicher::Zwischenspeicher()
{
    if (!gemerkt) {
        eigene_ = std::make_unique<QHash<QString, QStringList>>();
        gemerkt = eigene_.get();
    }
}

Zwischenspeicher::~Zwischenspeicher()
{
    if (eigene_ && gemerkt == eigene_.get())
        gemerkt = nullptr;
}

QString lesen(const QString& pfad, QStringList& zeilen)
{
    zeilen.clear();
    if (gemerkt) {
        // The file is still checked on every read; only its lines are taken from memory.
        const QString normal = pfadNormal(pfad);
        if (QString fehler = dateiPrüfen(normal); !fehler.isEmpty())
            return fehler;
        if (const auto it = gemerkt->constFind(normal); it != gemerkt->cend()) {
            zeilen = *it;
            return {};
        }
        QByteArray bytes;
        const QString fehler = dateiLesen(normal, bytes);
        if (fehler.isEmpty()) {
            zeilen = zeilenAusBytes(bytes);
            gemerkt->insert(normal, zeilen);
        }
        return fehler;
    }
    QByteArray bytes;
    const QString fehler = dateiLesen(pfad, bytes);
    if (fehler.isEmpty())
        zeilen = zeilenAusBytes(bytes);
    return fehler;
}

QString lesenRoh(const QString& pfad, std::vector<Rohzeile>& zeilen)
{
    zeilen.clear();
    QByteArray bytes;
    const QString fehler = dateiLesen(pfad, bytes);
    if (!fehler.isEmpty())
        return fehler;
    // The bytes are split by the same rule as the text, so line k of both is the same line; a
    // line's bytes reach up to the start of the next.
    const QStringList texte = zeilenAusBytes(bytes);
    std::vector<qsizetype> anfänge;
    zeilenTeilen(bytes, [&](qsizetype von, qsizetype) { anfänge.push_back(von); });
    zeilen.reserve(anfänge.size());
    for (std::size_t k = 0; k < anfänge.size(); ++k) {
        const qsizetype ende = k + 1 < anfänge.size() ? anfänge[k + 1] : bytes.size();
        zeilen.push_back(Rohzeile{bytes.mid(anfänge[k], ende - anfänge[k]),
                                  k < static_cast<std::size_t>(texte.size()) ? texte[static_cast<qsizetype>(k)] : QString()});
    }
    return {};
}

QByteArray zeilenBytes(const QString& zeile)
{
    return zeile.toUtf8() + "\r\n";
}

QByteArray zeilenBytes(const QStringList& zeilen)
{
    QByteArray bytes;
    for (const QString& zeile : zeilen)
        bytes += zeilenBytes(zeile);
    return bytes;
}

QString schreiben(const QString& pfad, const QStringList& zeilen)
{
    return schreibenBytes(pfad, zeilenBytes(zeilen));
}

QString schreibenBytes(const QString& pfadText, const QByteArray& bytes)
{
    return ersetzen(pfadNormal(pfadText), bytes, [] {});
}

QString schreibenMitSicherung(const QString& pfadText, const QByteArray& bytes, const QString& sicherungText)
{
    const QString pfad = pfadNormal(pfadText);
    const QFileInfo sicherung(pfadNormal(sicherungText));
    const QByteArray alt = QFile::encodeName(pfad);
    const QByteArray sicherungsName = QFile::encodeName(sicherung.absoluteFilePath());
    // A name taken by a folder or a device has no content to keep. A file that the backup's name
    // leads to as well (a link, a hard link, another spelling) is not its own backup: the new
    // bytes go to it and none is made, as the old bytes would come back over the new ones.
    struct stat datei {};
    const bool sichern = ::stat(alt.constData(), &datei) == 0 && S_ISREG(datei.st_mode) && !führtZu(sicherungsName, datei);
    // The old file gets its second name only once the new one is on the disk, right before it
    // takes the old one's place: a save cut off earlier leaves nothing beside the user's file.
    QByteArray vorläufig;
    const QString grund = ersetzen(pfad, bytes, [&] {
        if (sichern)
            vorläufig = sicherungVorbereiten(alt, datei, sicherung);
    });
    if (vorläufig.isEmpty())
        return grund;
    // The rename needs no room and replaces a read-only earlier backup as well; where even it
    // fails (the name taken by a folder) the backup is left out.
    if (grund.isEmpty() && ::rename(vorläufig.constData(), sicherungsName.constData()) == 0)
        ordnerAufDieDisk(sicherung.absolutePath());
    // rename() of two names of one file leaves both and reports success: the temporary name goes
    // in every case.
    ::unlink(vorläufig.constData());
    return grund;
}

QString schreibenNeu(const QString& pfadText, const QByteArray& bytes, bool* vorhanden)
{
    const QString pfad = pfadNormal(pfadText);
    if (vorhanden)
        *vorhanden = false;
    if (gemerkt)
        gemerkt->clear();
    const QFileInfo info(pfad);
    const QByteArray ziel = QFile::encodeName(info.absoluteFilePath());
    if (QFileInfo::exists(info.absoluteFilePath()) || info.isSymLink()) {
        if (vorhanden)
            *vorhanden = true;
        return QStringLiteral("Die Datei '%1' gibt es schon.").arg(pfad);
    }
    // The temporary file gets the permissions any new file of the user gets (the umask's), as
    // the finished file keeps them.
    QByteArray vorläufig;
    int fd = -1;
    const auto öffnen = [&fd](const QByteArray& name) {
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return fd < 0 ? errno : 0;
    };
    if (const int nummer = vorläufigAnlegen(info, vorläufig, öffnen); nummer != 0)
        return Schreibgrund::nachFehlschlag(pfad, nummer);
    int nummer = alleBytesAufDieDisk(fd, bytes);
    if (::close(fd) != 0 && nummer == 0)
        nummer = errno;
    if (nummer == 0) {
        // The finished file takes its name only when no file of that name has come meanwhile.
        if (::renameat2(AT_FDCWD, vorläufig.constData(), AT_FDCWD, ziel.constData(), RENAME_NOREPLACE) == 0) {
            ordnerAufDieDisk(info.absolutePath());
            return {};
        }
        nummer = errno;
        if (nummer == EINVAL || nummer == ENOSYS || nummer == ENOTSUP) {
            // A file system without that kind of rename: a second name never replaces a file.
            nummer = ::link(vorläufig.constData(), ziel.constData()) == 0 ? 0 : errno;
            ::unlink(vorläufig.constData());
            if (nummer == 0) {
                ordnerAufDieDisk(info.absolutePath());
                return {};
            }
        }
    }
    ::unlink(vorläufig.constData());
    if (nummer == EEXIST) {
        if (vorhanden)
            *vorhanden = true;
        return QStringLiteral("Die Datei '%1' gibt es schon.").arg(pfad);
    }
    return Schreibgrund::nachFehlschlag(pfad, nummer);
}

QString kopieren(const QString& von, const QString& nach)
{
    QFile quelle(pfadNormal(von));
    if (!quelle.open(QIODevice::ReadOnly))
        return QStringLiteral("Die Datei '%1' kann nicht geöffnet werden.").arg(quelle.fileName());
    const QByteArray bytes = quelle.readAll();
    if (quelle.error() != QFileDevice::NoError)
        return QStringLiteral("Die Datei '%1' kann nicht gelesen werden.").arg(quelle.fileName());
    return schreibenBytes(nach, bytes);
}

} // namespace Plattform::Textdatei
