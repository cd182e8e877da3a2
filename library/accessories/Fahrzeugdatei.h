#pragma once
// The vehicle data file of the vehicle chooser: the data-set file of the vehicles' model, read a
// second time for the list of vehicles and their two-column descriptions. A line beginning with
// "[" opens the next vehicle; in the lines after it every "=" makes one entry (key before the
// sign, value from the second character after it). Scalar entries give "key:" beside
// "value unit", vector entries ("x;y;z") one line per component beside the key.
#include <QString>
#include <QStringList>

#include <functional>

namespace Quindel {

// What the model says about a key: 0 a vector quantity, 1 a scalar one, 2 no quantity; and the
// quantity's unit (empty for no quantity).
struct Größenart {
    int vektoriell = 2;
    QString einheit;
};
using Größenauskunft = std::function<Größenart(const QString& schlüssel)>;

struct Fahrzeugliste {
    // Parallel lists, vehicle n at index n - 1. Lines inside the texts end with CR LF.
    QStringList FahrzeugNamen, BeschriftungsTexte, WertTexte;
    int FahrzeugAnzahl = 0;
    int AktuellesFahrzeug = 0; // 1 .. FahrzeugAnzahl, 0 while the list is empty

    // Reads the file into the lists; a missing file leaves everything as it was (false). A
    // read that stops at a line it cannot take (a lone "[", a line ending in "=") keeps what
    // it read; count and current number then match the lists all the same.
    bool lesen(const QString& datei, const Größenauskunft& auskunft);
    // The name of the current vehicle; empty while the list is empty.
    QString aktuellerName() const;
    // Steps back or forward, wrapping at the ends.
    void zurück();
    void weiter();
};

} // namespace Quindel
