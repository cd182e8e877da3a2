#pragma once
// The model editor element without its widgets: the chosen item of the scene (bound by name),
// the settings, the interaction state, and the whole picture of the element drawn on the hidden
// surface TempFläche in centimetres: the structure diagram of the chosen object's current
// sub-model with its labels and notes, the error list, the model tree and the link choice list,
// or an info card or pictogram when no object with a model is chosen. The workbench's element
// sModell adds the widgets (selection panel, bars, the visible surface); tests hand a recording
// surface.
#include "elements/Element.h"
#include "platform/Ereignis.h"

#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation {

class cBerechnung;
class cObjekt;

// A hit area on the drawing surface, in centimetres.
struct Rechteck {
    double Oben = 0.0, Unten = 0.0, Links = 0.0, Rechts = 0.0;
    bool enthält(double x, double y) const { return Links <= x && x <= Rechts && Oben <= y && y <= Unten; }
};

// The line of an assignment, in centimetres from the sub-model's origin.
struct Zuordnungslinie {
    double StartX = 0.0, ZielX = 0.0, StartY = 0.0, ZielY = 0.0;
};

class cModell : public Element {
public:
    cModell();
    ~cModell() override;
    cModell(const cModell&) = delete;
    cModell& operator=(const cModell&) = delete;

    // --- Public variables ------------------------------------------------------------------
    short BO = 0;            // number of the chosen item: objects, then light sources, then cameras
    QString BOname;          // its name, kept when nothing bears it (yet)
    short Untertitel = 2;    // label mode 1 names, 2 symbols, 3 formulas, 4 values
    double Genauigkeit = 0.3; // hit tolerance in cm
    bool BaumZeigen = false; // the model tree is shown

    // --- Properties kept in the property bag -----------------------------------------------
    QString FarbeHintergrund() const { return farbeHintergrund_; }
    void setFarbeHintergrund(const QString& farbe);
    QString FarbeRahmen() const { return farbeRahmen_; }
    void setFarbeRahmen(const QString& farbe);

    using BeutelLeser = std::function<QVariant(const QString& schlüssel, const QVariant& vorgabe)>;
    using BeutelSchreiber =
        std::function<void(const QString& schlüssel, const QVariant& wert, const QVariant& vorgabe)>;
    void EigenschaftenVorgeben();
    void EigenschaftenLesen(const BeutelLeser& lesen);
    void EigenschaftenSchreiben(const BeutelSchreiber& schreiben) const;

    // --- The chosen item -------------------------------------------------------------------
    bool ObOK() const;
    bool LiOK() const;
    bool KaOK() const;
    // The chosen object's engine; nullptr unless ObOK.
    cBerechnung* Berechnung() const;
    // Drawing unit: the program font size / 7 centimetres.
    double Zeichengröße() const;
    // Binds to an item by name; an empty name binds again by the name kept.
    void BezugZuordnen(const QString& ObjektName);

    void ModellSpeichern();
    void ModellVerwerfen();
    bool ModellGeändert() const;

    // --- Element interface -------------------------------------------------------------------
    void FarbschemaAktualisieren() override;
    void SchriftenAktualisieren() override;
    void BearbeitungAktualisieren() override;
    void ZeitschrittAusführen() override;
    void AnzeigeAktualisieren() override;
    void LeistenBestücken() override;

    Plattform::Ereignis<> ModellÄnderung;
    Plattform::Ereignis<> Klick;
    // Raised with the property's name when a property of the bag changes.
    Plattform::Ereignis<QString> EigenschaftGeändert;

    // --- Drawing ---------------------------------------------------------------------------
    // The hidden surface everything is drawn on (centimetre scale is set on it).
    void setTempFläche(Plattform::Zeichenfläche* fläche);
    Plattform::Zeichenfläche* TempFläche() const { return temp_; }
    // Draws the whole picture on TempFläche and hands it to the visible surface.
    void Neuzeichnen();

    // Texts of the picture.
    QString Beschriftung(short Nummer, short Art) const; // by the label mode
    QString BeschriftungName(short Nummer, short Art) const;
    QString BeschriftungFormelzeichen(short Nummer, short Art) const;
    QString BeschriftungFormel(short Nummer, short Art) const;
    QString BeschriftungWert(short Nummer, short Art) const;
    // Description of the marked element; no value at all unless an object is chosen. Switches
    // the key poll on when an object is chosen.
    std::optional<QString> ElementBeschreibung();
    // Error text of the marked element; no value for an element kind without error texts.
    std::optional<QString> FehlertextMarkierung() const;
    Zuordnungslinie ZuordnungsEndpunkte(short Nummer);

