#pragma once
// Where a component gets its children from: the library's controls in a real host, recording
// fakes in tests and wherever a control is not there yet. Each call makes one child of that
// name; the component owns it.
#include "library/components/Kinder.h"

#include <memory>

namespace Quindel {

class Kinderbausatz {
public:
    virtual ~Kinderbausatz() = default;
    virtual std::unique_ptr<iSimulation> neueSimulation(const QString& name) = 0;
    virtual std::unique_ptr<iModell> neuesModell(const QString& name) = 0;
    virtual std::unique_ptr<iDiagramm> neuesDiagramm(const QString& name) = 0;
    virtual std::unique_ptr<iSteuerung> neueSteuerung(const QString& name) = 0;
    virtual std::unique_ptr<iPanel> neuesPanel(const QString& name) = 0;
    virtual std::unique_ptr<iLogo> neuesLogo(const QString& name) = 0;
    virtual std::unique_ptr<iAusgabe> neueAusgabe(const QString& name) = 0;
    virtual std::unique_ptr<iGrößenwahl> neueGrößenwahl(const QString& name) = 0;
    virtual std::unique_ptr<iHintergrund> neuerHintergrund(const QString& name) = 0;
    virtual std::unique_ptr<iInformation> neueInformation(const QString& name) = 0;
    virtual std::unique_ptr<iFahrzeugWahl> neueFahrzeugWahl(const QString& name) = 0;
    virtual std::unique_ptr<iMomentFenster> neuesMomentFenster(const QString& name) = 0;
    virtual std::unique_ptr<iEingabe> neueEingabe(const QString& name) = 0;
    virtual std::unique_ptr<iKombiEingabe> neueKombiEingabe(const QString& name) = 0;
    virtual std::unique_ptr<iObjektleiste> neueObjektleiste(const QString& name) = 0;
    virtual std::unique_ptr<iRegler> neuerRegler(const QString& name) = 0;
    virtual std::unique_ptr<iFlussdiagramm> neuesFlussdiagramm(const QString& name) = 0;
};

} // namespace Quindel
