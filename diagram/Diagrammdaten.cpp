// Where the diagrams' points come from: point file, recording copy, bound components.
#include "diagram/Diagrammdaten.h"

#include "engine/mBerechnung.h"
#include "platform/Schreibgrund.h"
#include "platform/Temporaerdateien.h"
#include "stores/cAufzeichnungsDatei.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cerrno>
#include <cmath>

namespace Applikation {

void Punktsatz::kodieren(char* ziel) const
{
    qToLittleEndian<qint16>(Datenreihe, ziel);
    qToLittleEndian<double>(X, ziel + 2);
    qToLittleEndian<double>(Y, ziel + 10);
    qToLittleEndian<double>(Kennung, ziel + 18);
}

Punktsatz Punktsatz::dekodieren(const char* quelle)
{
    Punktsatz s;
    s.Datenreihe = qFromLittleEndian<qint16>(quelle);
    s.X = qFromLittleEndian<double>(quelle + 2);
    s.Y = qFromLittleEndian<double>(quelle + 10);
    s.Kennung = qFromLittleEndian<double>(quelle + 18);
    return s;
}

namespace Punktdatei {

void anlegen(QString& pfad)
{
    // A file of its own in the temporary folder, created empty, that no other diagram uses.
    pfad = Plattform::Temporärdateien::anlegen(QStringLiteral("~dia"), pfad);
}

void löschen(const QString& pfad)
{
    Plattform::Temporärdateien::entfernen(pfad);
}

bool schreiben(const QString& pfad, qint64 nummer, const Punktsatz& satz, int* fehlernummer)
{
    if (pfad.isEmpty() || nummer < 1)
        return false;
    // Unbuffered, so that a full disk shows in this write's answer and not in a flush at close
    // that nobody reads; a record only partly written is cut off again.
    QFile datei(pfad);
    errno = 0;
    if (!datei.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        if (fehlernummer)
            *fehlernummer = errno;
        return false;
    }
    char puffer[Punktsatz::Länge];
    satz.kodieren(puffer);
    const qint64 vorher = datei.size();
    errno = 0;
    if (datei.seek((nummer - 1) * Punktsatz::Länge) && datei.write(puffer, Punktsatz::Länge) == Punktsatz::Länge)
        return true;
    if (fehlernummer)
        *fehlernummer = errno;
    if (datei.size() > vorher)
        datei.resize(vorher);
    return false;
}

QString fehlerText(const QString& pfad, int fehlernummer)
{
    return QStringLiteral("Die Punkte des Diagramms konnten nicht gespeichert werden; beim Neuzeichnen fehlen sie.\n")
           + Plattform::Schreibgrund::nachFehlschlag(pfad, fehlernummer);
}

} // namespace Punktdatei

bool AufzeichnungDurchlaufen(const QString& pfad, const std::function<bool(const AufzeichnungsDatensatz&)>& handler)
{
    // The recording belongs to whoever runs the models: it is read from a copy, never itself,
    // and the copy goes again however the reading ends.
    if (pfad.isEmpty() || !QFile::exists(pfad))
        return false;
    const QString kopie = pfad + QStringLiteral(".cpy");
    struct Aufräumen {
        QString pfad;
        ~Aufräumen() { QFile::remove(pfad); }
    } aufräumen{kopie};
    // A copy the disk could not take whole is not read: it would end in the middle of a step.
    // It is read once and removed, so it needs no sync, and a long lesson's recording is not
    // held in memory to make it.
    QFile::remove(kopie);
    if (!QFile::copy(pfad, kopie) || QFileInfo(kopie).size() != QFileInfo(pfad).size())
        return false;
    cAufzeichnungsDatei datei(kopie);
    AufzeichnungsDatensatz satz;
    if (!datei.öffnen(false) || !datei.lesen(1, satz))
        return false;
    // The head names the end record of the last step written; records behind it are left over
    // from an earlier, longer run, and the file may end before it.
    if (!(satz.X >= 1.0 && satz.X <= 9.0e15))
        return false;
    const qint64 ende = std::min(static_cast<qint64>(satz.X), datei.anzahl());
    for (qint64 n = 2; n <= ende; ++n) {
        if (!datei.weiterLesen(satz) || !handler(satz))
            break;
    }
    return true;
}

bool Teilwert(const QString& teil, double x, double y, double z, Höhenachse höhe, double& ziel)
{
    // Component words compared exactly: a capital "X" or "betrag" takes nothing.
    if (teil == QLatin1String("x") || teil == QLatin1String("Wert"))
        ziel = x;
    else if (teil == QLatin1String("y"))
        ziel = y;
    else if (teil == QLatin1String("z"))
        ziel = z;
    else if (teil == QLatin1String("Betrag"))
        ziel = std::sqrt(x * x + y * y + z * z);
    else if (teil == QStringLiteral("Richtungswinkel"))
        ziel = mBerechnung::RichtungswinkelBerechnen(x, y);
    else if (teil == QStringLiteral("Höhenwinkel"))
        ziel = höhe == Höhenachse::Y ? mBerechnung::HöhenwinkelBerechnen(x, y, z)
                                     : mBerechnung::HöhenwinkelBerechnen(x, z, y);
    else
        return false;
    return true;
}

} // namespace Applikation
