#pragma once
// The simulation view: shows the three-dimensional scene through its current camera, a new
// frame on every run step, painted on the hidden one of two drawing surfaces and then shown.
// A main bar chooses the camera and its zoom and prints; in edit mode a second bar edits the
// vector arrows of the configuration. Several views may exist; each has its own camera, all
// show the same scene.
#include "elements/Element.h"
#include "elements/sEingabe.h"
#include "elements/sSchalter.h"
#include "scene/Szenenansicht.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <memory>

class QPagedPaintDevice;

namespace Plattform {
class Eigenschaftsbeutel;
}

namespace Applikation {

class sSimulation : public QWidget, public Element {
public:
    explicit sSimulation(QWidget* eltern = nullptr);
    ~sSimulation() override;

    // Public variables ------------------------------------------------------------------------
    QString Bezeichnung;
    int AktuelleKamera() const { return ansicht_.AktuelleKamera; }
    void setAktuelleKamera(int k) { ansicht_.AktuelleKamera = k; }

    // Properties ------------------------------------------------------------------------------
    // The background of the drawing surfaces as a decimal colour number.
    QString FarbeHintergrund() const;
    // Any colour text; both surfaces take it, and the still picture is redrawn.
    void setFarbeHintergrund(const QString& text);
    QString FarbeRahmen() const { return farbeRahmen_; }
    void setFarbeRahmen(const QString& text);
    // Size of the drawing surfaces in pixels.
    double Höhe() const;
    double Breite() const;

    // Methods ---------------------------------------------------------------------------------
    void WarntextAnzeigen(const QString& Inhalt, double Schriftgröße, const QString& SchriftFarbe);
    void ModellAktualisieren();
    // One frame: camera, projection, depth order, light, and unless OhneZeichnen painting and
    // page flip.
    void Animationsschritt(bool OhneZeichnen);
    void Zeichnen();
    void Umschalten();
    void DruckenMitDialog();
    // Prints on the default printer, or where there is no printer into a new PDF file
    // "<Bezeichnung>.pdf" in the current folder ("<Bezeichnung> (2).pdf" … when taken).
    void DruckenOhneDialog();
    // Prints on the given printer; false after an error (reported in the error window). The
    // drawing target, the print factor and the print state are back as before in every case.
    bool Drucken(QPagedPaintDevice& drucker);
    void TabZieleAktualisieren();

    // Property bag: "FarbeHintergrund" (default "Weiß") and "FarbeRahmen" ("cc-rahmen1").
    void EigenschaftenInitialisieren();
    void EigenschaftenLesen(const Plattform::Eigenschaftsbeutel& beutel);
    void EigenschaftenSchreiben(Plattform::Eigenschaftsbeutel& beutel) const;

    // Element interface -----------------------------------------------------------------------
    void FarbschemaAktualisieren() override;
    void SchriftenAktualisieren() override;
    void BearbeitungAktualisieren() override { SteuerelementeAnordnen(); }
    void ZeitschrittAusführen() override { Animationsschritt(false); }
    void AnzeigeAktualisieren() override;
    void LeistenBestücken() override;
    QWidget* steuerelement() override { return this; }

    // Internal operations, reachable for tests ------------------------------------------------
    void SteuerelementeAnordnen();
    void StandbildAktualisieren();
    void AuswahlGrenzenSetzen();
    void KameraAnzeigen();

    // The arrow editor (sSimulationVektoren.cpp).
    bool VektorNummerGültig() const;
    bool VektorObjektÜbernehmen();
    void VektorGrößenListeFüllen();
    void VektorGrößeÜbernehmen();
    void VektorMaßeÜbernehmen();
    void VektorFarbeÜbernehmen();
    void VektorVersatzÜbernehmen();
    void VektorEingabenAnzeigen();
    void VektorNummerGrenzenSetzen();
    void StandbildNachrechnen();
    void VektorNeu();
    void VektorLöschen();

    // Children and state, for tests -----------------------------------------------------------
    enum Feld {
        AuswahlKamera, AuswahlZoom, AuswahlVektorNummer, AuswahlVektorObjektName,
        AuswahlVektorGröße, AuswahlVektorBreite, AuswahlVektorLänge, AuswahlVektorRot,
        AuswahlVektorGrün, AuswahlVektorBlau, AuswahlVektorX, AuswahlVektorY, AuswahlVektorZ,
        AnzahlFelder
    };
    enum Knopf { SchalterDrucken, SchalterNeu, SchalterLöschen, AnzahlKnöpfe };
    sEingabe& feld(Feld f) { return *felder_[f]; }
    sSchalter& knopf(Knopf k) { return *knöpfe_[k]; }
    // Panel 1 the arrow bar, panel 2 the main bar.
    QWidget& AuswahlPanel(int i) { return *panels_[i == 1 ? 0 : 1]; }
    // Drawing surface 1 or 2 and its picture.
    QWidget& Zeichenfläche(int i);
    const QImage& Bild(int i) const;
    // The surface shown now (1 or 2; 0 before the first page flip).
    int SichtbareFläche() const { return seitenFlag_ == 1 ? 2 : (gezeigt_ ? 1 : 0); }
    // 1 or 2: the surface drawn on next; 3 the printer; 0 none yet.
    int Zeichenziel() const { return ziel_; }
    double Druckfaktor() const { return ansicht_.Druckfaktor; }
    // The page scale of the last page printed.
    double letzterDruckfaktor() const { return letzterDruckfaktor_; }
    bool druckt() const { return druckt_; }
    const Szenenansicht& ansicht() const { return ansicht_; }
    // The question "Sind Sie ganz sicher?" of deleting an arrow: 2 yes, 1 no, 0 cancel.
    std::function<int(const QString&)> FrageStellen;

protected:
    std::span<const Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Methode> eigeneMethoden() const override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend void vektorFelderEinrichten(sSimulation& s);

public:
    class Bildfläche;

private:
    Bildfläche& fläche(int i) const { return *flächen_[i == 2 ? 1 : 0]; }
    bool zeitgeberLäuft() const;
    void felderEinrichten();
    void vektorFelderAnordnen(double breite, double zeile);
    void hintergrundAnwenden();

    Szenenansicht ansicht_;
    QString farbeRahmen_ = QStringLiteral("cc-rahmen1");
    int hintergrund_ = 0xFFFFFF;
    QString warnInhalt_, warnFarbe_;
    double warnGröße_ = 0.0;
    int seitenFlag_ = 0;
    bool gezeigt_ = false;
    int ziel_ = 0;
    bool druckt_ = false;
    double letzterDruckfaktor_ = 0.0;
    bool imAnordnen_ = false;

    std::array<std::unique_ptr<QWidget>, 2> panels_;
    std::array<std::unique_ptr<sEingabe>, AnzahlFelder> felder_;
    std::array<std::unique_ptr<sSchalter>, AnzahlKnöpfe> knöpfe_;
    std::array<std::unique_ptr<Bildfläche>, 2> flächen_;
};

} // namespace Applikation
