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

    // Its own children besides the frame's.
    std::unique_ptr<iSteuerung> Steuerung;
    std::unique_ptr<iFahrzeugWahl> FahrzeugwahlFenster;

    // The quantities the component reads and writes in its model, handed to the model element.
    static QString ListeErforderlicheGrößen();

    void Initialize() override;

    // The steps; each also runs alone when a let or a command calls it.
    void Startprozedur() override;
    void ModellLaden() override;
    void FarbschemaSetzen() override;
    void SzenarioLaden();
    void ObjektDateiSetzen() override;
    void FahrzeugSetzen();
    void SteuerungSetzen();
    void SchalterListeAufbauen() override;
    void SimulationZurücksetzen();
    void FahrzeugwahlZeigen();

    // The children's events.
    void JoystickButton(int Nummer);
    void Auswahl(const QString& Rückgabe);
    void Zeitschritt();

protected:
    void schrittAusführen(const QString& schritt) override;
    void zurücksetzen() override { SimulationZurücksetzen(); }
    void befehl(const QString& Beschriftung) override;
    void anordnen() override;
    void simulationsleistenGesetzt() override;

private:
    // The vehicle chooser's Auswahl handling ends by hiding the chooser.
    void FahrzeugwahlVerbergen();
};

} // namespace Quindel
