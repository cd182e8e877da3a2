#pragma once
// The object file (*.obj): the scene objects of a traffic view, each with the names of its
// model, data set and drawing and its two colours, and once the view offset.
//
//   'Kinemora / '-------------------- / 'Objektdatei / (empty line)
//   Nullpunkt x ; y ; z           numbers in the program's locale, two decimals
//   Objekt Name ; Modell ; Daten ; Zeichnung ; Farbe1 ; Farbe2      (also "Fahrzeug", "Planet")
//
// Empty lines and lines beginning with "'" or "[" are comments; other keywords are ignored.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace Quindel::ObjektDatei {

struct Eintrag {
    QString ObjektName, ModellName, DatenName, ZeichnungsName, Farbe1, Farbe2;
};

// One line as read.
struct Zeile {
    enum class Art { Nichts, Nullpunkt, Objekt };
    Art art = Art::Nichts;
    // The line could not be interpreted (too few fields, a number that is not one in the
    // program's locale): the reader shows its message.
    bool fehler = false;
    // Nullpunkt: the values read before the first failing field (anzahl of them).
    std::array<double, 3> werte{};
    int anzahl = 0;
    Eintrag objekt;
};

Zeile lesen(const QString& zeile);

// The lines of the file for the view offset and the objects.
QStringList zeilen(double x, double y, double z, const std::vector<Eintrag>& objekte);

// Messages of the error box.
QString FehlerZeile();
QString FehlerÖffnen(const QString& datei);
QString FehlerSchreiben(const QString& datei);

} // namespace Quindel::ObjektDatei
