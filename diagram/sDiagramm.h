#pragma once
// The workbench's x-y diagram element: the diagram of cDiagramm on a drawing box that keeps its
// picture, with the toolbar across the top and the selection frame across the bottom (new and
// delete buttons, the chosen series, its colour, and object, quantity and component for x and
// for y). The selection frame shows the diagram's selection state and hands the user's choices
// back to it. The picture lives in an image the box paints; a second image under it shows the
// highlight circle while a highlight is set.
#include "diagram/Diagrammelement.h"
#include "diagram/cDiagramm.h"

namespace Applikation {

class sEingabe;
class sGrößenwahl;
class sLeiste;
class sSchalter;

class sDiagramm : public Diagrammelement<cDiagramm, sLeiste, sEingabe, sGrößenwahl> {
public:
    explicit sDiagramm(QWidget* eltern = nullptr);

    void FarbschemaAktualisieren() override;
    void SchriftenAktualisieren() override;
    void LeistenBestücken() override;
    // The printer dialog, offering a PDF file in the configuration's folder without a printer.
    void DruckenMitDialog() override;

    sEingabe& AuswahlObjektNameX() { return *objektX_; }
    sEingabe& AuswahlObjektNameY() { return *objektY_; }
    sEingabe& AuswahlTeilX();
    sEingabe& AuswahlTeilY();
    sSchalter& SchalterNeu() { return *neu_; }
    sSchalter& SchalterLöschen() { return *löschen_; }

protected:
    void Anordnen() override;

private:
    void AuswahlleisteAnordnen();
    void auswahlZeigen();
    void TabZieleAktualisieren();
    void nachÄnderung(void (cDiagramm::*handler)());
    void Schaltergedrückt(QString& begriff);

    sSchalter* neu_ = nullptr;
    sSchalter* löschen_ = nullptr;
    bool imZeigen_ = false;
};

} // namespace Applikation
