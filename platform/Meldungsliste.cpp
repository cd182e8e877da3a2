/*
 * Cuts a message list to its first lines and appends one German line that counts the rest.
 */
#include "platform/Meldungsliste.h"

namespace Plattform {

QStringList meldungenBegrenzen(const QStringList& meldungen, int höchstens)
{
    QStringList zeilen = meldungen.mid(0, höchstens);
    // Example: with höchstens 20, 25 messages give 20 lines plus "(5 weitere Meldungen)", and 21
    // give "(1 weitere Meldung)".
    const auto rest = meldungen.size() - zeilen.size();
    if (rest > 0)
        zeilen.append(QStringLiteral("(") + QString::number(rest) + QStringLiteral(" weitere Meldung")
                      + (rest == 1 ? QString() : QStringLiteral("en")) + QLatin1Char(')'));
    return zeilen;
}

} // namespace Plattform
