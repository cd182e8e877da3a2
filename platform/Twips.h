#pragma once
// Window geometry is kept in twips; the screen works in pixels at 96 dpi.
#include <cmath>

namespace Plattform {

inline constexpr int TwipsProPixel = 15;

inline constexpr int twipsAusPixel(int pixel) { return pixel * TwipsProPixel; }
inline int pixelAusTwips(double twips) { return static_cast<int>(std::lround(twips / TwipsProPixel)); }
inline constexpr double pixelAusTwipsGenau(double twips) { return twips / TwipsProPixel; }

} // namespace Plattform
