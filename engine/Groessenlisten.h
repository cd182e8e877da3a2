#pragma once
// The ";" lists of sub-models and quantities with which both editions fill their choosers:
// names sorted by character code (equal names in the order they come), and the lists that
// follow the order of the last list of names; and the answers by position. The editions differ
// only in whether the lists read from that order start with an empty entry.
#include "platform/Texte.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

namespace Applikation::Größenlisten {

inline QString verbunden(const QStringList& einträge)
{
    return einträge.join(QLatin1Char(';'));
}

// Sorted by character code; equal texts keep the order in which they come.
inline QStringList sortiert(QStringList texte)
{
    Plattform::sortiereBinär(texte);
    return texte;
}

// The sub-models but `außer`, sorted.
inline QString Modelle(const std::vector<QString>& teilModelle, const QString& außer)
{
    QStringList namen;
    for (const QString& t : teilModelle)
        if (t != außer)
            namen.append(t);
    return verbunden(sortiert(namen));
}

// The names of the quantities of sub-model `teilModell`, sorted.
template <typename Größen>
QString Namen(const Größen& größen, const QString& teilModell)
{
    QStringList namen;
    for (const auto& g : größen)
        if (g->TeilModellName == teilModell)
            namen.append(g->Name);
    return verbunden(sortiert(namen));
}

// The sorted names of the vectors (`vektoren` -1) and scalars (`skalare` -1) among the
// quantities; a flag counts only when it holds -1, and a quantity of unknown kind is never
// taken. `reihenfolge` becomes their numbers (from 1) in the order of the list.
template <typename Größen>
QString NamenNachArt(const Größen& größen, short vektoren, short skalare, std::vector<short>& reihenfolge)
{
    using Größe = std::remove_cvref_t<decltype(*größen.front())>;
    QStringList namen;
    std::vector<short> nummern;
    for (std::size_t i = 0; i < größen.size(); ++i) {
        const int v = größen[i]->Vektoriell;
        if ((v == Größe::Vektor && vektoren == -1) || (v == Größe::Skalar && skalare == -1)) {
            namen.append(größen[i]->Name);
            nummern.push_back(static_cast<short>(i + 1));
        }
    }
    const QList<int> ordnung = Plattform::sortierReihenfolge(namen);
    QStringList ergebnis;
    reihenfolge.clear();
    for (int k : ordnung) {
        ergebnis.append(namen.at(k));
        reihenfolge.push_back(nummern[static_cast<std::size_t>(k)]);
    }
    return verbunden(ergebnis);
}

// Whether a list that follows the order of the last list of names starts with an empty entry.
enum class Anfang { LeererEintrag, OhneLeerenEintrag };

// One entry per number of `reihenfolge`: `eintrag(nummer)`, or "Unbekannt" for a quantity that
// is gone since; the empty text for an empty order.
template <typename Eintrag>
QString NachReihenfolge(const std::vector<short>& reihenfolge, Anfang anfang, Eintrag eintrag)
{
    if (reihenfolge.empty())
        return QString();
    QStringList einträge;
    if (anfang == Anfang::LeererEintrag)
        einträge.append(QString());
    for (const int nr : reihenfolge) {
        const std::optional<QString> text = eintrag(nr);
        einträge.append(text ? *text : QStringLiteral("Unbekannt"));
    }
    return verbunden(einträge);
}

// A fresh ListeNamen of the engine, then one entry per name from the quantity found again by
// that name, so that names equal without regard to case all give the first such quantity.
template <typename Engine, typename Eintrag>
QString JeNamen(Engine& engine, short vektoren, short skalare, Eintrag eintrag)
{
    const QString namen = engine.ListeNamen(vektoren, skalare);
    if (namen.isEmpty())
        return QString();
    QStringList einträge;
    for (const QString& name : namen.split(QLatin1Char(';')))
        einträge.append(eintrag(engine.GrößenNummer(name)));
    return verbunden(einträge);
}

// Entry n (from 1) of a list; the empty value outside it.
template <typename T>
T Eintrag(const std::vector<T>& liste, int n)
{
    return n >= 1 && n <= static_cast<int>(liste.size()) ? liste[static_cast<std::size_t>(n - 1)] : T{};
}

// The evaluation position of an element counted from the end of the engine's `anzahl`
// positions; 0 for no element and for one without a position.
template <typename Element>
short PositionVomEnde(const Element* e, short anzahl)
{
    if (!e || e->Ablaufposition <= 0)
        return 0;
    return static_cast<short>(anzahl - e->Ablaufposition + 1);
}

} // namespace Applikation::Größenlisten
