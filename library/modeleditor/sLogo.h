#pragma once
// The library's logo element: a click on the picture or F12 raises Klick and nothing else; the
// learning components call Anpassung themselves. Of the element interface only
// FarbschemaAktualisieren.
#include "elements/LogoFlaeche.h"
#include "library/engine/mBerechnung.h"

namespace Quindel {

class sLogo : public Applikation::LogoFläche {
public:
    explicit sLogo(QWidget* eltern = nullptr)
        : LogoFläche(&Quindel::mBerechnung::FarbeAusText, eltern)
    {
    }

    void FarbschemaAktualisieren() { rahmenFärben(); }
};

} // namespace Quindel
