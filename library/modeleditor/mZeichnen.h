#pragma once
// The component library's two-dimensional drawing module: for now its formula typesetter.
#include <QString>

namespace Quindel {
class Bildfläche;
}

namespace Quindel::mZeichnen {

// Writes a short formula character by character with its first character's top left corner at
// (x, y), in the surface's units and fore colour, and returns the width used. Markup: "^"
// raises what follows by 0.15 of the text's height, one point smaller; "'" lowers it by 0.3,
// one point smaller; "." switches to italic at normal size and height; a blank advances half a
// blank's width; = < > + - * / : ( ) { } [ ] and X are written upright at normal size ("*" as
// a middle dot, "X" as a multiplication sign). Markers and blanks are not written. With
// schreiben false the call only measures. Afterwards the font size is as at entry and italic
// off. The smaller size never goes below 1 point.
double FormelSchreiben(Bildfläche& fläche, double x, double y, const QString& text, bool schreiben);

} // namespace Quindel::mZeichnen
