/*
 * Turns each record into 36 little-endian bytes and back, and reads or writes records by their
 * 1-based number through one QFile. Reading or writing by number first seeks to the record's first
 * byte, then continues at the file position as weiterLesen and weiterSchreiben do. Every write
 * passes through bytesSchreiben, which keeps the first failure's errno and cuts a partly written
 * record off the end, so the file always holds whole records. schrittSchreiben writes a gathered
 * step and then the head, and on failure shrinks the file back to the record count it had.
 */
#include "stores/cAufzeichnungsDatei.h"

#include <QtEndian>
#include <bit>
#include <cerrno>
#include <cstring>

namespace Applikation {

namespace {

void doubleSchreiben(double wert, char* ziel)
{
    // bit_cast keeps the double's exact bit pattern, so NaN and infinities come back unchanged,
    // and the fixed byte order gives the same file on any host.
    qToLittleEndian(std::bit_cast<quint64>(wert), ziel);
}

double doubleLesen(const char* quelle)
{
    return std::bit_cast<double>(qFromLittleEndian<quint64>(quelle));
}

} // namespace

QString cAufzeichnungsDatei::nichtAngelegt(const QString& grund)
{
    return QStringLiteral("Die Aufzeichnungsdatei konnte nicht angelegt werden.\n") + grund;
}

void cAufzeichnungsDatei::kodieren(const AufzeichnungsDatensatz& satz, char* ziel)
{
    // Objekt at byte 0, Größe at 2, then four 8-byte doubles at 4, 12, 20 and 28: 4 + 4·8 = 36 =
    // Länge.
    qToLittleEndian(satz.Objekt, ziel);
    qToLittleEndian(satz.Größe, ziel + 2);
    doubleSchreiben(satz.Zeit, ziel + 4);
    doubleSchreiben(satz.X, ziel + 12);
    doubleSchreiben(satz.Y, ziel + 20);
    doubleSchreiben(satz.Z, ziel + 28);
}

AufzeichnungsDatensatz cAufzeichnungsDatei::dekodieren(const char* quelle)
{
    AufzeichnungsDatensatz satz;
    satz.Objekt = qFromLittleEndian<qint16>(quelle);
    satz.Größe = qFromLittleEndian<qint16>(quelle + 2);
    satz.Zeit = doubleLesen(quelle + 4);
    satz.X = doubleLesen(quelle + 12);
    satz.Y = doubleLesen(quelle + 20);
    satz.Z = doubleLesen(quelle + 28);
    return satz;
}

cAufzeichnungsDatei::cAufzeichnungsDatei(const QString& pfad)
    : datei_(pfad)
{
}

bool cAufzeichnungsDatei::öffnen(bool schreiben)
{
    // A path that is empty is refused before any open is tried.
    if (datei_.fileName().isEmpty())
        return false;
    // Written unbuffered: a full disk shows in the answer of the write that meets it, not in a
    // flush at close that nobody reads.
    errno = 0;
    if (datei_.open(schreiben ? QIODevice::ReadWrite | QIODevice::Unbuffered : QIODevice::ReadOnly))
        return true;
    // A file that can no longer be opened to write (its folder removed meanwhile) fails every
    // write as a full disk does, and says why.
    if (schreiben && fehlernummer_ == 0)
        fehlernummer_ = errno != 0 ? errno : EIO;
    return false;
}

qint64 cAufzeichnungsDatei::anzahl() const
{
    // Integer division drops a trailing partial record: a 100-byte file counts 2 records (72
    // bytes).
    return datei_.isOpen() ? datei_.size() / Länge : 0;
}

bool cAufzeichnungsDatei::positionieren(qint64 nummer)
{
    // Record 3 starts at byte (3 − 1)·36 = 72; a number below 1 fails before any seek is made.
    return nummer >= 1 && datei_.isOpen() && datei_.seek((nummer - 1) * Länge);
}

bool cAufzeichnungsDatei::lesen(qint64 nummer, AufzeichnungsDatensatz& satz)
{
    return positionieren(nummer) && weiterLesen(satz);
}

bool cAufzeichnungsDatei::weiterLesen(AufzeichnungsDatensatz& satz)
{
    char puffer[Länge];
    // Fewer than 36 bytes left at the position gives false and leaves satz as it was.
    if (!datei_.isOpen() || datei_.read(puffer, Länge) != Länge)
        return false;
    satz = dekodieren(puffer);
    return true;
}

bool cAufzeichnungsDatei::schreiben(qint64 nummer, const AufzeichnungsDatensatz& satz)
{
    return positionieren(nummer) && weiterSchreiben(satz);
}

bool cAufzeichnungsDatei::weiterSchreiben(const AufzeichnungsDatensatz& satz)
{
    char puffer[Länge];
    kodieren(satz, puffer);
    return bytesSchreiben(puffer, Länge);
}

bool cAufzeichnungsDatei::bytesSchreiben(const char* daten, qint64 länge)
{
    if (!datei_.isOpen())
        return false;
    errno = 0;
    if (datei_.write(daten, länge) == länge)
        return true;
    // Only the first failure is kept; a failed write that set no errno is recorded as EIO.
    if (fehlernummer_ == 0)
        fehlernummer_ = errno != 0 ? errno : EIO;
    // A write that left the file at 80 bytes is cut to 72, so anzahl and later appends stay on
    // record boundaries.
    if (const qint64 größe = datei_.size(); größe % Länge != 0)
        datei_.resize(größe - größe % Länge);
    return false;
}

bool cAufzeichnungsDatei::schrittSchreiben(qint64 nummer, const Schritt& schritt,
                                           const AufzeichnungsDatensatz& kopf)
{
    const qint64 vorher = anzahl();
    if (positionieren(nummer) && bytesSchreiben(schritt.bytes_.data(), schritt.länge_)
        && schreiben(1, kopf))
        return true;
    // Only growth is undone: records overwritten inside the old length keep what was written.
    if (anzahl() > vorher)
        kürzen(vorher);
    return false;
}

void cAufzeichnungsDatei::Schritt::beginnen(qsizetype sätze)
{
    länge_ = 0;
    // The buffer only grows; 10 records make room for 360 bytes, and a later smaller step reuses
    // it.
    if (const auto nötig = static_cast<std::size_t>(sätze) * Länge; bytes_.size() < nötig)
        bytes_.resize(nötig);
}

void cAufzeichnungsDatei::Schritt::anhängen(const AufzeichnungsDatensatz& satz)
{
    // Grows when more records are appended than beginnen made room for.
    if (bytes_.size() < static_cast<std::size_t>(länge_ + Länge))
        bytes_.resize(static_cast<std::size_t>(länge_ + Länge));
    kodieren(satz, bytes_.data() + länge_);
    länge_ += Länge;
}

bool cAufzeichnungsDatei::kürzen(qint64 anzahl)
{
    // A negative count is refused; otherwise the file is cut to anzahl·36 bytes.
    return datei_.isOpen() && anzahl >= 0 && datei_.resize(anzahl * Länge);
}

} // namespace Applikation
