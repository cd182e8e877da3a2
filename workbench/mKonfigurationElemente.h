#pragma once
// The settings keys of each element kind: which member a key is read from when the file is
// written and which member it sets when the file is read, as one table.
#include "workbench/KonfigurationsZiel.h"
#include "workbench/mKonfigurationFormat.h"

#include <span>

namespace Applikation::mKonfiguration {

enum class ElementForm { Zahl, Ganzzahl, Text, Bezug, Datenreihe, Vektor };

struct ElementSchlüssel {
    const char* art;        // element kind, compared exactly
    const char* schlüssel;  // key in the file, compared exactly
    const char* lesen;      // member whose value the writer writes
    const char* setzen;     // member the reader sets or calls
    ElementForm form;
    bool positiv = false;   // only values above 0 are handed on (scales and scale divisions)
    // A text row whose member holds an integer of this type: the member converts the text, and
    // a number beyond the type's range is not handed on but kept as the line stood.
    Ganzzahltyp ganzzahl = Ganzzahltyp::Keiner;
};

// All rows, grouped by kind, each kind's rows in the order the writer writes them.
std::span<const ElementSchlüssel> elementSchlüssel();

// What reading one element record remembers from line to line.
struct ElementLeseZustand {
    bool intervallGelesen = false;
};

// Reads one key line of the newest element, whose kind is art. True when the key belongs to the
// kind (the line then counts as interpreted, whether or not the value converted). A number beyond
// its field sets zuGroß (when given), as alsZahl does.
bool elementSchlüsselLesen(KonfigurationsZiel& ziel, const QString& art,
                           const QString& schlüssel, const QString& wert,
                           ElementLeseZustand& zustand, bool* zuGroß = nullptr);

// Writes the settings lines of element n. False when the element lacks a member that its kind
// needs; the save then fails as a whole.
bool ElementEinstellungenSchreiben(const KonfigurationsZiel& ziel, int n,
                                   ZeilenSchreiber& schreiber);

} // namespace Applikation::mKonfiguration
