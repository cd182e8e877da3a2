#pragma once
// The component library's object bar: one line with which the user picks a scene object of the
// simulation control by number and sets the chapters of the model, data-set and drawing files
// that the object uses, and its colour; a button writes the simulation's object file. The
// simulation control and the model element are reached by member name only; while either is
// not set the bar changes nothing. Nothing is kept in the host's property bag.
#include "elements/Element.h"
#include "platform/Ereignis.h"

#include <QWidget>

namespace Quindel {

class sEingabe;
class sSchalter;

class sObjektleiste : public QWidget, public Applikation::Element {
public:
    static const QString Farbliste;
    // The bar's height, twips.
    static constexpr double Höhe = 255.0;

    explicit sObjektleiste(QWidget* eltern = nullptr);

    // The simulation control whose objects the bar edits and the model element whose main model
    // and data set follow the chosen object. The host keeps both alive while they are set.
    Applikation::Element* Simulation() const { return simulation_; }
    void setSimulation(Applikation::Element* simulation) { simulation_ = simulation; }
    Applikation::Element* Modell() const { return modell_; }
    void setModell(Applikation::Element* modell) { modell_ = modell; }

    void ListenBestücken();
    void FelderBestücken();
    void FarbschemaAktualisieren() override;

    // Raised after the user changed a field: "Objekt", "Modell", "Daten", "Zeichnung" or "Farbe".
    Plattform::Ereignis<QString&> Änderung;

    int GewählteObjektnummer() const { return gewählt_; }
    void Anordnen();

    sEingabe& AuswahlObjektNummer() { return *nummer_; }
    sEingabe& AuswahlObjektModell() { return *modellFeld_; }
    sEingabe& AuswahlObjektZeichnung() { return *zeichnung_; }
    sEingabe& AuswahlObjektDaten() { return *daten_; }
    sEingabe& AuswahlObjektFarbe() { return *farbe_; }
    sSchalter& SchalterObjekteSpeichern() { return *speichern_; }

    QWidget* steuerelement() override { return this; }

protected:
    std::span<const Applikation::Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Applikation::Methode> eigeneMethoden() const override;
    void resizeEvent(QResizeEvent*) override;

private:
    void FelderÜbernehmen();
    void ObjektnummerGeändert();
    void FeldGeändert(const char* herkunft);
    void Speichern();
    int AnzahlObjekte() const;

    Applikation::Element* simulation_ = nullptr;
    Applikation::Element* modell_ = nullptr;
    int gewählt_ = 0;
    bool imAnordnen_ = false;
    sEingabe* nummer_ = nullptr;
    sEingabe* modellFeld_ = nullptr;
    sEingabe* zeichnung_ = nullptr;
    sEingabe* daten_ = nullptr;
    sEingabe* farbe_ = nullptr;
    sSchalter* speichern_ = nullptr;
};

} // namespace Quindel
