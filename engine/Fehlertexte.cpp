// The texts built from a model's error records.
#include "engine/Fehlertexte.h"

namespace Applikation::Fehlertexte {

// For n = 3 the separators are ", ", then und, then ". "; for n = 1 there is only ". ".
QString Trenner(std::size_t i, std::size_t n, const QString& und)
{
    if (i + 1 == n)
        return QStringLiteral(". ");
    if (i + 2 == n)
        return und;
    return QStringLiteral(", ");
}

QString Kopf(std::size_t anzahl)
{
    return (anzahl == 1 ? QStringLiteral("Im Modell wurde ") : QStringLiteral("Im Modell wurden "))
           + QString::number(anzahl) + QStringLiteral(" Fehler entdeckt: ");
}

std::optional<QString> Einleitung(short art)
{
    if (art == 1)
        return QStringLiteral("Diese Größe ");
    if (art == 2)
        return QStringLiteral("Diese Änderungsrate ");
    return std::nullopt;
}

QString Umbrechen(const QString& roh, Kommaumbruch regel)
{
    // Positions outside the text count as no digit, so a comma at either end is never taken as a
    // decimal comma.
    const auto ziffer = [&roh](qsizetype i) { return i >= 0 && i < roh.size() && roh[i].isDigit(); };
    QString text;
    text.reserve(roh.size() + 8);
    for (qsizetype i = 0; i < roh.size(); ++i) {
        text += roh[i];
        // A comma at the very end gets no line feed.
        if (roh[i] != QLatin1Char(',') || i + 1 >= roh.size())
            continue;
        const bool blank = roh[i + 1] == QLatin1Char(' ');
        // Under JedesKomma, "1,5" stays whole, "a,b" becomes "a,\nb", and "a, b" loses its blank
        // to the line feed.
        const bool umbruch = regel == Kommaumbruch::JedesKomma ? !(ziffer(i - 1) && ziffer(i + 1)) : blank;
        if (!umbruch)
            continue;
        text += QLatin1Char('\n');
        if (blank)
            ++i;
    }
    return text;
}

} // namespace Applikation::Fehlertexte
