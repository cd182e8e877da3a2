/*
 * Stores a copied coded form in front of the forms kept for its text, dropping the last one beyond
 * four, and empties the whole store before a new text would exceed 8192.
 */
#include "engine/Formelvorrat.h"

namespace Applikation {

void Formelvorrat::merken(const QString& text, const Formelcode& code, std::vector<Bezug> bezüge)
{
    // A text already stored never clears the store; only its own last form can be dropped.
    if (Einträge_.size() >= static_cast<std::size_t>(MaxTexte) && !Einträge_.contains(text))
        Einträge_.clear();
    auto& formen = Einträge_[text];
    if (formen.size() >= static_cast<std::size_t>(FormenJeText))
        formen.pop_back();
    auto eintrag = std::make_unique<Eintrag>();
    eintrag->Code.übernehmen(code);
    eintrag->Bezüge = std::move(bezüge);
    formen.insert(formen.begin(), std::move(eintrag));
}

void Formelvorrat::leeren()
{
    Einträge_.clear();
}

} // namespace Applikation
