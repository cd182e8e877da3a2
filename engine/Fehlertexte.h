#pragma once
// The texts built from a model's error records, the same in both editions: the summary of all
// records, and the texts recorded for one element under its name. The editions keep their own
// records and hand them over with the member that holds the message.
#include <QHash>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace Applikation::Fehlertexte {

// Where the texts of one element break into lines. The editions differ only in this.
enum class Kommaumbruch {
    // After every comma but a decimal comma between two digits; a blank after the comma gives
    // way to the line feed, any other character stays.
    JedesKomma,
    // Only after a comma followed by a blank, whose place the line feed takes.
    NurVorBlank,
};

// The separator after text i of n: ", " between, `und` before the last, ". " after it.
QString Trenner(std::size_t i, std::size_t n, const QString& und);

// The head of the summary: "Im Modell wurde(n) n Fehler entdeckt: ".
QString Kopf(std::size_t anzahl);

// The joined texts of one element with its lead-in, broken into lines by `regel`.
QString Umbrechen(const QString& roh, Kommaumbruch regel);

// The lead-in of an element's texts: a quantity (art 1) or a rate (art 2); none for any other.
std::optional<QString> Einleitung(short art);

// All records grouped by name and kind word, in the order of each group's first record:
// "Art>Name<" followed by the group's messages. Empty when nothing is recorded.
template <typename Eintrag>
QString Gesamt(const std::vector<Eintrag>& liste, QString Eintrag::*meldung)
{
    const std::size_t n = liste.size();
    if (n == 0)
        return QString();
    QString t = Kopf(n);
    QHash<QString, std::size_t> gruppeVon;
    std::vector<std::vector<std::size_t>> gruppen;
    for (std::size_t i = 0; i < n; ++i) {
        const QString schlüssel = liste[i].Name + QChar(0) + liste[i].Art;
        const auto stelle = gruppeVon.constFind(schlüssel);
        if (stelle == gruppeVon.cend()) {
            gruppeVon.insert(schlüssel, gruppen.size());
            gruppen.push_back({i});
        } else {
            gruppen[*stelle].push_back(i);
        }
    }
    for (const auto& g : gruppen) {
        const Eintrag& erster = liste[g.front()];
        t += erster.Art + QLatin1Char('>') + erster.Name + QLatin1Char('<');
        for (std::size_t i = 0; i < g.size(); ++i)
            t += liste[g[i]].*meldung + Trenner(i, g.size(), QStringLiteral(" und "));
    }
    return t;
}

// The messages recorded under `name` for a quantity (art 1) or rate (art 2), after their
// lead-in; the empty text when there are none, nothing for any other art.
template <typename Eintrag>
std::optional<QString> Einzeln(const std::vector<Eintrag>& liste, QString Eintrag::*meldung, short art,
                               const QString& name, Kommaumbruch regel)
{
    std::optional<QString> roh = Einleitung(art);
    if (!roh)
        return std::nullopt;
    std::vector<const QString*> meldungen;
    for (const Eintrag& e : liste)
        if (e.Name == name)
            meldungen.push_back(&(e.*meldung));
    if (meldungen.empty())
        return QString();
    for (std::size_t m = 0; m < meldungen.size(); ++m)
        *roh += *meldungen[m] + Trenner(m, meldungen.size(), QStringLiteral("\nund "));
    return Umbrechen(*roh, regel);
}

} // namespace Applikation::Fehlertexte
