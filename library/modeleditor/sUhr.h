#pragma once
// The component library's clock: the time is called Zeit; no binding and none of the element
// interface.
#include "elements/sUhr.h"

namespace Quindel {

class sUhr : public Applikation::sUhr {
public:
    explicit sUhr(QWidget* eltern = nullptr) : Applikation::sUhr(Applikation::Edition::Bibliothek, eltern) {}

    double Zeit() const { return Uhrzeit(); }
    void setZeit(double v) { setUhrzeit(v); }

private:
    // What only the workbench's clock offers.
    using Applikation::sUhr::Uhrzeit;
    using Applikation::sUhr::setUhrzeit;
    using Applikation::sUhr::StandardBereich;
    using Applikation::sUhr::BezugZuweisen;
    using Applikation::sUhr::BezugAbfragen;
    using Applikation::sUhr::ZeitschrittAusführen;
    using Applikation::sUhr::AnzeigeAktualisieren;
    using Applikation::sUhr::LeistenBestücken;
};

} // namespace Quindel
