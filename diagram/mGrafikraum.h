#pragma once
// Drawing routines of the diagram: they all draw on the current drawing surface, which
// mBerechnung::ZeichenflächeSetzen chooses before a diagram or table graph is drawn or printed.

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation::mGrafikraum {

inline Plattform::Zeichenfläche* AktuelleZeichenfläche = nullptr;

} // namespace Applikation::mGrafikraum
