#pragma once
// Imports into the open workbench: one kind of content (models, tables, drawings, scene objects,
// light sources, cameras or the arrangement of elements) from another configuration file, and
// first-edition model files (*.mod) and table files (*.tab) converted into lines of the model
// store and the table store. The file is read whole before anything changes, so an import that
// cannot read its file leaves the workbench as it was; lines that belong to the imported kind
// but could not be taken are listed, and the rest is imported.
#include "workbench/ElementRegister.h"
#include "workbench/KonfigurationsZiel.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace Applikation::mImport {

// Import kinds of the first-edition files; 0 to 6 are the kinds of the configuration reader.
enum : short { AltesModell = 10, AlteTabelle = 11 };

// "Modelle", "Tabellen", ... for the kinds 0 to 6, 10 and 11; empty for any other number.
QString ImportArtName(int importArt);

// The outcome of an import: "0" (first edition 0) when complete, "-1" (-1) when the file could
// not be read or nothing was imported; the lines of the imported kind that were not taken, as
// "(n/total) line". fehler, when set, is the German text that says why nothing was imported.
struct Ergebnis {
    bool gelesen = false;
    QStringList nichtInterpretiert;
    QString fehler;
    bool gelungen() const { return gelesen && fehler.isEmpty(); }
};

// Lines a file may have: its lines are counted 16-bit.
inline constexpr int MaxDateiZeilen = 32767;

// What an import of arrangements does before it reads: remove every element and layout variant
// (and the vector arrows that belonged to the removed simulation views).
// That removal on the workbench's registry and arrow list.
void AnordnungenEntfernen(ElementRegister& elemente);

// Tells whether an element of a kind can be created; empty: every kind can.
using ElementArtErzeugbar = std::function<bool(const QString& art)>;

// Kinds 0 to 6 from a configuration file. Arrangements replace the open ones only when the file
// brings one, that is when one of its element records names a kind that can be created (the
// records the reader makes an element of); a file that brings none changes nothing and says so.
Ergebnis ImportierenVersion2(KonfigurationsZiel& ziel, const QString& importdatei, short importArt,
                             const std::function<void()>& anordnungenEntfernen = {},
                             const ElementArtErzeugbar& elementArtErzeugbar = {});
// Kinds 10 and 11 from a first-edition file. A file of more than MaxDateiZeilen lines, and a
// model file whose base name is empty (so that no model could be named after it), import
// nothing and say so. An end-of-file mark (Ctrl-Z) that ends the file is no line of it. Of a
// model file, lines without a keyword before a blank are not taken but listed; a file without a
// single such line is no model and imports nothing.
Ergebnis ImportierenVersion1(KonfigurationsZiel& ziel, const QString& importdatei, short importArt);

// True when the conversion makes a model line of a first-edition line: a chapter ("[name]") or
// a line with a keyword before its first blank (whether the model reader knows the keyword or
// not). modellZeile tells whether it is more than a chapter.
bool AltesModellZeileUmsetzbar(const QString& zeile, bool* modellZeile = nullptr);
// Converts one first-edition model line and appends it to the model store; false when the store
// refused it.
bool AltesModellZeileUmsetzen(KonfigurationsZiel& ziel, const QString& modellName, const QString& zeile);
// The model-store kind and field text of one first-edition model line.
struct Modellzeile {
    QString art;
    QString text;
};
Modellzeile AltesModellZeileFelder(const QString& zeile);

// Handles one first-edition table line: a "[name]" line starts a table, other lines are rows of
// the current table. tabellenName carries the current table from line to line. False when the
// store refused a row.
bool AlteTabellenZeileUmsetzen(KonfigurationsZiel& ziel, QString& tabellenName, const QString& zeile);

// The error text for a chosen file that does not exist. It names the file with the extension of
// its kind (".kmr" for configurations, ".mod" and ".tab" for first-edition files).
QString DateiFehltText(const QString& pfad, int importArt);

// The text that lists the lines an import could not take, the first Plattform::MeldungsZeilen of
// them and the count of the rest, and closes with `schluss`, or when that is empty, with the
// news that the other lines were imported.
QString NichtInterpretiertText(const QString& pfad, const QStringList& zeilen, const QString& schluss = {});

// What the user is told after an import of `pfad`: why nothing was imported, the lines not
// taken, or that the file could not be read; empty when all went well.
QString Meldung(const QString& pfad, const Ergebnis& ergebnis);

} // namespace Applikation::mImport
