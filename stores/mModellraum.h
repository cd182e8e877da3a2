#pragma once
// The program-wide store of all model definitions of the open configuration, as lines tagged
// with the name of the model they belong to. The store never interprets a line; the engine
// reads the lines of a model from ModellZeilen at the places ZeilenDesModells names, and writes
// them back through ModellLöschen and ModellZeileHinzufügen. Model names are compared exactly. Carrying a change
// of the store through the program (re-reading every model) is run/mModellraumAktualisieren.h.
#include <QString>
#include <vector>

#include "stores/Zeilenliste.h"

namespace Applikation::mModellraum {

struct ModellZeile {
    QString Modell; // never empty and never "<Leer>"
    QString Art;    // the line keyword
    QString Inhalt; // the fields, joined by ";"
};

// Tells, line by line along the store, whether a line belongs to one model. The lines of a
// model mostly share the text of its name, so a line whose name is the very text of the line
// before gets the same answer without comparing. Only for one walk over an unchanged store.
class NamensVergleich {
public:
    explicit NamensVergleich(const QString& name) : name_(name) {}
    bool operator()(const QString& modell)
    {
        if (modell.constData() != text_ || modell.size() != länge_) {
            text_ = modell.constData();
            länge_ = modell.size();
            gleich_ = modell == name_;
        }
        return gleich_;
    }
    // The next line is compared in full (after the store may have changed).
    void vergessen() { text_ = nullptr; länge_ = -1; }

private:
    const QString& name_;
    const QChar* text_ = nullptr;
    qsizetype länge_ = -1;
    bool gleich_ = false;
};

// The count is 16-bit: the store holds at most this many lines.
inline constexpr int MaxModellZeilen = 32767;

// Line i (1-based) is ModellZeilen[i - 1].
inline Zeilenliste<ModellZeile> ModellZeilen;

short AnzahlModellZeilen();

// The places (0-based, ascending) in ModellZeilen of the lines of the model Name; empty when
// there is none. Reading a model costs its own lines, not the whole store: the places are
// kept by name beside the store and brought up to date by the next question after a change.
// Valid until the store changes.
const std::vector<int>& ZeilenDesModells(const QString& Name);

// Appends a line. Does nothing for an empty model name or "<Leer>" (true: nothing to refuse);
// false when the store is full, and the line is not added.
bool ModellZeileHinzufügen(const QString& Modell, const QString& Art, const QString& Inhalt);
QString ModellNamenListe();
QString AnzahlModellNamen();
QString ModellNameNummer(short n);
// Copies every line of Quelle under the name Ziel, unless Quelle is missing or Ziel exists.
// False, and nothing copied, when the store cannot take the whole copy.
bool ModellKopieren(const QString& Quelle, const QString& Ziel);
bool ModellVorhanden(const QString& Name);
void ModellLöschen(const QString& Name);
void ModellraumLeeren();
QString FreierModellName(const QString& Grundname);

// Empties the store (for tests and a new configuration).
void zurücksetzen();

} // namespace Applikation::mModellraum