    // --- Interaction state, read and written by the drawing and the pointer ------------------
    short Interaktionszustand = 0;
    bool ZeigerBewegt = false;
    QString MarkierterName;
    short MarkierteNummer = 0;
    short MarkierteArt = 0;
    double MarkierungX = 0.0, MarkierungY = 0.0;
    short StartArt = 0, StartNummer = 0;
    double StartPunktX = 0.0, StartPunktY = 0.0;
    short NeueNummer = 0;
    double MerkpunktX = 0.0, MerkpunktY = 0.0;
    Rechteck FehlerFeld;
    bool FehlerFeldMarkiert = false;
    bool FehlerListeOffen = false;
    QString MarkierterBaumEintrag;
    std::vector<Rechteck> BaumFelder;   // places 0..n, place 0 unused
    short VerweisListenArt = 0;
    short VerweisQuelle = 0;
    std::vector<Rechteck> VerweisFelder; // places 0..n, place 0 the heading
    short MarkierterVerweis = 0;
    bool DatensatzNeu = false;
    QString VorherigerDatensatz;

    // --- Pointer on the drawing surface (positions in cm; button 1 left, 2 right) ------------
    void MausRunter(int Taste, double x, double y);
    void MausBewegt(double x, double y);
    void MausHoch();
    void SymbolSuchen(double x, double y);
    void SymbolVerschieben(double x, double y);
    void UrsprungVerschieben(double x, double y);
    void VerweisFolgen();
    void VerweisWählen();
    // Puts the screen pointer on a point of the drawing surface.
    void MauszeigerSetzen(double x, double y);
    // The pointer shape shown: 0 default, 5 the four-pointed sizing arrow.
    int Zeigerform() const { return zeigerform_; }
    // Top of the drawing surface inside the element, in twips.
    double FlächenOben = 0.0;

    // --- New elements and write-back ---------------------------------------------------------
    void ElementArtWählen(const QString& Beschriftung);
    void NeuesElementAnlegen();
    void NeuesElementFühren(double x, double y);
    void VorschauZeichnen();
    void NeueÄnderungAnlegen();
    void NeueZuordnungAnlegen();
    // The chosen object's model goes into the store, every model is read again keeping its
    // values, the shown sub-model stays, one step of length 0 is computed and every element
    // refreshed.
    void ModellZurückschreiben();

    // --- Element editor frame: its inputs as values, which the widget element shows -----------
    struct EditorEingabe {
        QString Titel;
        int EingabeTyp = 1; // 0 number, 1 text, 2 formula, 3 term list
        double Links = 120.0, Oben = 0.0, Breite = 0.0; // twips
        bool Sichtbar = false;
        short TabVor = 0, TabZurück = 0;
        std::optional<double> Intervall, Multiplikator, Minimum, Maximum;
        std::optional<short> Nachkommastellen;
        std::optional<QString> Einheit;
        QString BegriffsListe() const { return begriffsListe_; }
        void setBegriffsListe(const QString& liste);
        // A term list shows the requested term when it is among its terms, else its first term.
        QString Wert() const;
        void setWert(const QString& wert);
        short BegriffsNummer() const;

    private:
        QString begriffsListe_, wert_;
    };
    static constexpr int AnzahlEingaben = 26;
    // Eingabe(1) .. Eingabe(26).
    EditorEingabe& Eingabe(int i) { return eingaben_[static_cast<size_t>(i)]; }
    const EditorEingabe& Eingabe(int i) const { return eingaben_[static_cast<size_t>(i)]; }
    bool EditorSichtbar = false;
    QString Überschrift;       // heading of the frame: the kind of element
    QString SchalterListe;     // captions of its action bar
    double SchalterOben = 0.0; // twips
    double EditorBreite = 0.0; // twips (W)
    double EditorHöhe = 0.0;
    bool DatensatzSchalterSichtbar = false;
    // Height of an input row and of the two bars above the drawing, twips (the widget sets them).
    double Zeilenhöhe = 285.0;
    double LeistenHöhe = 0.0;
    void ElementEditorÖffnen(const QString& Name);
    void ElementEditorAnpassen();
    // The action bar of the frame: "Abbrechen", "Löschen", "Übernehmen", "Verschieben",
    // "Umwandeln".
    void EditorSchalterGewählt(const QString& Beschriftung);

    // --- Upper bar, short input and key poll -------------------------------------------------
    void LeisteObenGewählt(const QString& Beschriftung);
    void KurzeingabeÖffnen(const QString& Überschrift, const QString& Titel, const QString& Vorgabe);
    void KurzeingabeSchalterGewählt(const QString& Beschriftung);
    // Whether a typed name may name a new model; a name with ";" is refused with a message.
    static bool ModellnameZulässig(const QString& V);
    EditorEingabe KurzeingabeEingabe;
    QString KurzeingabeÜberschrift;
    bool KurzeingabeSichtbar = false;
    bool ReturnTimerAn = false;
    // One tick of the key poll with the token of the key pressed since the last one.
    void ReturnTimerTick(const QString& Taste);

    // --- Selection panel: the handlers of its choices and buttons ------------------------------
    void AuswahlObjektGeändert(const QString& Wert);
    void AuswahlModellGeändert(const QString& Wert);
    // The object row's buttons "N", "L", "K", "B"; the model row's "N", "L", "K".
    void ObjektSchalterGedrückt(const QString& Beschriftung);
    void ModellSchalterGedrückt(const QString& Beschriftung);
    void LeisteNeuGewählt(const QString& Beschriftung);

