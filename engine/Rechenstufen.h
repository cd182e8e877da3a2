#pragma once
// The stage copies that quantities and rates of change keep for the integration methods:
// stage 0 and the five intermediate stages of the longest method.
namespace Applikation::Rechenstufen {

constexpr int Anzahl = 6;

// A stage number brought into 0..5; a stage outside reads and writes the nearest end.
constexpr int begrenzt(int stufe)
{
    return stufe < 0 ? 0 : (stufe > Anzahl - 1 ? Anzahl - 1 : stufe);
}

} // namespace Applikation::Rechenstufen
