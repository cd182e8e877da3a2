#pragma once
// The component library's button bar: its own font, handed to its switches, which click on
// press; no standard-area role.
#include "elements/sLeiste.h"
#include "library/engine/mBerechnung.h"

namespace Quindel {

class sLeiste : public Applikation::sLeiste {
public:
    explicit sLeiste(QWidget* eltern = nullptr)
        : Applikation::sLeiste(Applikation::Edition::Bibliothek, eltern, &Quindel::mBerechnung::FarbeAusText)
    {
    }

    using Applikation::sLeiste::Schriftart;
    using Applikation::sLeiste::setSchriftart;
    using Applikation::sLeiste::Schriftgröße;
    using Applikation::sLeiste::setSchriftgröße;

private:
    using Applikation::sLeiste::StandardBereich;
};

} // namespace Quindel
