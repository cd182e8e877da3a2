#pragma once
// What the symbol painters share with the connector painters of the model view.
#include "modeleditor/mGrafikraumModellansicht.h"

#include <QString>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation::mGrafikraum {

// The workbench's surface of the shared painters: a Zeichenfläche with the workbench's colour
// scheme and typesetter.
class Werkbankgrund final : public Malgrund {
public:
    explicit Werkbankgrund(Plattform::Zeichenfläche& z) : z_(z) {}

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
    FormelMaß setzen(double x, double y, const QString& text, bool zeichnen) override;
    double zuordnungsBeschriftungsHöhe(const QString& text) override;
    void zuordnungsBeginn(double x, double y) override;
    void rateLinkMarken(double cx, double cy, double m, const QString& LinkMaske) override;

private:
    Plattform::Zeichenfläche& z_;
};

// Fore colour black, then the label centred on X with its top at `unterkante`.
void SymbolBeschriften(Plattform::Zeichenfläche& z, double X, double unterkante, const QString& Text);
// The filled triangles of LinkMaske about (cx, cy), of height m; the up triangle first or the
// down triangle first.
void LinkMarkenZeichnen(Plattform::Zeichenfläche& z, double cx, double cy, double m,
                        const QString& LinkMaske, bool hochZuerst);

} // namespace Applikation::mGrafikraum
