#pragma once
// The component library's text field: the margin is called Rand, the font is its own (size held
// as text, bold marks one or three points larger), a carriage return also ends a line, a new
// field is light yellow, and none of the refresh operations answers.
#include "elements/sTextfeld.h"
#include "library/engine/mBerechnung.h"

namespace Quindel {

class sTextfeld : public Applikation::sTextfeld {
public:
    explicit sTextfeld(QWidget* eltern = nullptr)
        : Applikation::sTextfeld(Applikation::Edition::Bibliothek, eltern, &Quindel::mBerechnung::FarbeAusText)
    {
    }

    QString Rand() const { return Seitenrand(); }
    void setRand(const QString& v) { setSeitenrand(v); }
    using Applikation::sTextfeld::Schriftart;
    using Applikation::sTextfeld::setSchriftart;
    using Applikation::sTextfeld::Schriftgröße;
    using Applikation::sTextfeld::setSchriftgröße;

private:
    // What only the workbench's text field offers.
    using Applikation::sTextfeld::StandardBereich;
    using Applikation::sTextfeld::Seitenrand;
    using Applikation::sTextfeld::setSeitenrand;
    using Applikation::sTextfeld::FarbschemaAktualisieren;
    using Applikation::sTextfeld::SchriftenAktualisieren;
    using Applikation::sTextfeld::AnzeigeAktualisieren;
    using Applikation::sTextfeld::BearbeitungAktualisieren;
    using Applikation::sTextfeld::ZeitschrittAusführen;
    using Applikation::sTextfeld::LeistenBestücken;
};

} // namespace Quindel
