/*
 * Typesets a short formula on a Bildfläche one character at a time and returns the width it
 * covered. Marker characters switch the size, height and italic. istOperator names the characters
 * that fall back to upright text at normal size. The surface's font size and italic are put back
 * before the return.
 */
#include "library/modeleditor/mZeichnen.h"

#include "library/modeleditor/Bildflaeche.h"

#include <algorithm>

namespace Quindel::mZeichnen {

namespace {

bool istOperator(QChar c)
{
    switch (c.unicode()) {
    case u'=': case u'<': case u'>': case u'+': case u'-': case u'*': case u'/': case u':':
    case u'(': case u')': case u'{': case u'}': case u'[': case u']': case u'X':
        return true;
    default:
        return false;
    }
}

} // namespace

double FormelSchreiben(Bildfläche& fläche, double x, double y, const QString& text, bool schreiben)
{
    const double H = fläche.TextHeight(text);
    const double F = fläche.FontSize();
    // A surface at its smallest size keeps that size for raised and lowered parts.
    const double klein = std::max(F - 1.0, 1.0);
    double px = x;
    double py = y;
    double s = F;
    // One single-character string is reused for every written character.
    QString zeichen(1, QChar());
    for (const QChar c : text) {
        if (c == u'^') {
            s = klein;
            // With a text height of 20, the raised line starts 3 units above y.
            py = y - 0.15 * H;
            fläche.setFontItalic(false);
            continue;
        }
        if (c == u'.') {
            s = F;
            py = y;
            fläche.setFontItalic(true);
            continue;
        }
        if (c == u'\'') {
            s = klein;
            py = y + 0.3 * H;
            fläche.setFontItalic(false);
            continue;
        }
        // A blank only moves the pen; the size, height and italic stay as they were.
        if (c == u' ') {
            px += 0.5 * fläche.TextWidth(QStringLiteral(" "));
            continue;
        }
        zeichen[0] = c;
        if (istOperator(c)) {
            s = F;
            py = y;
            if (c == u'*')
                zeichen[0] = QChar(0x00B7);
            else if (c == u'X')
                zeichen[0] = QChar(0x00D7);
            fläche.setFontItalic(false);
        }
        fläche.CurrentX = px;
        fläche.CurrentY = py;
        fläche.setFontSize(s);
        if (schreiben)
            fläche.Print(zeichen);
        px += fläche.TextWidth(zeichen);
    }
    fläche.setFontSize(F);
    fläche.setFontItalic(false);
    // Starting at x 10 and ending at 42 gives 32, whether or not anything was printed.
    return px - x;
}

} // namespace Quindel::mZeichnen
