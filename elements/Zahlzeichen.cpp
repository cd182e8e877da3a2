/*
 * Decides each typed character for a number field: a digit unless a "-" follows the caret, a "-"
 * as the rule allows, a decimal sign turned into "," while the text has none, and nothing else.
 */
#include "elements/Zahlzeichen.h"

namespace Applikation::Zahlzeichen {

namespace {

constexpr QChar Komma = u',';
constexpr QChar Punkt = u'.';

} // namespace

QChar annehmen(QChar getippt, const QString& text, int marke, bool allesMarkiert, Minus regel)
{
    const QChar folgend = marke >= 0 && marke < text.size() ? text[marke] : QChar();
    if (getippt >= u'0' && getippt <= u'9')
        return folgend != u'-' ? getippt : QChar();
    if (getippt == u'-') {
        const bool amAnfang = marke == 1 && folgend != u'-';
        const bool erlaubt = regel == Minus::AmAnfangOderÜberAllem ? amAnfang || allesMarkiert : amAnfang && !allesMarkiert;
        return erlaubt ? getippt : QChar();
    }
    if (getippt == Komma || getippt == Punkt)
        return text.contains(Komma) || text.contains(Punkt) ? QChar() : Komma;
    return {};
}

} // namespace Applikation::Zahlzeichen
