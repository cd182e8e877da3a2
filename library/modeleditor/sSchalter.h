#pragma once
// The component library's push button: clicks when the button goes down, repeats from the
// fifth tick, writes no value and shows its caption in a font of its own.
#include "elements/sSchalter.h"
#include "library/engine/mBerechnung.h"

namespace Quindel {

class sSchalter : public Applikation::sSchalter {
public:
    explicit sSchalter(QWidget* eltern = nullptr)
        : Applikation::sSchalter(Applikation::Edition::Bibliothek, eltern, &Quindel::mBerechnung::FarbeAusText)
    {
    }

    using Applikation::sSchalter::Schriftart;
    using Applikation::sSchalter::setSchriftart;
    using Applikation::sSchalter::Schriftgröße;
    using Applikation::sSchalter::setSchriftgröße;

private:
    // What only the workbench's switch offers.
    using Applikation::sSchalter::StandardBereich;
    using Applikation::sSchalter::Wert;
    using Applikation::sSchalter::MinimaleHöhe;
    using Applikation::sSchalter::BezugZuweisen;
    using Applikation::sSchalter::BezugAbfragen;
    using Applikation::sSchalter::SchriftenAktualisieren;
    using Applikation::sSchalter::AnzeigeAktualisieren;
    using Applikation::sSchalter::LeistenBestücken;
};

} // namespace Quindel
