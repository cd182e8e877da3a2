#pragma once
// The workbench's model editor element: the selection panel of item and model at the top, the
// upper and lower bars (or the bar for a new item when nothing is chosen), and the drawing
// surface that shows the picture cModell draws on its hidden surface. Everything is drawn on an
// offscreen image first and then shown.
#include "modeleditor/cModell.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class QLabel;
class QTimer;

namespace Plattform {
class MalerZeichenfläche;
}

namespace Applikation {

class sEingabe;

// Shows an editor input's settings and value in an input element.
void EditorEingabeZeigen(sEingabe& w, const cModell::EditorEingabe& e);
class sLeiste;
class sSchalter;
class fTabelle;
class DatensatzBearbeitung;

class sModell : public QWidget, public cModell {
public:
    explicit sModell(QWidget* eltern = nullptr);
    ~sModell() override;

    QWidget* steuerelement() override { return this; }
    void FarbschemaAktualisieren() override;
    void SchriftenAktualisieren() override;

    // The picture shown, and where the drawing surface lies in the element.
    const QImage& bild() const;
    QRect zeichenflächeRechteck() const;
    QWidget& AuswahlPanel() { return *panel_; }
    sEingabe& AuswahlObjekt() { return *auswahlObjekt_; }
    sEingabe& AuswahlModell() { return *auswahlModell_; }
    sLeiste& LeisteOben() { return *leisteOben_; }
    sLeiste& LeisteUnten() { return *leisteUnten_; }
    sLeiste& LeisteNeu() { return *leisteNeu_; }

    // The element editor frame and the short input with their controls.
    QWidget& EditierFrame() { return *editierFrame_; }
    sEingabe& EditorFeld(int i) { return *felder_[static_cast<size_t>(i)]; }
    sLeiste& Schalter() { return *schalter_; }
    QLabel& ÜberschriftFeld() { return *überschrift_; }
    QWidget& KurzeingabeFrame() { return *kurzFrame_; }
    sEingabe& KurzeingabeFeld() { return *kurzEingabe_; }
    sLeiste& KurzeingabeSchalter() { return *kurzSchalter_; }
    QTimer& ReturnTimer() { return *returnTimer_; }

    // The object, light-source and camera frames (cModell::RahmenArt) with their controls.
    QWidget& SzenenFrame(int Art) { return *szene_[static_cast<size_t>(Art)].frame; }
    sEingabe& SzenenFeld(int Art, int i) { return *szene_[static_cast<size_t>(Art)].felder[static_cast<size_t>(i)]; }
    sLeiste& SzenenSchalter(int Art) { return *szene_[static_cast<size_t>(Art)].schalter; }
    QLabel& SzenenÜberschrift(int Art) { return *szene_[static_cast<size_t>(Art)].überschrift; }
    sSchalter& SchalterObjekt(const QString& Beschriftung);
    sSchalter& SchalterModell(const QString& Beschriftung);
    sSchalter& SchalterTabelle(const QString& Beschriftung);
    // The program's one table window, in which the element edits data sets.
    static fTabelle& Tabellenfenster();

    // The main window's spacing between elements, in twips; the gap between the panel's rows.
    double Abstand = 120.0;

protected:
    void SteuerelementeAnordnen() override;
    void AuswahlWerteZeigen() override;
    void BildZeigen() override;
    void AuswahlPanelBestücken() override;
    void TabZieleSetzen() override;
    void EditorZeigen() override;
    void KurzeingabeZeigen() override;
    void EingabeÜbernehmen() override;
    void BildschirmZeigerSetzen(int pixelX, int pixelY) override;
    void ReturnTimerGeschaltet(bool an) override;
    void SzenenRahmenZeigen(int Art) override;
    void DatensatzFensterÖffnen(const QString& Name) override;
    short FrageStellen(const QString& Frage) override;

    void resizeEvent(QResizeEvent* e) override;

private:
    class Bildfläche;
    void AuswahlPanelAnordnen();
    void tempGrößeSetzen(QSize größe);
    void RahmenAnlegen();
    // Return ended the edit of one of the frames' inputs.
    void ReturnAusEingabe();
    void MaßeMelden();
    void ZeigerformZeigen();
    void AuswahlPanelVerbinden();
    void SzenenRahmenAnlegen();
    void SzenenFarbschema();
    void SzenenSchriften();
    void SzenenTabZiele();
    void DatensatzLösen();

    struct SzenenWidgets {
        QWidget* frame = nullptr;
        QLabel* überschrift = nullptr;
        std::vector<sEingabe*> felder;
        sLeiste* schalter = nullptr;
    };
    std::array<SzenenWidgets, 3> szene_;
    std::unique_ptr<DatensatzBearbeitung> datensatz_;

    Bildfläche* fläche_ = nullptr;
    QWidget* panel_ = nullptr;
    sEingabe* auswahlObjekt_ = nullptr;
    sEingabe* auswahlModell_ = nullptr;
    sSchalter *objektBearbeiten_ = nullptr, *objektLöschen_ = nullptr, *objektDuplizieren_ = nullptr,
              *objektNeu_ = nullptr;
    sSchalter *modellLöschen_ = nullptr, *modellDuplizieren_ = nullptr, *modellNeu_ = nullptr;
    sLeiste *leisteOben_ = nullptr, *leisteUnten_ = nullptr, *leisteNeu_ = nullptr;

    QWidget* editierFrame_ = nullptr;
    QLabel* überschrift_ = nullptr;
    std::array<sEingabe*, AnzahlEingaben + 1> felder_{};
    sSchalter *tabelleNeu_ = nullptr, *tabelleLöschen_ = nullptr, *tabelleÄndern_ = nullptr;
    sLeiste* schalter_ = nullptr;
    QWidget* kurzFrame_ = nullptr;
    QLabel* kurzÜberschrift_ = nullptr;
    sEingabe* kurzEingabe_ = nullptr;
    sLeiste* kurzSchalter_ = nullptr;
    QTimer* returnTimer_ = nullptr;
    bool zeigtRahmen_ = false; // the frames' widgets are being set from their values

    QImage temp_;
    // The picture shown is taken from the hidden one when it is next needed: a redraw that is
    // shown several times before the screen paints costs one copy, not one per showing.
    mutable QImage bild_;
    mutable bool bildVeraltet_ = false;
    std::unique_ptr<Plattform::MalerZeichenfläche> tempMaler_;
};

} // namespace Applikation
