#pragma once
// The component library's arrow: the direction as a number (0 right, 1 left, 2 up, 3 down),
// the shape as a truth value (true fixed), the background "cc-anzeige2" by default, a font of
// its own for the label, no binding, and of the refresh operations only FarbschemaAktualisieren.
#include "elements/sPfeil.h"
#include "library/engine/mBerechnung.h"

namespace Quindel {

class sPfeil : public Applikation::sPfeil {
public:
    explicit sPfeil(QWidget* eltern = nullptr)
        : Applikation::sPfeil(Applikation::Edition::Bibliothek, eltern, &Quindel::mBerechnung::FarbeAusText)
    {
    }

    int Ausrichtung() const { return AusrichtungNummer(); }
    void setAusrichtung(int v) { setAusrichtungNummer(v); }
    bool Breitenanpassung() const { return BreitenanpassungWahr(); }
    void setBreitenanpassung(bool v) { setBreitenanpassungWahr(v); }
    using Applikation::sPfeil::Schriftart;
    using Applikation::sPfeil::setSchriftart;
    using Applikation::sPfeil::Schriftgröße;
    using Applikation::sPfeil::setSchriftgröße;

private:
    // What only the workbench's arrow offers.
    using Applikation::sPfeil::StandardBereich;
    using Applikation::sPfeil::BezugZuweisen;
    using Applikation::sPfeil::BezugAbfragen;
    using Applikation::sPfeil::SchriftenAktualisieren;
    using Applikation::sPfeil::ZeitschrittAusführen;
    using Applikation::sPfeil::AnzeigeAktualisieren;
    using Applikation::sPfeil::LeistenBestücken;
};

} // namespace Quindel
