#pragma once
// Element numbers by (sub-model, text), so that resolving names while a model is read costs
// one look-up per name instead of a scan of all elements. Each entry keeps every matching
// number in list order: the callers keep their rules ("the last match", "every matching
// parameter in list order").
#include <QHash>
#include <QString>
#include <vector>

namespace Applikation {

class Namensindex {
public:
    void leeren()
    {
        Modelle_.clear();
        letztes_ = nullptr;
    }

    // Numbers must come in ascending order; a number given twice for one key is kept once.
    void hinzufügen(const QString& modell, const QString& text, int nummer)
    {
        // Models come in long runs of the same name: the last one is kept at hand.
        if (!letztes_ || letzterName_ != modell) {
            letztes_ = &Modelle_[modell];
            letzterName_ = modell;
        }
        std::vector<int>& liste = (*letztes_)[text];
        if (liste.empty() || liste.back() != nummer)
            liste.push_back(nummer);
    }

    // All numbers of the key in list order; nullptr when none.
    const std::vector<int>* alle(const QString& modell, const QString& text) const
    {
        const auto m = Modelle_.constFind(modell);
        if (m == Modelle_.cend())
            return nullptr;
        const auto it = m->constFind(text);
        return it == m->cend() ? nullptr : &it.value();
    }

    // The last number of the key; 0 when none.
    int letzte(const QString& modell, const QString& text) const
    {
        const std::vector<int>* liste = alle(modell, text);
        return liste ? liste->back() : 0;
    }

private:
    using Namen = QHash<QString, std::vector<int>>;
    QHash<QString, Namen> Modelle_;
    Namen* letztes_ = nullptr;
    QString letzterName_;
};

} // namespace Applikation
