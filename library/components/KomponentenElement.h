#pragma once
// A component as the property pages see it: an element whose properties by name are the
// component's, read through its get and written through its let (a refusal passes to the page,
// which skips that property).
#include "elements/Element.h"
#include "library/components/Komponente.h"

#include <vector>

namespace Quindel {

class KomponentenElement : public Applikation::Element {
public:
    explicit KomponentenElement(Komponente& komponente);
    Komponente& komponente() const { return *k_; }

protected:
    std::span<const Applikation::Eigenschaft> eigeneEigenschaften() const override { return tabelle_; }

private:
    Komponente* k_;
    std::vector<Applikation::Eigenschaft> tabelle_;
};

} // namespace Quindel
