#pragma once
// The frame of a component with one traffic view, one model element, one diagram and the
// output row: the steps, handlers, methods and layout helpers that such components share. A
// component names its children to the frame once, in its constructor.
#include "library/components/Komponente.h"

#include <initializer_list>
#include <utility>

namespace Quindel {

// The children the shared steps reach, owned by the component.
struct Rahmenkinder {
    iSimulation* Simulation = nullptr;
    iModell* Modell = nullptr;
    iDiagramm* Diagramm = nullptr;
    iPanel* Panel = nullptr;
    iLogo* Logo = nullptr;
    iAusgabe* Ausgabe = nullptr;
    iGrößenwahl* Größenwahl = nullptr;
    iHintergrund* Hintergrund = nullptr;
    iInformation* Info = nullptr;
    iMomentFenster* MomentFenster = nullptr;
};

class Rahmenkomponente : public Komponente {
public:
    using Komponente::Komponente;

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

protected:
    // Names the children and connects the shared handlers: logo and information panel, the
    // view's diagram events, the diagram's redraw, the quantity chooser.
    void rahmenVerbinden(const Rahmenkinder& kinder);
    // The same with the children of the component's own members of those names.
    template <typename K>
    void rahmenVerbinden(K& k)
    {
        rahmenVerbinden({k.Simulation.get(), k.Modell.get(), k.Diagramm.get(), k.Panel.get(), k.Logo.get(),
                         k.Ausgabe.get(), k.Größenwahl.get(), k.Hintergrund.get(), k.Info.get(),
                         k.MomentFenster.get()});
    }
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
    Produkte produkte() const;
    // The elements' bars; the hook runs between the view's bars and the diagram's.
    void leistenSetzen();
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
    Rahmenkinder r_;
    // The output's quantity and part as stored, found once: a time step does no name look-up.
    const QVariant* ausgabeGröße_ = nullptr;
    const QVariant* ausgabeTeil_ = nullptr;
};

} // namespace Quindel
