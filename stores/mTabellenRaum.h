#pragma once
// The program-wide store of the data tables ("Datensatz") of the open configuration: lines of
// table name, key and value. A table is the set of lines with one name (compared exactly). The
// engine's table quantities read the values of their table straight from TabellenZeilen.
#include <QString>
#include <vector>

namespace Applikation::mTabellenRaum {

struct TabellenZeile {
    QString Name;
    QString Schlüssel; // "Zeile" for the rows of a data set
    QString Wert;      // input ";" output, in the locale's number format
};

// The count is 16-bit: the store holds at most this many lines.
inline constexpr int MaxTabellenZeilen = 32767;

// Line i (1-based) is TabellenZeilen[i - 1].
inline std::vector<TabellenZeile> TabellenZeilen;

short TabellenZeilenAnzahl();

// Appends a line; false when the store is full, and the line is not added.
bool TabellenZeileHinzufügen(const QString& Name, const QString& Schlüssel, const QString& Wert);
QString ListeTabellen();
QString AnzahlTabellen();
QString TabellenName(int n);
bool TabelleVorhanden(const QString& Name);
void TabelleLöschen(const QString& Name);
void TabellenLeeren();
// Empty text when no free name up to the number 32767 exists.
QString FreierTabellenName(const QString& Grundname);

void zurücksetzen();

} // namespace Applikation::mTabellenRaum
