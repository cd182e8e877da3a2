#pragma once
// Background element: two nested frames in the scheme colours; Hintergrund1 covers the window
// behind every other element.
#include "elements/Element.h"
#include "engine/mBerechnung.h"
#include "elements/HintergrundFlaeche.h"

namespace Applikation {

class sHintergrund : public HintergrundFläche, public Element {
public:
    explicit sHintergrund(QWidget* eltern = nullptr)
        : HintergrundFläche(&mBerechnung::FarbeAusText, eltern)
    {
    }

    void FarbschemaAktualisieren() override { farbenAnwenden(); }
    QWidget* steuerelement() override { return this; }
};

} // namespace Applikation
