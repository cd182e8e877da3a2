#pragma once
// What the element controls use of their neighbours: the colour texts of the calculation
// helpers, the object registry with the scene objects' engines, the run control, the main
// window's layout variants and the keyboard poll. The elements call only these entries, so
// tests can put fakes in their place. Every entry answers neutrally (white, nothing bound, no
// key, no layout variants) until the program connects the workbench at its start; the main
// window adds its layout variants while it is open.
#include "elements/Element.h"

#include <QColor>
#include <QString>
#include <functional>

namespace Applikation {

namespace Elementdienste {

struct Dienste {
    // Colour text -> RGB value (red + 256 green + 65536 blue).
    std::function<long(const QString&)> FarbeAusText;
    // Normalised spacing of a formula text.
    std::function<QString(const QString&)> FormelTextAufbereiten;

    // Object registry and the engines of the scene objects.
    std::function<int(const QString&)> ObjektNummerErmitteln;
    std::function<int()> AnzahlObjekte;
    std::function<int(int objekt, const QString& größe)> GrößenNummer;
    std::function<double(int objekt, int größe, const QString& teil)> GrößenAbfrageN;
    std::function<QString(int objekt, int größe)> NameN;
    std::function<QString(int objekt, int größe)> EinheitN;
    std::function<QString(int objekt, int größe)> FormelzeichenN;
    std::function<void(const Bezug&, double)> ObjektWertZuweisen;

    // Run control.
    std::function<void()> AnzeigeAktualisierenImStillstand;
    std::function<void()> AufnahmeStarten;
    std::function<void()> WiedergabeStarten;
    std::function<void()> TimerStartStop;
    std::function<void()> ZeitAufAnfang;
    std::function<void()> ZeitAufEnde;
    std::function<void()> AblaufZurücksetzen;
    std::function<bool()> ZeitgeberLäuft;
    std::function<void(int ms)> ZeitgeberIntervallSetzen;
    std::function<double()> ModellZeit;
    std::function<void(double)> ZeitSetzen;
    std::function<double()> MaximaleZeit;
    std::function<bool()> WiedergabeWiederholen;
    std::function<void(bool)> setWiedergabeWiederholen;

    // Main window: layout variants.
    std::function<QString()> AktuelleVariante;
    std::function<void(const QString&)> setAktuelleVariante;
    std::function<int()> AnzahlElementVarianten;
    std::function<QString()> ListeVarianten;
    std::function<void()> ElementeAnordnen;

    // Keyboard poll: the token of the key pressed since the last poll, "" for none.
    std::function<QString()> TasteAbfragen;
};

// The entries as the program connected them at start (neutral until then).
Dienste standardDienste();
// Makes these the entries the program starts from and returns to on zurücksetzen.
void standardSetzen(const Dienste& standard);

inline Dienste dienste = standardDienste();

inline void zurücksetzen() { dienste = standardDienste(); }

// Resolves a binding through the object registry: the object's number by its name and, for an
// object in range, the quantity's number by its name (otherwise the quantity number stays).
// True when the object is in range.
bool bezugAuflösen(Bezug& bezug);

// The colour of a colour text.
QColor farbe(const QString& farbText);

// A colour scheme of its own (the component library's): colour text -> RGB value. An element
// given none resolves through FarbeAusText above.
using FarbQuelle = int (*)(const QString&);
QColor farbe(const QString& farbText, FarbQuelle quelle);

} // namespace Elementdienste
} // namespace Applikation
