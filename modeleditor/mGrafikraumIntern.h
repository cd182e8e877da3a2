#pragma once
// The workbench's surface of the model view's shared painters, and what the symbol painters
// share with the connector painters.
#include "modeleditor/Bildflaeche.h"
#include "modeleditor/mGrafikraumModellansicht.h"

#include <QString>

namespace Applikation::mGrafikraum {

// The workbench's surface of the shared painters: a Zeichenfläche with the workbench's colour
// scheme and typesetter.
class Werkbankgrund final : public Malgrund {
public:
    explicit Werkbankgrund(Plattform::Zeichenfläche& z) : z_(z) {}

    QColor farbe(const QString& farbText) const override { return Bildfläche::farbe(farbText); }
    void vorne(const QColor& farbe) override { Bildfläche::vorne(z_, farbe); }
    void breite(int pixel) override { Bildfläche::breite(z_, pixel); }
    void linie(double x1, double y1, double x2, double y2) override { Bildfläche::linie(z_, x1, y1, x2, y2); }
    void kreis(double x, double y, double radius) override { Bildfläche::kreis(z_, x, y, radius); }
    void füllen(const QColor& farbe) override { Bildfläche::füllen(z_, farbe); }
    void hohl() override { Bildfläche::hohl(z_); }
    void polygon(std::initializer_list<QPointF> ecken) override { Bildfläche::polygon(z_, ecken); }
    void kastenGefüllt(double x1, double y1, double x2, double y2, const QColor& farbe) override
    {
        Bildfläche::kastenGefüllt(z_, x1, y1, x2, y2, farbe);
    }
    void kastenRand(double x1, double y1, double x2, double y2, const QColor& farbe) override
    {
        Bildfläche::kastenRand(z_, x1, y1, x2, y2, farbe);
    }
    void unterstreichen(bool an) override { Bildfläche::setUnterstrichen(z_, an); }
    double skalenBreite() const override { return z_.skalenBreite(); }
    FormelMaß setzen(double x, double y, const QString& text, bool zeichnen) override
    {
        return FormelSchreiben(z_, x, y, text, zeichnen ? -1 : 0);
    }
    double zuordnungsBeschriftungsHöhe(const QString&) override { return FormelZeilenHöhe(z_, 2, 0); }
    void zuordnungsBeginn(double x, double y) override { Bildfläche::punkt(z_, x, y); }
    void rateLinkMarken(double cx, double cy, double m, const QString& LinkMaske) override
    {
        LinkMarkenZeichnen(*this, cx, cy, m, LinkMaske, false);
    }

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
