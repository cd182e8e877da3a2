/*
 * Draws a multi-line info box. Every line is first typeset without drawing to find the widest one.
 * The box size follows from that width and the line count, and it is filled and outlined by modus.
 * Then each line is drawn centred on x, one pitch below the last.
 */
#include "library/modeleditor/mDiagramm.h"

#include "library/modeleditor/Bildflaeche.h"
#include "library/modeleditor/mModell.h"
#include "library/modeleditor/mZeichnen.h"

#include <QStringList>
#include <algorithm>

namespace Quindel::mDiagramm {

void InfoTextZeichnen(Bildfläche& f, double x, double y, const QString& text, int modus)
{
    if (text.isEmpty())
        return;
    // Every line feed ends a line; the one appended ends the last.
    QStringList zeilen = (text + QChar(10)).split(QChar(10));
    zeilen.removeLast();
    double wmax = 0.0;
    for (const QString& z : zeilen)
        wmax = std::max(wmax, mZeichnen::FormelSchreiben(f, 0.0, 0.0, z, false));
    // Half the widest line plus a 0.05 margin on each side.
    const double hw = wmax / 2 + 0.05;
    const double a = 1.1 * f.TextHeight(QStringLiteral("abc"));
    const double H = static_cast<double>(zeilen.size()) * a;
    f.setForeColor(mModell::Farbe(QStringLiteral("Schwarz")));
    double oben = y;
    // Any other modus draws no box and leaves the underline as it was; lines then start at y.
    if (modus == 1) {
        f.BoxGefüllt(x - hw, y, x + hw, y + H, mModell::Farbe(QStringLiteral("cc-anzeige2")));
        f.Box(x - hw, y, x + hw, y + H, mModell::Farbe(QStringLiteral("cc-rahmen1")));
        f.setFontUnderline(true);
    } else if (modus == 2) {
        f.BoxGefüllt(x - hw, y, x + hw, y - H, mModell::Farbe(QStringLiteral("cc-anzeige1")));
        f.Box(x - hw, y, x + hw, y - H, mModell::Farbe(QStringLiteral("cc-rahmen1")));
        f.setFontUnderline(false);
        // In modus 2 the box stands above y, so the text starts at its top edge.
        oben = y - H;
    }
    for (const QString& z : zeilen) {
        const double w = mZeichnen::FormelSchreiben(f, 0.0, 0.0, z, false);
        mZeichnen::FormelSchreiben(f, x - w / 2, oben, z, true);
        oben += a;
        // Turned off after the first line, so in modus 1 only that line is underlined.
        f.setFontUnderline(false);
    }
}

} // namespace Quindel::mDiagramm
