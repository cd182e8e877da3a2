#pragma once
// The component library's output field: the mode chosen by number (0 powers of ten, 1 unit
// prefix, 2 off), a font of its own, at least 255 twips high, no binding, and of the refresh
// operations only FarbschemaAktualisieren.
#include "elements/sAusgabe.h"
#include "library/engine/mBerechnung.h"

namespace Quindel {

class sAusgabe : public Applikation::sAusgabe {
public:
    explicit sAusgabe(QWidget* eltern = nullptr)
        : Applikation::sAusgabe(Applikation::Edition::Bibliothek, eltern, &Quindel::mBerechnung::FarbeAusText)
    {
    }

    int WertAnpassung() const { return WertAnpassungNummer(); }
    void setWertAnpassung(int v) { setWertAnpassungNummer(v); }
    using Applikation::sAusgabe::Schriftart;
    using Applikation::sAusgabe::setSchriftart;
    using Applikation::sAusgabe::Schriftgröße;
    using Applikation::sAusgabe::setSchriftgröße;

private:
    // What only the workbench's output offers.
    using Applikation::sAusgabe::StandardBereich;
    using Applikation::sAusgabe::MinimaleBreite;
    using Applikation::sAusgabe::MinimaleHöhe;
    using Applikation::sAusgabe::BezugZuweisen;
    using Applikation::sAusgabe::BezugAbfragen;
    using Applikation::sAusgabe::SchriftenAktualisieren;
    using Applikation::sAusgabe::ZeitschrittAusführen;
    using Applikation::sAusgabe::AnzeigeAktualisieren;
    using Applikation::sAusgabe::LeistenBestücken;
};

} // namespace Quindel
