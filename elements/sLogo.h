#pragma once
// Logo element: the product logo in a frame. A click on the picture or the key F12 raises
// Klick; a click on the standard logo (StandardBereich 1) first opens the about box.
#include "elements/Element.h"
#include "engine/mBerechnung.h"
#include "elements/LogoFlaeche.h"

#include <functional>

namespace Applikation {

class sLogo : public LogoFläche, public Element {
public:
    explicit sLogo(QWidget* eltern = nullptr)
        : LogoFläche(&mBerechnung::FarbeAusText, eltern)
    {
    }

    // Refreshes and shows the about box; set by the about box's owner (nothing until then).
    static inline std::function<void()> ÜberFensterZeigen;

    void FarbschemaAktualisieren() override { rahmenFärben(); }
    QWidget* steuerelement() override { return this; }

protected:
    void bildGeklickt() override
    {
        if (StandardBereich == 1 && ÜberFensterZeigen)
            ÜberFensterZeigen();
        Klick();
    }
};

} // namespace Applikation
