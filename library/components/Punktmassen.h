#pragma once
// The learning component "Punktmassen" (point masses): any number of scene objects, each with its
// own model, data set, drawing and colour, edited with the object bar; every step tells each
// object's model through its quantity "Kollision" whether a collision has bound it.
#include "library/components/Kinderbausatz.h"
#include "library/components/Rahmenkomponente.h"

#include <memory>

namespace Quindel {

class Punktmassen : public Rahmenkomponente {
public:
    explicit Punktmassen(Kinderbausatz& bausatz);

    static const Komponententabelle& Tabelle();

    // The children by their names on the component's form.
    std::unique_ptr<iSimulation> Simulation;
    std::unique_ptr<iModell> Modell;
    std::unique_ptr<iDiagramm> Diagramm;
    std::unique_ptr<iPanel> Panel;
    std::unique_ptr<iLogo> Logo;
    std::unique_ptr<iAusgabe> Ausgabe;
    std::unique_ptr<iGrößenwahl> Größenwahl;
    std::unique_ptr<iHintergrund> Hintergrund;
    std::unique_ptr<iInformation> Info;
    std::unique_ptr<iObjektleiste> Objektleiste;
    std::unique_ptr<iMomentFenster> MomentFenster;

    // Position, time and extent: the quantities every point mass needs.
    static QString ListeErforderlicheGrößen();

    void Initialize() override;

    // The object bar shown by the panel (1) or hidden (0); not persisted.
    short ObjektleisteSichtbar() const { return ObjektleisteSichtbar_; }

    // The steps; each also runs alone when a let or a command calls it.
    void Startprozedur();
    void ModellLaden();
    void SzenarioLaden();
    void DatenDateiSetzen();
    void FarbschemaSetzen();
    void ObjektleisteVerbinden();
    void ObjektDateiSetzen();
    void DiagrammDateiSetzen();
    void VektorDateiSetzen();
    void SchalterListeAufbauen();
    // The public method: the run starts anew with the data file of now and no couplings.
    void Zurücksetzen();
    // Writes into each object's "Kollision" whether a collision has bound it (1) or not (0).
    void KollisionsGrößenSetzen();

    // The children's events.
    void PanelKlick(const QString& Beschriftung);
    void Zeitschritt();
    void ModellÄnderung();

protected:
    void schrittAusführen(const QString& schritt) override;
    void anordnen() override;
    void logoAnpassen() override { Logo->Anpassung(); }

private:
    void verbinden();

    short ObjektleisteSichtbar_ = 1;
};

} // namespace Quindel
