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

    // Its own children besides the frame's.
    std::unique_ptr<iEingabe> EingabeIntervall;
    std::unique_ptr<iEingabe> EingabeDauer;
    std::unique_ptr<iEingabe> EingabeAmplitude;

    // The quantities handed to the model element at creation: the whole list, then the two the
    // component reads and writes, which stay required.
    static QString ListeErforderlicheGrößen();
    static QString ListeGeschriebeneGrößen();

    void Initialize() override;

    // The steps; each also runs alone when a let or a command calls it.
    void Startprozedur() override;
    void ModellLaden() override;
    void SzeneAufbauen();
    void FarbschemaSetzen() override;
    void ObjektDateiSetzen() override;
    void DiagrammDateiSetzen() override;
    void EingabenEinrichten();
    void VektorDateiSetzen() override;
    void EingabeWerteSetzen();
    void EingabeWerteÜbernehmen();
    void SchalterListeAufbauen() override;
    void SimulationZurücksetzen();
    // One time step at model time t: the road height under the wheel.
    void StörungAnwenden(double t);

    // The children's events.
    void Zeitschritt(double wZeitPunkt);
    // Unlike the frame's handling, also without objects.
    void DiagrammrelevanteÄnderung(short AnzahlObjekte, short AktOb) override;

    // The bump state and the rest height, for hosts and tests.
    bool StörungAktiv() const { return StörungAktiv_; }
    double StörungsBeginn() const { return StörungsBeginn_; }
    double RuheHöhe() const { return RuheHöhe_; }

protected:
    void schrittAusführen(const QString& schritt) override;
    void zurücksetzen() override { SimulationZurücksetzen(); }
    void anordnen() override;

private:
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
