#include "platform/Beschriftung.h"

namespace Plattform {

namespace {

const QString Auslassung = QStringLiteral("…");

// The start of the text up to character n, not splitting a character from its accent or a
// surrogate pair, without blanks before the "…".
QString anfang(const QString& text, qsizetype n)
{
    while (n > 0 && n < text.size() && (text[n].isLowSurrogate() || text[n].isMark()))
        --n;
    QString a = text.left(n);
    while (!a.isEmpty() && a.back().isSpace())
        a.chop(1);
    return a + Auslassung;
}

} // namespace

EingepassteBeschriftung beschriftungEinpassen(const QString& text, double links, double breite,
                                              const std::function<double(const QString&)>& textBreite,
                                              double innenrand)
{
    const double ganz = textBreite(text);
    if (ganz <= breite)
        return {text, links + (breite - ganz) / 2, ganz, false};
    links += innenrand;
    breite -= 2 * innenrand;
    // The longest start that fits with its "…"; the widths of the starts grow with their length.
    qsizetype passt = 0;
    qsizetype unten = 1, oben = text.size() - 1;
    while (unten <= oben) {
        const qsizetype mitte = unten + (oben - unten) / 2;
        if (textBreite(anfang(text, mitte)) <= breite) {
            passt = mitte;
            unten = mitte + 1;
        } else {
            oben = mitte - 1;
        }
    }
    EingepassteBeschriftung e;
    e.text = anfang(text, passt);
    e.links = links;
    e.breite = textBreite(e.text);
    e.gekürzt = true;
    return e;
}

} // namespace Plattform
