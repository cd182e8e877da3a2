#pragma once
// The component library's input field: its own font, a Tab order number whose jump the host
// follows (TabSprung), a field at least 150 twips high, and no value passed on.
#include "elements/sEingabe.h"
#include "library/engine/mBerechnung.h"

namespace Quindel {

class sEingabe : public Applikation::sEingabe {
public:
    explicit sEingabe(QWidget* eltern = nullptr)
        : Applikation::sEingabe(Applikation::Edition::Bibliothek, eltern, &Quindel::mBerechnung::FarbeAusText)
    {
    }

    using Applikation::sEingabe::Schriftart;
    using Applikation::sEingabe::setSchriftart;
    using Applikation::sEingabe::Schriftgröße;
    using Applikation::sEingabe::setSchriftgröße;
    using Applikation::sEingabe::TabReihenfolge;
    using Applikation::sEingabe::setTabReihenfolge;

private:
    // What only the workbench's input offers.
    using Applikation::sEingabe::StandardBereich;
    using Applikation::sEingabe::Aufgerufen;
    using Applikation::sEingabe::TabZieleSetzen;
    using Applikation::sEingabe::TabZielVor;
    using Applikation::sEingabe::TabZielZurück;
    using Applikation::sEingabe::MinimaleBreite;
    using Applikation::sEingabe::MinimaleHöhe;
    using Applikation::sEingabe::BezugZuweisen;
    using Applikation::sEingabe::BezugAbfragen;
    using Applikation::sEingabe::SchriftenAktualisieren;
    using Applikation::sEingabe::ZeitschrittAusführen;
    using Applikation::sEingabe::AnzeigeAktualisieren;
    using Applikation::sEingabe::LeistenBestücken;
};

} // namespace Quindel
