#pragma once
// The component library's combined input: a font of its own handed to both inputs, no
// measuring members, and of the refresh operations only FarbschemaAktualisieren.
#include "elements/sKombiEingabe.h"
#include "library/engine/mBerechnung.h"

namespace Quindel {

class sKombiEingabe : public Applikation::sKombiEingabe {
public:
    explicit sKombiEingabe(QWidget* eltern = nullptr)
        : Applikation::sKombiEingabe(Applikation::Edition::Bibliothek, eltern, &Quindel::mBerechnung::FarbeAusText)
    {
    }

    using Applikation::sKombiEingabe::Schriftart;
    using Applikation::sKombiEingabe::setSchriftart;
    using Applikation::sKombiEingabe::Schriftgröße;
    using Applikation::sKombiEingabe::setSchriftgröße;

private:
    // What only the workbench's combined input offers.
    using Applikation::sKombiEingabe::StandardBereich;
    using Applikation::sKombiEingabe::MinimaleBreite;
    using Applikation::sKombiEingabe::MinimaleHöhe;
    using Applikation::sKombiEingabe::SchriftenAktualisieren;
    using Applikation::sKombiEingabe::BearbeitungAktualisieren;
    using Applikation::sKombiEingabe::ZeitschrittAusführen;
    using Applikation::sKombiEingabe::AnzeigeAktualisieren;
    using Applikation::sKombiEingabe::LeistenBestücken;
};

} // namespace Quindel
