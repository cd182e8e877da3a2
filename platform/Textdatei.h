#pragma once
// Text files as lines. Reading takes UTF-8 and falls back to Windows-1252 when the bytes are not
// valid UTF-8; lines may end in CR LF, LF or a lone CR; a UTF-8 byte order mark is dropped.
// Writing gives UTF-8 with CR LF after every line and replaces the old file only once the new
// one is complete. Paths may be written with "\". Both return a German error text, empty on
// success; a failed write gives the system's reason (Schreibgrund), which a save adds to its own
// message.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QHash>

#include <memory>
#include <vector>

namespace Plattform::Textdatei {

QString lesen(const QString& pfad, QStringList& zeilen);

// While one lives, lesen() on this thread reads each file once and gives its lines again for the
// same path; every read still checks that the file is there, and every write forgets all kept
// lines. For a batch of reads of the same few files; nested ones share the outermost.
class Zwischenspeicher {
public:
    Zwischenspeicher();
    ~Zwischenspeicher();
    Zwischenspeicher(const Zwischenspeicher&) = delete;
    Zwischenspeicher& operator=(const Zwischenspeicher&) = delete;

private:
    std::unique_ptr<QHash<QString, QStringList>> eigene_;
};
QString schreiben(const QString& pfad, const QStringList& zeilen);

// The decoding and line splitting of lesen() on bytes already in memory.
QStringList zeilenAusBytes(const QByteArray& bytes);

// One line of a file as it stands there: its bytes, line end included, and its text as lesen()
// gives it. A writer that carries lines over unchanged copies the bytes.
struct Rohzeile {
    QByteArray Bytes;
    QString Text;
};
QString lesenRoh(const QString& pfad, std::vector<Rohzeile>& zeilen);
// A line as schreiben() writes it: UTF-8 and CR LF.
QByteArray zeilenBytes(const QString& zeile);
// The lines as schreiben() writes them.
QByteArray zeilenBytes(const QStringList& zeilen);
// Writes the bytes as the file's whole content, replacing the old file only once every byte is
// on the disk; when they cannot all be written (a full disk, a quota, a size limit) the old file
// stays as it was and the temporary file is removed.
QString schreibenBytes(const QString& pfad, const QByteArray& bytes);
// schreibenBytes(), keeping the old file's content as `sicherung` (an earlier one there is
// replaced). The backup takes its place only once the new file is on the disk, so a failed
// write leaves both the file and the earlier backup as they were; what a save cut off can leave
// is said in Dateiersatz.h. The backup has the old file's permissions and, where the system
// allows, its owner, and shares no later change with the file's other names (a hard link
// elsewhere). Only a file that is one is kept, and none where both names lead to one file (a
// link, a hard link): that file then holds the new bytes. A backup that cannot be made does not
// stop the write and is not reported.
QString schreibenMitSicherung(const QString& pfad, const QByteArray& bytes, const QString& sicherung);
// Writes the bytes as a new file that never replaces one of the same name, even one made while
// writing; only a file whose every byte is on the disk gets the name. When the name is taken
// `vorhanden` (if given) is set and the text says so.
QString schreibenNeu(const QString& pfad, const QByteArray& bytes, bool* vorhanden = nullptr);
// Copies any file whole (not only text), replacing the target only once the copy is complete;
// a German text when the source cannot be read, the reason when the target cannot be written.
QString kopieren(const QString& von, const QString& nach);

} // namespace Plattform::Textdatei
