#pragma once
// The property pages of the learning components as data. Each page is one table: caption,
// title, texts, groups of rows, and per row the control, its text, the component property
// behind it, the coding between control and property, and the position of that property in
// reading and writing. One mechanism (Seitenmechanik) works every page from its table; the
// widget layer only draws what the table and the mechanism's state say.
#include <QString>
#include <QStringList>

#include <span>

namespace Quindel::Seiten {

// How a control stands for a property value.
enum class Kodierung {
    Flagge,              // one check box: 0 cleared, 1 ticked
    Zählpaar,            // two check boxes of a row: value = first + second
    BitpaarArithmetisch, // boxes a and b: value = a + 2 b; reading: v >= 2 ticks b, a from v - 2
    BitpaarTabelle,      // boxes a and b: value = a + 2 b; reading 0 to 3 by table, others keep
    OptionGewertet,      // option standing for one value; none selected writes nothing
    OptionZweiweg,       // first option 0, second any other value
    OptionFarbschema,    // options 1 to 4; none selected writes 0
    Text,                // text box, string property
    TextZahl,            // text box, number property handed over as text
    TextDouble,          // text box, the page converts to a number itself
};

enum class Art { Haken, Option, Eingabe };

// A control of a page: its control array and index ("HakenSim", 7).
struct Steuer {
    const char* feld = nullptr;
    int index = 0;
    bool operator==(const Steuer& o) const;
};

struct Zeile {
    int ordnung;          // position of the property in reading and writing
    Steuer steuer;
    const char* text;     // row text; for an option its caption
    const char* eigenschaft;
    Kodierung kodierung;
    int wert;             // option value; in pairs 1 the first box (a), 2 the second (b)
    int gruppe;           // layout group of the page
    int spalte = 0;       // column inside a two-column group; -1 full width below the columns
    const char* beschriftung = nullptr; // visible caption of a count-pair box
    // A second name of the same setting, used when the component lacks the first.
    const char* ersatz = nullptr;
};

// A layout group: a light-yellow box with an optional heading and optional column headings.
struct Gruppe {
    const char* überschrift = nullptr;
    const char* spalteLinks = nullptr;
    const char* spalteRechts = nullptr;
    const char* text = nullptr;  // free text of the group (introductions and hints)
    bool textKursiv = false;
    bool textFett = false;
    bool bild = false;           // the group shows the page's picture at its left
    bool spalten = false;        // two columns without headings
};

// Enable rule: the target is enabled only while at least one of the sources is ticked or selected.
struct Freigabe {
    Steuer ziel;
    Steuer quellen[4];
};

struct Seite {
    const char* name;     // "pAllgemein1"
    const char* caption;  // tab text in the host's sheet
    const char* titel;
    int breite, höhe;     // twips
    std::span<const Gruppe> gruppen;
    std::span<const Zeile> zeilen;
    std::span<const Freigabe> freigaben;
    int klammerBis;       // last order written inside the AktualisierungAussetzen bracket; 0: no bracket
};

// All thirteen pages.
std::span<const Seite> alle();
// A page by its name; nullptr for an unknown name.
const Seite* seite(const QString& name);
// The pages a component lists, in tab order; empty for an unknown component.
QStringList seitenDerKomponente(const QString& komponente);

Art artVon(Kodierung k);
QString text(const char* s);

} // namespace Quindel::Seiten
