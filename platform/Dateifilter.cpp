/*
 * Walks the "|"-split parts two at a time: each even part is a text, and the odd part after it
 * holds that text's ";"-separated patterns. Every pair becomes one "text (patterns)" entry.
 */
#include "platform/Dateifilter.h"

#include <QRegularExpression>
#include <QStringList>

namespace Plattform {

QString dateiFilter(const QString& filter)
{
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    const QStringList teile = filter.split(QLatin1Char('|'));
    QStringList ergebnis;
    // "Modelle|*.mod;*.txt" gives the parts {"Modelle", "*.mod;*.txt"} and the result "Modelle
    // (*.mod *.txt)". A last text with no pattern part after it gets "(*)".
    for (qsizetype i = 0; i < teile.size(); i += 2) {
        QString text = teile[i].trimmed();
        QStringList muster;
        if (i + 1 < teile.size())
            for (const QString& m : teile[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
                if (!m.trimmed().isEmpty())
                    muster.append(m.trimmed());
        // The text often shows its patterns already; they are given once, as the dialog reads them.
        if (text.endsWith(QLatin1Char(')'))) {
            const qsizetype klammer = text.lastIndexOf(QLatin1Char('('));
            // The parenthesised part is always cut from the text. It supplies the patterns only
            // when the pair gave none. So "Aufzeichnungen (*.rec)|*.rec" becomes "Aufzeichnungen
            // (*.rec)", not "Aufzeichnungen (*.rec) (*.rec)".
            if (klammer >= 0) {
                if (muster.isEmpty())
                    muster = text.mid(klammer + 1, text.size() - klammer - 2)
                                 .split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
                text = text.left(klammer).trimmed();
            }
        }
        if (muster.isEmpty())
            muster.append(QStringLiteral("*"));
        ergebnis.append(text + QStringLiteral(" (") + muster.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return ergebnis.join(QStringLiteral(";;"));
}

} // namespace Plattform
