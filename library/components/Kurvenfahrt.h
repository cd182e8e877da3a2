#pragma once
// The learning component "Kurvenfahrt" (cornering): its children, its property table and the
// named steps its lets run.
#include "library/components/Kinderbausatz.h"
#include "library/components/Komponente.h"

#include <memory>

namespace Quindel {

class Kurvenfahrt : public Komponente {
public:
    explicit Kurvenfahrt(Kinderbausatz& bausatz);

    static const Komponententabelle& Tabelle();

    // The children by their names on the component's form.
    std::unique_ptr<iSimulation> Simulation;
    std::unique_ptr<iModell> Modell;
    std::unique_ptr<iDiagramm> Diagramm;
    std::unique_ptr<iSteuerung> Steuerung;
    std::unique_ptr<iPanel> Panel;
    std::unique_ptr<iLogo> Logo;
    std::unique_ptr<iAusgabe> Ausgabe;
    std::unique_ptr<iGrößenwahl> Größenwahl;
    std::unique_ptr<iHintergrund> Hintergrund;
    std::unique_ptr<iInformation> Info;
    std::unique_ptr<iFahrzeugWahl> FahrzeugwahlFenster;

protected:
    void schrittAusführen(const QString& schritt) override;

private:
    // The vehicle chooser's Auswahl handling ends by hiding the chooser.
    void FahrzeugwahlVerbergen();
};

} // namespace Quindel
