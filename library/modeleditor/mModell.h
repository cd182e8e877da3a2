#pragma once
// The quantity symbol painters of the library's model diagram, the library's surface for the
// connector, mark and info-box painters it shares with the workbench, and the frame and shadow
// text of the traffic view. The painters keep no state: everything arrives as arguments, colours
// are colour texts of the library's scheme. Sizes are in the surface's units (centimetres on the model view).
#include "modeleditor/mGrafikraumModellansicht.h"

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

// The library's surface of the shared painters: its picture-box surface, its colour scheme and
// typesetter, info lines 1.1 times the height of "abc" apart, assignment arrows without a dot at
// their start, rates without link markers.
class Bildgrund final : public Applikation::mGrafikraum::Malgrund {
public:
    explicit Bildgrund(Bildfläche& f) : f_(f) {}

    QColor farbe(const QString& farbText) const override;
    void vorne(const QColor& farbe) override;
    void breite(int pixel) override;
    void linie(double x1, double y1, double x2, double y2) override;
    void kreis(double x, double y, double radius) override;
    void füllen(const QColor& farbe) override;
    void hohl() override;
    void polygon(std::initializer_list<QPointF> ecken) override;
    void kastenGefüllt(double x1, double y1, double x2, double y2, const QColor& farbe) override;
    void kastenRand(double x1, double y1, double x2, double y2, const QColor& farbe) override;
    void unterstreichen(bool an) override;
    double skalenBreite() const override;
    Applikation::mGrafikraum::FormelMaß setzen(double x, double y, const QString& text, bool zeichnen) override;
    double zuordnungsBeschriftungsHöhe(const QString& text) override;
    void zuordnungsBeginn(double x, double y) override;
    void rateLinkMarken(double cx, double cy, double m, const QString& LinkMaske) override;

private:
    Bildfläche& f_;
};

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
// The outline of the whole surface in the colour.
void UmrandungZeichnen(const QString& farbe, Bildfläche* f);
// The text centred on the surface in the colour, over a black shadow 0.02 right and down.
void SchattenTextZeichnen(const QString& text, double schriftGröße, const QString& farbe, Bildfläche* f);

} // namespace Quindel::mModell
