#pragma once
// A component's children as the library's own controls, placed on the component's area: the
// traffic view, the model element, the diagram, the output field, the panel, the logo, the
// background, the steering element, the information panel and the vehicle chooser. The quantity
// chooser, which the library does not have yet, is a recording stand-in.
#include "library/components/AufzeichnendeKinder.h"
#include "library/components/Kinderbausatz.h"

class QWidget;

namespace Quindel {

class Bibliotheksbausatz : public Kinderbausatz {
public:
    // The controls become children of `fläche`; the stand-ins log to `protokoll`.
    explicit Bibliotheksbausatz(QWidget* fläche, std::shared_ptr<QStringList> protokoll = std::make_shared<QStringList>());

    std::unique_ptr<iSimulation> neueSimulation(const QString& name) override;
    std::unique_ptr<iModell> neuesModell(const QString& name) override;
    std::unique_ptr<iDiagramm> neuesDiagramm(const QString& name) override;
    std::unique_ptr<iSteuerung> neueSteuerung(const QString& name) override;
    std::unique_ptr<iPanel> neuesPanel(const QString& name) override;
    std::unique_ptr<iLogo> neuesLogo(const QString& name) override;
    std::unique_ptr<iAusgabe> neueAusgabe(const QString& name) override;
    std::unique_ptr<iGrößenwahl> neueGrößenwahl(const QString& name) override { return ersatz_.neueGrößenwahl(name); }
    std::unique_ptr<iHintergrund> neuerHintergrund(const QString& name) override;
    std::unique_ptr<iInformation> neueInformation(const QString& name) override;
    std::unique_ptr<iFahrzeugWahl> neueFahrzeugWahl(const QString& name) override;
    std::unique_ptr<iMomentFenster> neuesMomentFenster(const QString& name) override;
    std::unique_ptr<iRegler> neuerRegler(const QString& name) override;
    std::unique_ptr<iFlussdiagramm> neuesFlussdiagramm(const QString& name) override;

private:
    QWidget* fläche_;
    AufzeichnenderBausatz ersatz_;
};

} // namespace Quindel
