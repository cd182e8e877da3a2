#pragma once
// Element numbers by (sub-model, text), so that resolving names while a model is read costs
// one look-up per name instead of a scan of all elements. Each entry keeps every matching
// number in list order: the callers keep their rules ("the last match", "every matching
// parameter in list order").
#include <QHash>
#include <QString>
#include <utility>
#include <vector>

namespace Applikation {

class Namensindex {
public:
    using Schlüssel = std::pair<QString, QString>;

    void leeren() { Einträge_.clear(); }

    // Numbers must come in ascending order; a number given twice for one key is kept once.
    void hinzufügen(const QString& modell, const QString& text, int nummer)
    {
        std::vector<int>& liste = Einträge_[Schlüssel(modell, text)];
        if (liste.empty() || liste.back() != nummer)
            liste.push_back(nummer);
    }

    // All numbers of the key in list order; nullptr when none.
    const std::vector<int>* alle(const QString& modell, const QString& text) const
    {
        const auto it = Einträge_.constFind(Schlüssel(modell, text));
        return it == Einträge_.cend() ? nullptr : &it.value();
    }

    // The last number of the key; 0 when none.
    int letzte(const QString& modell, const QString& text) const
    {
        const std::vector<int>* liste = alle(modell, text);
        return liste ? liste->back() : 0;
    }

private:
    QHash<Schlüssel, std::vector<int>> Einträge_;
};

} // namespace Applikation
