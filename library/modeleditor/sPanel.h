#pragma once
// The component library's panel: its own font (the marked button one size larger and bold);
// a click only raises Klick.
#include "elements/sPanel.h"
#include "library/engine/mBerechnung.h"

namespace Quindel {

class sPanel : public Applikation::sPanel {
public:
    explicit sPanel(QWidget* eltern = nullptr)
        : Applikation::sPanel(Applikation::Edition::Bibliothek, eltern, &Quindel::mBerechnung::FarbeAusText)
    {
    }

    using Applikation::sPanel::Schriftart;
    using Applikation::sPanel::setSchriftart;
    using Applikation::sPanel::Schriftgröße;
    using Applikation::sPanel::setSchriftgröße;

private:
    using Applikation::sPanel::StandardBereich;
};

} // namespace Quindel
