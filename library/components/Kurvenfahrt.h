#pragma once
// The learning component "Kurvenfahrt" (cornering): its children, its property table and the
// named steps its lets run.
#include "library/components/Kinderbausatz.h"
#include "library/components/Rahmenkomponente.h"

#include <memory>

namespace Quindel {

class Kurvenfahrt : public Rahmenkomponente {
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
    std::unique_ptr<iMomentFenster> MomentFenster;

    // The quantities the component reads and writes in its model, handed to the model element.
    static QString ListeErforderlicheGrößen();

    void Initialize() override;

    // The steps; each also runs alone when a let or a command calls it.
    void Startprozedur();
    void ModellLaden();
    void FarbschemaSetzen();
    void SzenarioLaden();
    void ObjektDateiSetzen();
    void DiagrammDateiSetzen();
    void FahrzeugSetzen();
    void VektorDateiSetzen();
    void SteuerungSetzen();
    void SchalterListeAufbauen();
    void SimulationZurücksetzen();
    void FahrzeugwahlZeigen();

    // The children's events.
    void PanelKlick(const QString& Beschriftung);
    void JoystickButton(int Nummer);
    void Auswahl(const QString& Rückgabe);
    void Zeitschritt();

protected:
    void schrittAusführen(const QString& schritt) override;
    void anordnen() override;
    void logoAnpassen() override { Logo->Anpassung(); }
    void simulationsleistenGesetzt() override;

private:
    void verbinden();
    // The vehicle chooser's Auswahl handling ends by hiding the chooser.
    void FahrzeugwahlVerbergen();
};

} // namespace Quindel