    // --- Object, light-source and camera frames: their inputs as values ------------------------
    struct SzenenRahmen {
        std::vector<EditorEingabe> Eingaben; // in the order of the frame's Tab ring
        QString Überschrift, SchalterListe;
        bool Sichtbar = false;
        double SchalterOben = 0.0, Höhe = 0.0; // twips from the frame's top
    };
    enum RahmenArt { ObjektRahmen = 0, LichtquelleRahmen = 1, KameraRahmen = 2 };
    std::array<SzenenRahmen, 3> Rahmen;
    void ObjektFrameÖffnen(bool Neu);
    void LichtquelleFrameÖffnen(bool Neu);
    void KameraFrameÖffnen(bool Neu);
    void ObjektGrößenListenFüllen();
    void ObjektSchalterGewählt(const QString& Beschriftung);
    void LichtquelleSchalterGewählt(const QString& Beschriftung);
    void KameraSchalterGewählt(const QString& Beschriftung);

    // --- Data sets through the table window --------------------------------------------------
    void DatensatzSchalterGedrückt(const QString& Beschriftung); // "N", "Ä", "L"
    // The table window kept (name: the data set's name after the edit) or dropped the edit.
    void DatensatzÜbernommen(const QString& Name);
    void DatensatzVerworfen();

    // The auxiliary object (never part of the scene) whose engine lists a model's quantities.
    cObjekt& HilfsObjekt() { return *hilfsObjekt_; }

    // What the selection panel's two choices show, as the binding sets them.
    const QString& AuswahlObjektWert() const { return auswahlObjekt_; }
    const QString& AuswahlModellWert() const { return auswahlModell_; }

protected:
    std::span<const Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Methode> eigeneMethoden() const override;

    // Hooks of the widget element: the layout of its controls, the choices' shown values, the
    // visible surface taking the picture, the key poll and the selection panel's lists.
    virtual void SteuerelementeAnordnen() {}
    virtual void AuswahlWerteZeigen() {}
    virtual void BildZeigen() {}
    void ReturnTimerEinschalten() { ReturnTimerSchalten(true); }
    virtual void ReturnTimerGeschaltet(bool an) { (void)an; }
    virtual void AuswahlPanelBestücken() {}
    virtual void TabZieleSetzen() {}
    // The frames' widgets follow their values; an input being edited in place is committed.
    virtual void EditorZeigen() {}
    virtual void KurzeingabeZeigen() {}
    virtual void EingabeÜbernehmen() {}
    virtual void BildschirmZeigerSetzen(int pixelX, int pixelY) { (void)pixelX, (void)pixelY; }
    // The scene frames' widgets follow their values; the table window opens for a data set.
    virtual void SzenenRahmenZeigen(int Art) { (void)Art; }
    virtual void DatensatzFensterÖffnen(const QString& Name) { (void)Name; }
    // The question box of the workbench: 2 yes, 1 no, 0 cancel (or another question open).
    virtual short FrageStellen(const QString& Frage) { (void)Frage; return 0; }

private:
    // The selection panel shows BO's name and model; BO stays as it is.
    void bezugZeigen();

    // What the picture is made of.
    void DiagrammZeichnen();
    void FehlerListeZeichnen();
    void ModellBaumZeichnen();
    void VerweisListeZeichnen();
    void LichtquellenKarteZeichnen(double X, double Y, double s);
    void KameraKarteZeichnen(double X, double Y, double s);
    void OhneModellZeichnen(double X, double Y, double s);
    void NichtsGewähltZeichnen(double X, double Y, double s);
    bool hatModell() const;
    double flächenBreite() const;
    double flächenHöhe() const;

    Plattform::Zeichenfläche* temp_ = nullptr;
    std::unique_ptr<cObjekt> hilfsObjekt_;
    QString farbeHintergrund_ = QStringLiteral("Weiß");
    QString farbeRahmen_ = QStringLiteral("cc-rahmen1");
    QString auswahlObjekt_, auswahlModell_;
    std::array<EditorEingabe, AnzahlEingaben + 1> eingaben_;
    int zeigerform_ = 0;

    void zeigerformSetzen(int form) { zeigerform_ = form; }
    void auswahlModellSetzen(const QString& modell)
    {
        auswahlModell_ = modell;
        AuswahlWerteZeigen();
    }
    void VerweisSpringen(short Größe, short Link, bool MitObjekt);
    void ElementSchreiben();
    void ReturnTimerSchalten(bool an);
    void ObjektFrameAnordnen();
    void ObjektFrameBestücken(bool Neu);
    void ObjektÜbernehmen();
    void LichtquelleFrameBestücken(bool Neu);
    void LichtquelleÜbernehmen();
    void KameraFrameBestücken(bool Neu);
    void KameraListenFüllen();
    void KameraÜbernehmen();
    void SzenenRahmenAnordnen(int Art);
    void SzenenRahmenSchließen(int Art);
    void SzeneAuffrischen();

public:
    // Return and Escape while a scene frame is open (states 30, 31, 40, 41, 50, 51).
    void SzenenRahmenTaste(bool Eingabe);
};

} // namespace Applikation
