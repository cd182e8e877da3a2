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
        Nummern& n = (*letztes_)[text];
        if (n.Letzte == nummer)
            return;
        if (n.Letzte != 0) {
            if (n.Weitere.empty())
                n.Weitere.push_back(n.Letzte);
            n.Weitere.push_back(nummer);
        }
        n.Letzte = nummer;
    }

    // All numbers of the key in list order; empty when none.
    std::vector<int> alle(const QString& modell, const QString& text) const
    {
        const Nummern* n = finden(modell, text);
        if (!n || n->Letzte == 0)
            return {};
        return n->Weitere.empty() ? std::vector<int>{n->Letzte} : n->Weitere;
    }

    // The last number of the key; 0 when none.
    int letzte(const QString& modell, const QString& text) const
    {
        const Nummern* n = finden(modell, text);
        return n ? n->Letzte : 0;
    }

    // Most keys have one number, which needs no list of its own; from the second number on,
    // Weitere holds them all.
    struct Nummern {
        int Letzte = 0;
        std::vector<int> Weitere;
    };
    using Namen = QHash<QString, Nummern>;

    // The texts of one model, for many look-ups in it; nullptr when it has none. Valid until
    // the index changes.
    const Namen* modell(const QString& modell) const
    {
        const auto m = Modelle_.constFind(modell);
        return m == Modelle_.cend() ? nullptr : &m.value();
    }
    // The last number of text among namen (from modell()); 0 when none.
    static int letzte(const Namen* namen, const QString& text)
    {
        if (!namen)
            return 0;
        const auto it = namen->constFind(text);
        return it == namen->cend() ? 0 : it->Letzte;
    }

private:
    const Nummern* finden(const QString& modell, const QString& text) const
    {
        const auto m = Modelle_.constFind(modell);
        if (m == Modelle_.cend())
            return nullptr;
        const auto it = m->constFind(text);
        return it == m->cend() ? nullptr : &it.value();
    }
    QHash<QString, Namen> Modelle_;
    Namen* letztes_ = nullptr;
    QString letzterName_;
};

} // namespace Applikation
