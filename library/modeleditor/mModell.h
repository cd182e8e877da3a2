#pragma once
// The symbol painters of the library's model diagram and the frame and shadow text of the
// traffic view. Stateless: everything arrives as arguments, colours are colour texts of the
// library's scheme. Sizes are in the surface's units (centimetres on the model view).
#include <QColor>
#include <QPointF>
#include <QString>

namespace Quindel {
class Bildfläche;
}

namespace Quindel::mModell {

// The colour of a colour text in the library's scheme.
QColor Farbe(const QString& farbText);

// Fill by the quantity's flags: required and file-referenced "Hellgrün", required "Hellblau",
// file-referenced "Hellgelb" (each filled); neither keeps the fill style and sets "Hellblau".
void FüllungSetzen(Bildfläche& f, bool erforderlich, bool dateiReferenziert);

// Link mask: character 1 "d" draws the downward marker, character 2 "u" the upward one.
void ZustandZeichnen(Bildfläche& f, double x, double y, double breite, double höhe, const QString& beschriftung,
                     bool ausgewählt, const QString& maske, bool erforderlich, bool dateiReferenziert);
// Art 1 intermediate quantity (outline black for variant 0, blue otherwise), 2 parameter (red).
void KreisSymbolZeichnen(Bildfläche& f, double x, double y, double r, int art, const QString& beschriftung,
                         bool ausgewählt, const QString& maske, bool erforderlich, bool dateiReferenziert,
                         int variante);
// Richtung 1 a house pointing up, 0 pointing down, otherwise only the label.
void ReferenzZeichnen(Bildfläche& f, double x, double y, double r, const QString& beschriftung, bool ausgewählt,
                      bool erforderlich, int richtung);
void VerzweigungZeichnen(Bildfläche& f, double x, double y, double r, const QString& beschriftung,
                         bool ausgewählt, const QString& maske, bool erforderlich, bool dateiReferenziert);
// The flow from (x1, y1) into (x2, y2) with valve and valve circle; returns the circle's centre.
QPointF ÄnderungZeichnen(Bildfläche& f, double x1, double y1, double x2, double y2, double d, double e,
                         const QString& beschriftung, bool ausgewählt, const QString& maske);
// The arrow from (x1, y1) through the bend point to (x2, y2); returns the bend point.
QPointF ZuordnungZeichnen(Bildfläche& f, double x1, double y1, double x2, double y2, double d, bool ausgewählt,
                          const QString& beschriftung, double fx, double fy);
void FehlerMarkieren(Bildfläche& f, double x, double y, double r, bool ausgewählt);
// The mark of unsaved changes in the top right corner; nothing unless geändert.
void GeändertMarkieren(Bildfläche& f, double g, bool geändert);

// The outline of the whole surface in the colour.
void UmrandungZeichnen(const QString& farbe, Bildfläche* f);
// The text centred on the surface in the colour, over a black shadow 0.02 right and down.
void SchattenTextZeichnen(const QString& text, double schriftGröße, const QString& farbe, Bildfläche* f);

} // namespace Quindel::mModell
