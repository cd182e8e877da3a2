#pragma once
// The component library's x-y diagram control: the diagram of cDiagramm on a plotting surface
// that keeps its picture, the user bar across the bottom, above it the selection bar (series,
// colour, object numbers and quantity choosers for x and y, and the save button of the
// configuration file), the error box over the plotting surface, and the open, save and print
// dialogs. The picture lives in an image the surface paints; a second image beneath it shows
// the highlight circle while a highlight is set.
#include "diagram/Diagrammelement.h"
#include "library/modeleditor/cDiagramm.h"

class QFrame;
class QLabel;

namespace Quindel {

class sEingabe;
class sGrößenwahl;
class sLeiste;
class sSchalter;

class sDiagramm : public Applikation::Diagrammelement<cDiagramm, sLeiste, sEingabe, sGrößenwahl> {
public:
    explicit sDiagramm(QWidget* eltern = nullptr);

    void FarbschemaAktualisieren() override;
    void SpeichernMitDialog() override;
    void ÖffnenMitDialog() override;
    // The printer dialog, offering a PDF file in the folder Pfad without a printer.
    void DruckenMitDialog() override;

    QWidget& AuswahlFrame() { return *auswahlFrame_; }
    sEingabe& AuswahlObjektnummerX() { return *objektX_; }
    sEingabe& AuswahlObjektnummerY() { return *objektY_; }
    sEingabe& AuswahlTeilX();
    sEingabe& AuswahlTeilY();
    sSchalter& SchalterSpeichern() { return *speichern_; }
    QFrame& FehlerKasten() { return *fehlerKasten_; }
    QString FehlerText() const;
    sSchalter& FehlerSchalter() { return *fehlerSchalter_; }

protected:
    void Anordnen() override;
    void HintergrundSetzen() override;

private:
    void bildGrößeSetzen(QSize größe);
    void AuswahlLeisteAnordnen();
    void auswahlZeigen();
    void auswahlLesen();
    void FehlerkastenFarben();

    sSchalter* speichern_ = nullptr;
    QFrame* fehlerKasten_ = nullptr;
    QLabel* fehlerTitel_ = nullptr;
    QLabel* fehlerText_ = nullptr;
    QFrame *fehlerRahmen1_ = nullptr, *fehlerRahmen2_ = nullptr;
    sSchalter* fehlerSchalter_ = nullptr;
    bool imZeigen_ = false;
};

} // namespace Quindel
