#pragma once
// Coded forms of formulas already compiled, by formula text, with the quantities each one
// found by name. The coded form of a formula depends on its text and, beyond it, only on the
// quantities its names resolve to and on whether those are vectors; so a formula met again
// (the same model read once more, or the same formula in another model) whose names resolve
// to the same quantities of the same kinds gets the stored form instead of being compiled.
// Only forms compiled without any report are stored: a formula that reports is compiled every
// time, so that every report is made as often as before.
#include "engine/Formelcode.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Applikation {

class Formelvorrat {
public:
    // One name of a formula as the compiler resolved it: the texts it looked up (by name and by
    // symbol), the component suffix code, the quantity number found and the kind column written.
    struct Bezug {
        QString Name;
        QString Zeichen;
        int Suffix = 0;
        int Nummer = 0;
        int Art = 0;
    };
    struct Eintrag {
        Formelcode Code;
        std::vector<Bezug> Bezüge;
    };

    // A stored form of text whose names all still resolve as recorded (gilt(bezug) true for
    // every one); nullptr when there is none. Two such forms are the same form, so which one
    // is found does not matter: the one found moves to the front, where the next search for
    // this text begins (the passes over one model mostly number its quantities alike).
    template <class Gilt>
    const Eintrag* finden(const QString& text, Gilt&& gilt)
    {
        const auto stelle = Einträge_.find(text);
        if (stelle == Einträge_.end())
            return nullptr;
        auto& formen = stelle->second;
        for (auto e = formen.begin(); e != formen.end(); ++e) {
            bool gültig = true;
            for (const Bezug& b : (*e)->Bezüge)
                if (!gilt(b)) {
                    gültig = false;
                    break;
                }
            if (gültig) {
                std::rotate(formen.begin(), e, e + 1);
                return formen.front().get();
            }
        }
        return nullptr;
    }

    // Stores the form of text with the names it resolved, in front. A text keeps a few forms (a
    // model read in two orders numbers its quantities twice), the last one found or stored
    // going first when there are too many; a full store starts again empty.
    void merken(const QString& text, const Formelcode& code, std::vector<Bezug> bezüge);
    void leeren();
    std::size_t anzahlTexte() const { return Einträge_.size(); }

    static constexpr int FormenJeText = 4;
    static constexpr int MaxTexte = 8192;

private:
    std::unordered_map<QString, std::vector<std::unique_ptr<Eintrag>>> Einträge_;
};

} // namespace Applikation
