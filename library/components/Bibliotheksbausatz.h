#pragma once
// A component's children as the library's own controls, placed on the component's area.
#include "library/components/Kinderbausatz.h"

class QWidget;

namespace Quindel {

class Bibliotheksbausatz : public Kinderbausatz {
public:
    // The controls become children of `fläche`.
    explicit Bibliotheksbausatz(QWidget* fläche);

    std::unique_ptr<iSimulation> neueSimulation(const QString& name) override;
    std::unique_ptr<iModell> neuesModell(const QString& name) override;
    std::unique_ptr<iDiagramm> neuesDiagramm(const QString& name) override;
    std::unique_ptr<iSteuerung> neueSteuerung(const QString& name) override;
    std::unique_ptr<iPanel> neuesPanel(const QString& name) override;
    std::unique_ptr<iLogo> neuesLogo(const QString& name) override;
    std::unique_ptr<iAusgabe> neueAusgabe(const QString& name) override;
    std::unique_ptr<iGrößenwahl> neueGrößenwahl(const QString& name) override;
    std::unique_ptr<iHintergrund> neuerHintergrund(const QString& name) override;
    std::unique_ptr<iInformation> neueInformation(const QString& name) override;
    std::unique_ptr<iFahrzeugWahl> neueFahrzeugWahl(const QString& name) override;
    std::unique_ptr<iMomentFenster> neuesMomentFenster(const QString& name) override;
    std::unique_ptr<iEingabe> neueEingabe(const QString& name) override;
    std::unique_ptr<iKombiEingabe> neueKombiEingabe(const QString& name) override;
    std::unique_ptr<iObjektleiste> neueObjektleiste(const QString& name) override;
    std::unique_ptr<iRegler> neuerRegler(const QString& name) override;
    std::unique_ptr<iFlussdiagramm> neuesFlussdiagramm(const QString& name) override;

    // The folder where the components' folders lie: beside the library file in the build tree,
    // the installed data folder once installed.
    static QString bibliotheksordner();

private:
    QWidget* fläche_;
};

} // namespace Quindel
