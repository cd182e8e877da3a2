#pragma once
// The frame of a component with one traffic view, one model element, one diagram and the
// output row: the shared children, and the steps, handlers, methods and layout helpers that such
// components share. A component makes its children, the frame's and its own, with kinderMachen.
#include "library/components/Kinderbausatz.h"
#include "library/components/Komponente.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

namespace Quindel {

class Rahmenkomponente : public Komponente {
public:
    explicit Rahmenkomponente(const Komponententabelle& tabelle);

    // The children every such component has, by their names on the component's form. The
    // component makes them, with its own, in its constructor (kinderMachen): the order of
    // creation decides which control lies on top.
    std::unique_ptr<iSimulation> Simulation;
    std::unique_ptr<iModell> Modell;
    std::unique_ptr<iDiagramm> Diagramm;
    std::unique_ptr<iPanel> Panel;
    std::unique_ptr<iLogo> Logo;
    std::unique_ptr<iAusgabe> Ausgabe;
    std::unique_ptr<iGrößenwahl> Größenwahl;
    std::unique_ptr<iHintergrund> Hintergrund;
    std::unique_ptr<iInformation> Info;
    std::unique_ptr<iMomentFenster> MomentFenster;

    // The diagram reads its configuration file.
    virtual void DiagrammDateiSetzen();
    // The view reads the vector file (its vectors and linear combinations).
    void VektorDateiSetzen() override;

    // The output field: the chooser's lists and choice from object 1, then title, symbol,
    // unit and value, then a repaint; title, symbol, unit and value; the value alone.
    void AusgabeListenFüllen();
    void AusgabeAktualisieren();
    void AusgabeWertSetzen();
    // The information panel, centred, with the component's name.
    void InfoAnzeigen();

    // The children's events that every such component handles alike.
    virtual void DiagrammrelevanteÄnderung(short AnzahlObjekte, short AktOb);
    void GrößenwahlÄnderung();
    // The panel: "Start / Stop" starts or stops the view, "Zurücksetzen" runs the component's
    // reset, then the elements' commands; any other caption is the component's own command.
    void PanelKlick(const QString& Beschriftung);

    // The panel's list, with the component's own entries.
    virtual void SchalterListeAufbauen() = 0;

protected:
    // Where a component's own children stand in the order of creation among the frame's:
    // Simulation, Modell, Diagramm, [nachDiagramm], Panel, Logo, Ausgabe, Größenwahl,
    // [nachGrößenwahl], Hintergrund, Info, [vorMomentFenster], MomentFenster, [zuletzt].
    struct EigeneKinder {
        std::function<void()> nachDiagramm = nullptr;
        std::function<void()> nachGrößenwahl = nullptr;
        std::function<void()> vorMomentFenster = nullptr;
        std::function<void()> zuletzt = nullptr;
    };
    // Makes the frame's children from the kit with the component's own at their places, then
    // connects the shared handlers: logo and information panel, the view's diagram events, the
    // diagram's redraw, the quantity chooser, the panel.
    void kinderMachen(Kinderbausatz& b, const EigeneKinder& eigene);
    // Creation: the output field shows its value with an exponent in steps of three, and the
    // model element gets the required-quantities list.
    void erstellen(const QString& erforderlicheGrößen);
    bool gemeinsamerSchritt(const QString& schritt) override;
    void logoAnpassen() override { Logo->Anpassung(); }
    // The reset that the panel's "Zurücksetzen" runs, and a command of the component's own.
    virtual void zurücksetzen() = 0;
    virtual void befehl(const QString&) {}
    // The panel's list from the show and hide entries L and the fix and edit entries E, each
    // entry ending with ";" (the last ";" is left off).
    void schalterListeSetzen(const QString& L, const QString& E);
    // The panel's list from the entries L, then the entries of the view, the diagram, the model
    // element and the output field.
    void schalterListeMitElementen(QString L);
    // The folder goes to the diagram, the view and the model element, in this order; returns it.
    QString pfadSetzen();
    // The vehicle FahrzeugTyp: scene object 1's name and drawing, the view's data file (the view
    // following object 1 first when `folgen`), the chooser's data and model file (the model file
    // from the property `modellDatei`), then the model element's table chapter and data set.
    void fahrzeugSetzen(iFahrzeugWahl& wahl, const char* modellDatei, bool folgen);
    // The panel's show, hide, edit and fix commands of the four elements; false for any other
    // caption.
    bool elementBefehl(const QString& Beschriftung);
    // The diagram binds to the view, the chooser takes object AktOb's lists, the output field
    // is refreshed (DiagrammrelevanteÄnderung when the view holds objects).
    void diagrammBinden(short AktOb);
    // ModellSpeichern, ModellGeändert, InfoAnzeigen, AufzeichnungSpeichern, AufzeichnungÖffnen;
    // any other method is the step of that name.
    QVariant methode(const QString& name, const QVariantList& argumente) override;

    // Layout helpers, each statement guarded on its own. The products of the visibility members:
    struct Produkte {
        int S, D, M, A, G;
    };
    // A layout opens with the wait frame shown and the view, the diagram, the model element, the
    // panel and the further children hidden; it closes with the wait frame hidden.
    void anordnenBeginnen(std::initializer_list<iKind*> weitere = {});
    void anordnenBeenden() { MomentVerbergen(*MomentFenster); }
    // Then the bars, the panel's list, the background and the logo; returns the products.
    Produkte kopfAnordnen();
    // Runs between the view's bars and the diagram's.
    virtual void simulationsleistenGesetzt() {}
    // The output row at `oben`: chooser over two thirds and output field over one, or the field
    // alone over the whole width.
    void ausgabezeileAnordnen(const Produkte& p, double L, double B, double oben);
    // The view over the upper and the diagram over the lower half of the left two thirds, the
    // model element over the right third; a hidden element leaves its room to the others.
    void elementbereichAnordnen(const Produkte& p, double L, double B, double T, double H);
    // Shows the elements by the products, then the further children, then the panel.
    void elementeZeigen(const Produkte& p, std::initializer_list<std::pair<iKind*, bool>> weitere = {});

private:
    Produkte produkte() const;
    // The elements' bars.
    void leistenSetzen();

    // The output's quantity and part as stored, found once: a time step does no name look-up.
    const QVariant* const ausgabeGröße_;
    const QVariant* const ausgabeTeil_;
};

} // namespace Quindel
