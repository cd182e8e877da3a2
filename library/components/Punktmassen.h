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

    // Its own children besides the frame's.
    std::unique_ptr<iObjektleiste> Objektleiste;

    // Position, time and extent: the quantities every point mass needs.
    static QString ListeErforderlicheGrößen();

    void Initialize() override;

    // The object bar shown by the panel (1) or hidden (0); not persisted.
    short ObjektleisteSichtbar() const { return ObjektleisteSichtbar_; }

    // The steps; each also runs alone when a let or a command calls it.
    void Startprozedur() override;
    void ModellLaden() override;
    void SzenarioLaden();
    void DatenDateiSetzen();
    void FarbschemaSetzen() override;
    void ObjektleisteVerbinden();
    void ObjektDateiSetzen() override;
    void SchalterListeAufbauen() override;
    // The public method: the run starts anew with the data file of now and no couplings.
    void Zurücksetzen();
    // Writes into each object's "Kollision" whether a collision has bound it (1) or not (0).
    void KollisionsGrößenSetzen();

    // The children's events.
    void Zeitschritt();
    void ModellÄnderung();

protected:
    void schrittAusführen(const QString& schritt) override;
    void zurücksetzen() override { Zurücksetzen(); }
    void befehl(const QString& Beschriftung) override;
    void anordnen() override;

private:
    short ObjektleisteSichtbar_ = 1;
};

} // namespace Quindel
