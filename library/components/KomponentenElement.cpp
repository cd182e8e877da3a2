/*
 * Exposes every non-bag-only row of a component as an element property that forwards get and let
 * by name. A refusal therefore arrives as the component's `Verweigerung`.
 */
#include "library/components/KomponentenElement.h"

namespace Quindel {

// `k_` is not owned, so the component must outlive this element.
KomponentenElement::KomponentenElement(Komponente& komponente) : k_(&komponente)
{
    for (const Eigenschaft& e : komponente.tabelle().eigenschaften) {
        if (e.nurBeutel)
            continue;
        const QString n = e.name;
        tabelle_.push_back({n,
                            [n](const Element& el) { return static_cast<const KomponentenElement&>(el).k_->eigenschaft(n); },
                            [n](Element& el, const QVariant& v) {
                                static_cast<KomponentenElement&>(el).k_->setEigenschaft(n, v);
                            }});
    }
}

} // namespace Quindel
