#pragma once
// The component library's quantity chooser: the workbench's chooser with a font of its own
// (Schriftart, Schriftgröße, handed to both inputs at every layout), without the measuring and
// Tab members, and without the smallest height of the workbench's layout.
#include "elements/sGroessenwahl.h"
#include "library/modeleditor/sEingabe.h"

namespace Quindel {

class sGrößenwahl : public Applikation::sGrößenwahl {
public:
    explicit sGrößenwahl(QWidget* eltern = nullptr)
        : Applikation::sGrößenwahl(eltern, [](QWidget* e) { return new Quindel::sEingabe(e); }, false)
    {
        Anordnen();
    }

    QString Schriftart() const { return SchriftArt; }
    void setSchriftart(const QString& v)
    {
        SchriftArt = v;
        Anordnen();
        EigenschaftGeändert(QStringLiteral("SchriftArt"));
    }
    short Schriftgröße() const { return SchriftGröße; }
    void setSchriftgröße(short v)
    {
        SchriftGröße = v;
        Anordnen();
        EigenschaftGeändert(QStringLiteral("SchriftGröße"));
    }

    Quindel::sEingabe& GrößenEingabe() { return static_cast<Quindel::sEingabe&>(Applikation::sGrößenwahl::GrößenEingabe()); }
    Quindel::sEingabe& TeilEingabe() { return static_cast<Quindel::sEingabe&>(Applikation::sGrößenwahl::TeilEingabe()); }

protected:
    void SchriftÜbergeben() override
    {
        for (Quindel::sEingabe* e : {&GrößenEingabe(), &TeilEingabe()}) {
            e->setSchriftart(SchriftArt);
            e->setSchriftgröße(QString::number(SchriftGröße));
        }
    }

private:
    // What only the workbench's chooser offers.
    using Applikation::sGrößenwahl::Bezugsobjekt;
    using Applikation::sGrößenwahl::MinimaleBreite;
    using Applikation::sGrößenwahl::MinimaleHöhe;
    using Applikation::sGrößenwahl::TabZieleSetzen;
    using Applikation::sGrößenwahl::Bearbeiten;
    using Applikation::sGrößenwahl::SchriftenAktualisieren;
    using Applikation::sGrößenwahl::AnzeigeAktualisieren;
    using Applikation::sGrößenwahl::LeistenBestücken;
};

} // namespace Quindel
