#pragma once
// The component library's steering element: PosX and PosY only, no bindings, and Variante
// (initially 0) choosing how PosY is computed in joystick mode: 1 from the y axis, 2 from two
// pedals on the y and z axes, any other value 0. Of the refresh operations only
// FarbschemaAktualisieren.
#include "elements/sSteuerung.h"
#include "library/engine/mBerechnung.h"

namespace Quindel {

class sSteuerung : public Applikation::sSteuerung {
public:
    explicit sSteuerung(QWidget* eltern = nullptr)
        : Applikation::sSteuerung(Applikation::Edition::Bibliothek, eltern, &Quindel::mBerechnung::FarbeAusText)
    {
    }

    using Applikation::sSteuerung::Variante;
    using Applikation::sSteuerung::setVariante;

private:
    // What only the workbench's steering element offers.
    using Applikation::sSteuerung::posZ;
    using Applikation::sSteuerung::StandardBereich;
    using Applikation::sSteuerung::BezugX;
    using Applikation::sSteuerung::BezugY;
    using Applikation::sSteuerung::BezugZ;
    using Applikation::sSteuerung::ZeitschrittAusführen;
    using Applikation::sSteuerung::LeistenBestücken;
};

} // namespace Quindel
