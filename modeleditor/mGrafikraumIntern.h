#pragma once
// What the symbol painters share with the connector painters of the model view.
#include <QString>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation::mGrafikraum {

// Fore colour black, then the label centred on X with its top at `unterkante`.
void SymbolBeschriften(Plattform::Zeichenfläche& z, double X, double unterkante, const QString& Text);
// The filled triangles of LinkMaske about (cx, cy), of height m; the up triangle first or the
// down triangle first.
void LinkMarkenZeichnen(Plattform::Zeichenfläche& z, double cx, double cy, double m,
                        const QString& LinkMaske, bool hochZuerst);

} // namespace Applikation::mGrafikraum
