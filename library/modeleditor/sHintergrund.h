#pragma once
// The library's background element: the same drawing; of the element interface only
// FarbschemaAktualisieren.
#include "elements/HintergrundFlaeche.h"
#include "library/engine/mBerechnung.h"

namespace Quindel {

class sHintergrund : public Applikation::HintergrundFläche {
public:
    explicit sHintergrund(QWidget* eltern = nullptr)
        : HintergrundFläche(&Quindel::mBerechnung::FarbeAusText, eltern)
    {
    }

    void FarbschemaAktualisieren() { farbenAnwenden(); }
};

} // namespace Quindel
