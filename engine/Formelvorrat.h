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

    // The first stored form of text whose names all still resolve as recorded (gilt(bezug)
    // true for every one); nullptr when there is none.
    template <class Gilt>
    const Eintrag* finden(const QString& text, Gilt&& gilt) const
    {
        const auto stelle = Einträge_.find(text);
        if (stelle == Einträge_.end())
            return nullptr;
        for (const auto& e : stelle->second) {
            bool gültig = true;
            for (const Bezug& b : e->Bezüge)
                if (!gilt(b)) {
                    gültig = false;
                    break;
                }
            if (gültig)
                return e.get();
        }
        return nullptr;
    }

    // Stores the form of text with the names it resolved. A text keeps a few forms (a model read
    // in two orders numbers its quantities twice); a full store starts again empty.
    void merken(const QString& text, const Formelcode& code, std::vector<Bezug> bezüge);
    void leeren();
    std::size_t anzahlTexte() const { return Einträge_.size(); }

    static constexpr int FormenJeText = 4;
    static constexpr int MaxTexte = 8192;

private:
    std::unordered_map<QString, std::vector<std::unique_ptr<Eintrag>>> Einträge_;
};

} // namespace Applikation
