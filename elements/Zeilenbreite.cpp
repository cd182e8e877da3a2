/*
 * Finds how many characters of a text fit a width by measuring prefixes through the caller's
 * function. From a guess it steps outward in doubling steps until a fit and a misfit bracket the
 * answer, then bisects. umbruch moves the end back to after the last blank and keeps the length as
 * the next call's guess.
 */
#include "elements/Zeilenbreite.h"

#include <algorithm>

namespace Applikation::Zeilenbreite {

qsizetype passendeLänge(QStringView text, double breite, qsizetype schätzung, const Maß& maß)
{
    const qsizetype länge = text.size();
    if (länge == 0)
        return 0;
    auto passt = [&](qsizetype n) { return maß(text.first(n)) <= breite; };
    // `unten` fits (0: nothing measured fits yet), `oben` does not (länge + 1: not known).
    qsizetype unten = 0, oben = länge + 1;
    const qsizetype start = std::clamp<qsizetype>(schätzung, 1, länge);
    if (passt(start)) {
        unten = start;
        // Away from the start in growing steps: what is measured stays within twice what fits.
        for (qsizetype schritt = std::max<qsizetype>(1, start / 8); unten < länge; schritt *= 2) {
            const qsizetype n = std::min(länge, unten + schritt);
            if (!passt(n)) {
                oben = n;
                break;
            }
            unten = n;
        }
        if (unten == länge)
            return länge;
    } else {
        oben = start;
        for (qsizetype schritt = std::max<qsizetype>(1, start / 8); oben > 1; schritt *= 2) {
            const qsizetype n = std::max<qsizetype>(1, oben - schritt);
            if (passt(n)) {
                unten = n;
                break;
            }
            oben = n;
        }
    }
    while (oben - unten > 1) {
        const qsizetype n = unten + (oben - unten) / 2;
        if (passt(n))
            unten = n;
        else
            oben = n;
    }
    // At least one character even when none fits, so a wrapping loop always advances; a surrogate
    // pair is never split.
    qsizetype n = std::max<qsizetype>(unten, 1);
    if (n < länge && text[n - 1].isHighSurrogate() && text[n].isLowSurrogate())
        n = n > 1 ? n - 1 : n + 1;
    return n;
}

qsizetype umbruch(QStringView text, double breite, qsizetype& schätzung, const Maß& maß)
{
    const qsizetype n = passendeLänge(text, breite, schätzung, maß);
    if (n == text.size())
        return n;
    schätzung = n;
    // Stops above index 0: a text whose only blank is its first character breaks at n.
    for (qsizetype i = n - 1; i > 0; --i)
        if (text[i] == u' ' || text[i] == u'\t')
            return i + 1;
    return n;
}

} // namespace Applikation::Zeilenbreite
