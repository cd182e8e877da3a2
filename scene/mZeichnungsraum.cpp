// Drawing registry: the lines of every drawing, by name.
#include "scene/mZeichnungsraum.h"
#include "scene/mZeichnungsraumIntern.h"

#include "scene/mObjektraum.h"

#include "platform/Namensverzeichnis.h"

#include <QSet>

namespace Applikation::mZeichnungsraum {

namespace {

Plattform::Namensverzeichnis verzeichnis;

// The names of the registry, counted up to its last line.
Plattform::Namensverzeichnis& namen()
{
    verzeichnis.abgleichen(Zeichnungen, [](const ZeichnungsZeile& z) -> const QString& { return z.ZeichnungsName; });
    return verzeichnis;
}

} // namespace

void ZeichnungsZeileHinzufügen(const QString& ZeichnungsName, const QString& Befehl,
                               const QString& Wert)
{
    Zeichnungen.push_back({ZeichnungsName, Befehl, Wert});
}

void ZeichnungenLöschen()
{
    Zeichnungen.clear();
    verzeichnis.vergessen();
    // Also empties the reported error texts, so the same faults are reported again for the next
    // configuration.
    intern::fehlerVergessen();
}

bool ZeichnungVorhanden(const QString& Name)
{
    return namen().enthält(Name);
}

QString ZeichnungsNameErzeugen(const QString& Name)
{
    // Never empty: the registry holds fewer lines than candidates.
    return namen().freierName(Name);
}

QString ListeZeichnungen()
{
    // Starts with "<Leer>", so an empty registry still yields that single entry.
    QString liste = QStringLiteral("<Leer>");
    // A name is listed once even when its lines are not adjacent.
    QSet<QString> gesehen;
    for (const ZeichnungsZeile& z : Zeichnungen) {
        if (gesehen.contains(z.ZeichnungsName))
            continue;
        gesehen.insert(z.ZeichnungsName);
        liste += QLatin1Char(';') + z.ZeichnungsName;
    }
    return mObjektraum::ListeSortieren(liste);
}

QString AnzahlZeichnungen()
{
    // Counts distinct names, not runs: lines named A, B, A give 2 here but three runs for
    // ZeichnungsNameNachNummer.
    QSet<QString> namen;
    for (const ZeichnungsZeile& z : Zeichnungen)
        namen.insert(z.ZeichnungsName);
    return QString::number(namen.size());
}

QString ZeichnungsNameNachNummer(int n)
{
    int zähler = 0;
    QString vorher;
    // Lines A, A, B, A: n = 1 gives A, n = 2 gives B, n = 3 gives A, and n = 4 or n ≤ 0 gives
    // empty text. Lines with empty names at the start are not counted, since vorher starts empty.
    for (const ZeichnungsZeile& z : Zeichnungen) {
        if (z.ZeichnungsName != vorher) {
            ++zähler;
            if (zähler == n)
                return z.ZeichnungsName;
        }
        vorher = z.ZeichnungsName;
    }
    return QString();
}

void zurücksetzen()
{
    Zeichnungen.clear();
    verzeichnis.vergessen();
    intern::fehlerVergessen();
    // Keeps the zero entry at index 0; with clear() instead, AnzahlKörper would return −1.
    KörperListe.assign(1, Körper{});
    Flächen.assign(1, Fläche{});
    Punkte.assign(1, Raumvektor{});
}

} // namespace Applikation::mZeichnungsraum
