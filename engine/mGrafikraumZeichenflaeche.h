#pragma once
// The drawing surface the diagram routines of diagram/mGrafikraum.h draw on. It sits in the
// engine because the engine's ZeichenflächeSetzen chooses it.
namespace Plattform {
class Zeichenfläche;
}

namespace Applikation::mGrafikraum {

inline Plattform::Zeichenfläche* AktuelleZeichenfläche = nullptr;

} // namespace Applikation::mGrafikraum
