#pragma once
// The learning component "Anhalteweg" (stopping distance): two vehicles on two roads, one
// above the other, brake after a cue; two diagrams compare their stopping distances. Its
// children, its property table, the start and set-up steps (Anhalteweg.cpp), the road scenes
// and diagrams (AnhaltewegSzene.cpp), the layout by counts (AnhaltewegAnordnen.cpp); the
// commands, the events and the reaction key (AnhaltewegBefehle.cpp), the run sequencer
// (AnhaltewegLauf.cpp).
#include "library/components/AnhaltewegLauf.h"
#include "library/components/Kinderbausatz.h"
#include "library/components/Komponente.h"
#include "platform/Taktgeber.h"

#include <functional>
#include <memory>

namespace Quindel {

class Anhalteweg : public Komponente {
public:
    // Without a timer the reaction key is polled by a timer of the platform.
    explicit Anhalteweg(Kinderbausatz& bausatz, std::unique_ptr<Plattform::Taktgeber> tastenTimer = nullptr);
    ~Anhalteweg() override;

    static const Komponententabelle& Tabelle();

    // The children by their names on the component's form.
    std::unique_ptr<iSimulation> Simulation1; // upper road, first vehicle
    std::unique_ptr<iSimulation> Simulation2; // lower road, second vehicle
    std::unique_ptr<iDiagramm> Diagramm1;
    std::unique_ptr<iDiagramm> Diagramm2;
    std::unique_ptr<iModell> Modell;
    std::unique_ptr<iEingabe> EingabeTempo1;
    std::unique_ptr<iEingabe> EingabeTempo2;
    std::unique_ptr<iEingabe> EingabeBremsverzögerung1;
    std::unique_ptr<iEingabe> EingabeBremsverzögerung2;
    std::unique_ptr<iKombiEingabe> EingabeZeit1;
    std::unique_ptr<iKombiEingabe> EingabeZeit2;
    std::unique_ptr<iPanel> Panel;
    std::unique_ptr<iLogo> Logo;
    std::unique_ptr<iHintergrund> Hintergrund;
    std::unique_ptr<iInformation> Info;
    std::unique_ptr<iFahrzeugWahl> FahrzeugwahlFenster;
    std::unique_ptr<iMomentFenster> MomentFenster;
    std::unique_ptr<iObjektleiste> Objektleiste; // kept hidden
    std::unique_ptr<Plattform::Taktgeber> TastenTimer;

    // The quantities the component reads and writes in its model, handed to the model element.
    static QString ListeErforderlicheGrößen();

    void Initialize() override;
    void Resize() override;

    // The set-up steps; each also runs alone when a let or a command calls it.
    void Startprozedur() override;
    void ModellLaden() override;
    void FarbschemaSetzen() override;
    void EingabenEinrichten();
    void VorgabeAnwenden();
    void ObjektDateiSetzen() override;
    void SchalterListeAufbauen();
    void SzeneAufbauen();
    void DiagrammeEinrichten();
    void EingabenÜbernehmen();
    void EingabenAnzeigen();
    void BremsverzögerungSetzen();
    void FahrzeugSetzen();
    void VektorDateiSetzen() override;

    // The commands and the run (AnhaltewegLauf.cpp).
    void LaufVorbereiten();
    void LaufStarten();
    void LaufSchritt();
    void PanelKlick(const QString& Beschriftung);
    void InfoAnzeigen();
    void FahrzeugwahlZeigen();

    // The run sequencer (AnhaltewegLauf.cpp).
    void BremsungObenEinleiten();
    void BremsungUntenEinleiten();
    void ReaktionswegPrüfen();
    void PunktObenSetzen(int Art);
    void PunktUntenSetzen(int Art);
    double XWertOben() const;
    double YWertOben() const;
    double XWertUnten() const;
    double YWertUnten() const;
    double XWertMauer() const;
    double YWertStartUnten() const;
    AnhaltewegLauf::Durchgang MauerDurchgangBerechnen() const;
    // The lower vehicle hit the wall (the lower scene's KollisionGegenstand).
    void Aufprall(double& Geschwindigkeit);
    // One tick of TastenTimer: the space bar starts, brakes, continues and prepares runs.
    void TastenTimerTick();
    // The clock of the busy pauses in monotonic seconds; tests hand in their own.
    std::function<double()> Uhr;

    // Component variables of the run (none is persisted).
    double StartZeit = 0;               // upper "Zeit" at the start
    double SignalPosition = 0;          // upper "Position" at the cue; the lower road's cue point
    double SignalZeitOben = 0, SignalZeitUnten = 0;
    double ReaktionszeitOben = 0, ReaktionszeitUnten = 0;
    double StoppPosition = 0;           // where the upper vehicle stopped
    double StoppZeitUnten = 0;          // lower "Zeit" at its stop or impact
    double TempoUnten = 0;              // speed of the current lower run
    double Aufprallgeschwindigkeit = 0;
    double VorigeGeschwindigkeit = 0, VorigeZeit = 0; // upper values at the previous step's end
    short MauerSchritt = 0;             // step 0 to 9 of the wall's drop
    short AufprallErfolgt = 0;          // 1 once the lower vehicle hit the wall in this run

    // Component variables of the set-up (none is persisted).
    QString LaufSchalter;            // the run command heading the panel list, with its ";"
    bool WiederholenMöglich = false; // the panel offers "Wiederholen"
    double TempoFaktor = 0;          // SI factor of the model's "Geschwindigkeit"
    double SzenenMaßstab = 0;        // scale of both scenes
    short DiagrammArt = 0;           // 0 speed/distance, 1 speed/time, 2 energy/distance, 3 energy/time
    short LaufZustand = -1;          // state of the run; -1 ready to start
    QString ElementSchalterListe;    // the elements' panel entries, built by the layout
    double TempoSchritt = 0;         // speed step of the lower road's series
    bool KameraVersetzt = false;     // the run moved the upper view on
    short WiederholungAktiv = 0;     // 1 in the automatic repetition
    QString FähnchenFarbe;           // first colour of the flag markers
    double MauerPosition = 0;        // x of the wall

protected:
    void schrittAusführen(const QString& schritt) override;
    void anordnen() override;
    QVariant methode(const QString& name, const QVariantList& argumente) override;
    void logoAnpassen() override { Logo->Anpassung(); }

private:
    // Connects the children's events to the commands and the run (AnhaltewegBefehle.cpp).
    void laufVerbinden();
    // A changed input: read while ready, otherwise the run ends.
    void EingabeÄnderung();
    // A busy wait until more than that many seconds have passed; no event is handled meanwhile.
    void Pause(double sekunden);
    // Sets a flag marker at the vehicle of the scene, when flags are shown.
    void FähnchenSetzen(iSimulation& s);
};

} // namespace Quindel
