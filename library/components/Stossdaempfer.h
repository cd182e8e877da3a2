#pragma once
// The learning component "Stoßdämpfer" (shock absorber): a sprung wheel rides over periodic
// road bumps that three number inputs tune; the component writes each bump into the model as
// the road height under the wheel.
#include "library/components/Kinderbausatz.h"
#include "library/components/Rahmenkomponente.h"

#include <memory>

namespace Quindel {

class Stoßdämpfer : public Rahmenkomponente {
public:
    explicit Stoßdämpfer(Kinderbausatz& bausatz);

    static const Komponententabelle& Tabelle();

    // The children by their names on the component's form, in the order they are made.
    std::unique_ptr<iSimulation> Simulation;
    std::unique_ptr<iModell> Modell;
    std::unique_ptr<iDiagramm> Diagramm;
    std::unique_ptr<iPanel> Panel;
    std::unique_ptr<iLogo> Logo;
    std::unique_ptr<iAusgabe> Ausgabe;
    std::unique_ptr<iGrößenwahl> Größenwahl;
    std::unique_ptr<iEingabe> EingabeIntervall;
    std::unique_ptr<iEingabe> EingabeDauer;
    std::unique_ptr<iEingabe> EingabeAmplitude;
    // Made after the others, so that they stand above them.
    std::unique_ptr<iHintergrund> Hintergrund;
    std::unique_ptr<iInformation> Info;
    std::unique_ptr<iMomentFenster> MomentFenster;

    // The quantities handed to the model element at creation: the whole list, then the two the
    // component reads and writes, which stay required.
    static QString ListeErforderlicheGrößen();
    static QString ListeGeschriebeneGrößen();

    void Initialize() override;

    // The steps; each also runs alone when a let or a command calls it.
    void Startprozedur();
    void ModellLaden();
    void SzeneAufbauen();
    void FarbschemaSetzen();
    void ObjektDateiSetzen();
    void DiagrammDateiSetzen();
    void EingabenEinrichten();
    void VektorDateiSetzen();
    void EingabeWerteSetzen();
    void EingabeWerteÜbernehmen();
    void SimulationZurücksetzen();
    // One time step at model time t: the road height under the wheel.
    void StörungAnwenden(double t);

    // The children's events.
    void PanelKlick(const QString& Beschriftung);
    void Zeitschritt(double wZeitPunkt);
    // Unlike the frame's handling, also without objects.
    void DiagrammrelevanteÄnderung(short AnzahlObjekte, short AktOb) override;

    // The bump state and the rest height, for hosts and tests.
    bool StörungAktiv() const { return StörungAktiv_; }
    double StörungsBeginn() const { return StörungsBeginn_; }
    double RuheHöhe() const { return RuheHöhe_; }

protected:
    void schrittAusführen(const QString& schritt) override;
    void anordnen() override;
    void logoAnpassen() override { Logo->Anpassung(); }

private:
    void verbinden();
    void RuheHöheLesen();

    // The stored values read at every step, found once: a step does no name look-up.
    struct Schrittwerte {
        const QVariant* intervall;
        const QVariant* dauer;
        const QVariant* amplitude;
    };
    Schrittwerte schrittwerte() const;
    const Schrittwerte w_ = schrittwerte();
    bool StörungAktiv_ = false;
    double StörungsBeginn_ = 0;
    double RuheHöhe_ = 0;
};

} // namespace Quindel
