#pragma once
// The component library's flow diagram: a font of its own, one fill colour per arrow set with
// FarbenZuweisen, values only through WerteZuweisen, no bindings or public variables, and of
// the refresh operations only FarbschemaAktualisieren.
#include "elements/sFlussdiagramm.h"
#include "library/engine/mBerechnung.h"

namespace Quindel {

class sFlussdiagramm : public Applikation::sFlussdiagramm {
public:
    explicit sFlussdiagramm(QWidget* eltern = nullptr)
        : Applikation::sFlussdiagramm(Applikation::Edition::Bibliothek, eltern, &Quindel::mBerechnung::FarbeAusText)
    {
    }

    using Applikation::sFlussdiagramm::Schriftart;
    using Applikation::sFlussdiagramm::setSchriftart;
    using Applikation::sFlussdiagramm::Schriftgröße;
    using Applikation::sFlussdiagramm::setSchriftgröße;
    using Applikation::sFlussdiagramm::FarbenZuweisen;

private:
    // What only the workbench's flow diagram offers.
    using Applikation::sFlussdiagramm::StandardBereich;
    using Applikation::sFlussdiagramm::WandlerTitel;
    using Applikation::sFlussdiagramm::Nachkommastellen;
    using Applikation::sFlussdiagramm::PfeilFarbe1;
    using Applikation::sFlussdiagramm::PfeilFarbe2;
    using Applikation::sFlussdiagramm::BezugEingang1;
    using Applikation::sFlussdiagramm::BezugEingang2;
    using Applikation::sFlussdiagramm::BezugAusgang1;
    using Applikation::sFlussdiagramm::BezugAusgang2;
    using Applikation::sFlussdiagramm::SchriftenAktualisieren;
    using Applikation::sFlussdiagramm::ZeitschrittAusführen;
    using Applikation::sFlussdiagramm::AnzeigeAktualisieren;
    using Applikation::sFlussdiagramm::LeistenBestücken;
    using Applikation::sFlussdiagramm::BearbeitungAktualisieren;
};

} // namespace Quindel
