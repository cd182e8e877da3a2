#pragma once
// The text format of configuration files: line kinds, record names, key lines and their parts,
// value conversions, the line writer and the key tables of the general settings and the scene
// records.
#include "workbench/KonfigurationsZiel.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace Applikation::mKonfiguration {

// Kind of a line, decided by its first character.
enum class ZeilenArt {
    Leer, Kommentar, Variante, Benutzerelement, Standardelement, Szene, Modell, Zeichnung,
    Tabelle, Schlüssel
};

ZeilenArt zeilenArt(const QString& zeile);
// A record line has at least two characters; its name drops the first and the last character,
// whatever the last one is, and keeps every blank.
bool istEintragsZeile(ZeilenArt art);
std::optional<QString> eintragsName(const QString& zeile);

// Key and value of a key line, split at the first "=", both without outer blanks. nullopt for a
// line without "=".
struct SchlüsselWert {
    QString schlüssel;
    QString wert;
};
std::optional<SchlüsselWert> schlüsselZeile(const QString& zeile);

// Parts of a value, divided at every ";", each without outer blanks; an empty value is one
// empty part.
QStringList teile(const QString& wert);

// The integer type a field holds, whose range a number in it must keep: Keiner for a field that
// holds a double or a text, Int16 for the 16-bit integers of the file.
enum class Ganzzahltyp { Keiner, Int16 };

// Value forms. Ganzzahl is a 16-bit integer; besides numbers it accepts the truth words that
// older files carry ("Wahr", "Falsch", "True", "False"). A number beyond its field (too large for
// a double, or outside the range of the integer type typ) gives no value, and sets zuGroß (when
// given; it is never cleared), so that the reader can keep the line instead of losing what the
// user wrote.
std::optional<double> alsZahl(const QString& text, bool* zuGroß = nullptr,
                              Ganzzahltyp typ = Ganzzahltyp::Keiner);
std::optional<short> alsGanzzahl(const QString& text, bool* zuGroß = nullptr);

// A value as the writer puts it into the file: numbers with the regional settings, truth values
// as 1 and 0 (so that they read back through the integer form), texts as they stand, without
// outer blanks.
QString wertText(const QVariant& wert);

// Collects the lines of a file being written.
class ZeilenSchreiber {
public:
    // A line that holds only its text (record lines, comments, a drawing's kept comment line).
    void KonfigurationsZeileSchreiben(const QString& text);
    // A key line "key = value". A value of "@" is written as it stands, so that it reads back.
    void KonfigurationsZeileSchreiben(const QString& schlüssel, const QVariant& wert);
    // A line read from a file, given back as it stood: outer blanks stay, so that it reads back
    // as the same kind of line.
    void ZeileUnverändertSchreiben(const QString& zeile);
    const QStringList& zeilen() const { return m_zeilen; }

private:
    QStringList m_zeilen;
};

// General settings: key as written and the form of its value.
enum class Form { Zahl, Ganzzahl, Text };
struct AllgemeinerSchlüssel {
    Allgemein feld;
    const char* schlüssel; // UTF-8
    Form form;
};
std::span<const AllgemeinerSchlüssel> allgemeineSchlüssel();

// Keys of a scene record: the key written, the keys also accepted, the first field and how many
// parts (one after the other from that field) the value sets.
struct SzenenSchlüssel {
    const char* schlüssel;            // UTF-8, the key the writer uses
    std::array<const char*, 4> auch;  // further keys the reader accepts; nullptr ends the list
    int erstesFeld;                   // index into the record's field enum
    int anzahl;                       // parts 1..anzahl set fields erstesFeld.. one after the other
};
std::span<const SzenenSchlüssel> objektSchlüssel();
std::span<const SzenenSchlüssel> lichtSchlüssel();
std::span<const SzenenSchlüssel> kameraSchlüssel();
// The row whose key or accepted key equals schlüssel exactly; nullptr when none does.
const SzenenSchlüssel* szenenSchlüsselSuchen(std::span<const SzenenSchlüssel> tabelle,
                                             const QString& schlüssel);

// Folder and file name of a configuration path. The base name ends at the last "." of the file
// name, so "X.neu.kmr" keeps "X.neu"; the extension is always "kmr".
struct DateiNamen {
    QString ordner;
    QString komponentenName;
    QString datei;
};
DateiNamen dateiNamen(const QString& pfad);

} // namespace Applikation::mKonfiguration
