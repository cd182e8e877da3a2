#pragma once
// One row of a table, "input ; output", as both editions of the engine read it: the line is
// split at its first ";", each side is trimmed and read by the edition's own number reader. A
// side the reader refuses drops the row with the text "verursachte den Fehler `…´", which names
// the reader's fault ("Überlauf" for a number beyond the range of reals).
#include <QString>

#include <optional>

namespace Applikation {

struct Tabellenzeile {
    double Eingang = 0.0;
    double Wert = 0.0;
};

// The fault of a number too large for a real.
inline QString Überlauf()
{
    return QStringLiteral("Überlauf");
}

// zahl(text, fehler) gives the number of a side, or sets fehler to the fault's description.
// No row and an empty fehler for a comment, chapter or empty line and a line without ";".
template <class Zahl>
std::optional<Tabellenzeile> TabellenzeileLesen(const QString& zeile, Zahl zahl, QString& fehler)
{
    fehler.clear();
    if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('[')) || zeile.startsWith(QLatin1Char('\'')))
        return std::nullopt;
    const qsizetype trenner = zeile.indexOf(QLatin1Char(';'));
    if (trenner < 0)
        return std::nullopt;
    QString grund;
    Tabellenzeile z;
    z.Eingang = zahl(zeile.left(trenner).trimmed(), grund);
    if (grund.isEmpty())
        z.Wert = zahl(zeile.mid(trenner + 1).trimmed(), grund);
    if (!grund.isEmpty()) {
        fehler = QStringLiteral("verursachte den Fehler `") + grund + QStringLiteral("´");
        return std::nullopt;
    }
    return z;
}

} // namespace Applikation
