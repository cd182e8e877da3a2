#pragma once
// Drawing helpers of the library's diagrams that the model view shares: the info box.
#include <QString>

namespace Quindel {
class Bildfläche;
}

namespace Quindel::mDiagramm {

// A box of the text's lines (split at line feeds, a final line feed adding an empty line), each
// typeset as a formula and centred on x, 0.05 wider than the widest line on each side and one
// pitch of 1.1 × the height of "abc" per line. Modus 1 hangs the box below (x, y), filled
// "cc-anzeige2", with its first line underlined; modus 2 stands it on (x, y), filled
// "cc-anzeige1". An empty text draws nothing. Leaves the fore colour black, underline off.
void InfoTextZeichnen(Bildfläche& f, double x, double y, const QString& text, int modus);

} // namespace Quindel::mDiagramm
