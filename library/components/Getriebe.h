#pragma once
// The learning component "Getriebe" (gearbox): a vehicle on a straight road past a row of
// houses, driven by a throttle and brake lever, a clutch lever and a column of gear buttons,
// with the engine's torque characteristic and its operating point, a flow diagram of speed and
// torque through the gearbox and a warning when the engine speed leaves its range.
#include "library/components/Kinderbausatz.h"
#include "library/components/Rahmenkomponente.h"

#include <memory>

namespace Quindel {

class Getriebe : public Rahmenkomponente {
public:
    explicit Getriebe(Kinderbausatz& bausatz);

    static const Komponententabelle& Tabelle();

    // Its own children besides the frame's.
    std::unique_ptr<iFahrzeugWahl> FahrzeugwahlFenster;
    // Throttle (upper half) and brake (lower half).
    std::unique_ptr<iRegler> Steuerung;
    std::unique_ptr<iRegler> Kupplung;
    // One button per gear, the highest first.
    std::unique_ptr<iPanel> PanelGänge;
    // Torque over engine speed.
    std::unique_ptr<iDiagramm> KurvenDiagramm;
    // Speed and torque into and out of the gearbox.
    std::unique_ptr<iFlussdiagramm> Flussdiagramm;

    static QString ListeErforderlicheGrößen();

    void Initialize() override;

    // The start and its steps; each step also runs alone when a let or a command calls it.
    void Startprozedur() override;
    void ModellLaden() override;
    void FarbschemaSetzen() override;
    void FahrzeugSetzen();
    void VektorDateiSetzen() override;
    void SchalterListeAufbauen() override;
    void SimulationZurücksetzen();
    void FahrzeugwahlZeigen();

    // The drive: scene, object position, flow diagram, characteristic and gears.
    void SzeneAufbauen();
    void ObjektDateiSetzen() override;
    void FlussdiagrammEinrichten();
    void FlussWerteZuweisen();
    void KurvenDiagrammEinrichten();
    void MotorkennlinieZeichnen();
    void KennlinienGrenzenSetzen();
    void BetriebspunktMarkieren();
    void GangListeFüllen();

    // The children's events.
    void GangKlick(const QString& Beschriftung);
    void Auswahl(const QString& Rückgabe);
    void Zeitschritt();
    void DiagrammrelevanteÄnderung(short AnzahlObjekte, short AktOb) override;

    double KennlinieMaxDrehzahl() const { return KennlinieMaxDrehzahl_; }
    double KennlinieMaxDrehmoment() const { return KennlinieMaxDrehmoment_; }
    double Startposition() const { return Startposition_; }
    double Endposition() const { return Endposition_; }

protected:
    void schrittAusführen(const QString& schritt) override;
    void zurücksetzen() override { SimulationZurücksetzen(); }
    void befehl(const QString& Beschriftung) override;
    void anordnen() override;
    void größeAngepasst() override { MotorkennlinieZeichnen(); }

private:
    double KennlinieMaxDrehzahl_ = 0;
    double KennlinieMaxDrehmoment_ = 0;
    double Startposition_ = 0;
    double Endposition_ = 0;
};

} // namespace Quindel
