#pragma once
// The library's background element: the same drawing; of the element interface only
// FarbschemaAktualisieren.
#include "elements/HintergrundFlaeche.h"

namespace Quindel {

class sHintergrund : public Applikation::HintergrundFläche {
public:
    explicit sHintergrund(QWidget* eltern = nullptr)
        : HintergrundFläche(eltern)
    {
    }

    void FarbschemaAktualisieren() { farbenAnwenden(); }
};

} // namespace Quindel
