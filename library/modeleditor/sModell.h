#pragma once
// The component library's model element: it owns one engine for its whole life and shows the
// engine's current sub-model as a structure diagram of states, rates, parameters, branches and
// assignments, with labels in one of four modes, error marks, the error box, the sub-model tree
// and the references list. Everything is drawn on a hidden image (TempFläche) and then shown on
// the visible surface (Zeichenfläche) in one step. The lower bar creates new elements.
//
// Components reach it by member name (properties and methods below); the host keeps its
// settings in a property bag (InitProperties, ReadProperties, WriteProperties).
//
// Files: settings, bag and engine access (sModell.cpp), layout and bars (sModellAnordnen.cpp),
// the diagram (sModellZeichnen.cpp), the boxes over it (sModellUeberlagerungen.cpp), the pointer
// (sModellZeiger.cpp), the element edit box (sModellEditierfeld.cpp), the upper bar, the short
// input and the key polling (sModellKurzeingabe.cpp).
#include "elements/Element.h"
#include "library/engine/cBerechnung.h"
#include "platform/Ereignis.h"
#include "platform/Taktgeber.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QFrame;
class QLabel;

namespace Plattform {
class Eigenschaftsbeutel;
class Zeichenfläche;
}

namespace Quindel {

class Bildfläche;
class sEingabe;
class sLeiste;

class sModell : public QWidget, public Applikation::Element {
public:
    // A rectangle as the boxes store it: top, bottom, left, right (cm).
    struct Feld {
        double oben = 0.0, unten = 0.0, links = 0.0, rechts = 0.0;
    };

    // State shared by drawing, pointer handling and the edit boxes.
    struct Zustand {
        double Genauigkeit = 0.3;
        int Untertitel = 2;            // label mode 1 name, 2 symbol, 3 formula, 4 value
        bool BaumZeigen = false;
        int Interaktionszustand = 0;
        int AuswahlNummer = 0;
        int AuswahlArt = 0;            // 0 none, 1 quantity, 2 rate, 3 assignment
        double AuswahlX = 0.0, AuswahlY = 0.0;
        QString AuswahlName;
        bool Verschoben = false;
        double ZeigerX = 0.0, ZeigerY = 0.0;
        int ZuordnungStartArt = 0, ZuordnungStartNummer = 0;
        double ZuordnungStartX = 0.0, ZuordnungStartY = 0.0;
        int NeueNummer = 0;
        bool FehlerlisteOffen = false;
        bool ZeigerÜberFehlerliste = false;
        double FehlerfeldLinks = 0.0, FehlerfeldOben = 0.0, FehlerfeldRechts = 0.0, FehlerfeldUnten = 0.0;
        std::vector<Feld> BaumFelder;  // entry i at i - 1
        QString BaumHervorgehoben;
        int VerweisModus = 0;
        int VerweisGröße = 0;
        std::vector<Feld> VerweisFelder; // line k at k (line 0 the heading)
        int VerweisHervorgehoben = 0;
    };

    static const QString UntereLeisteListe;
    static const QString ObereLeisteListe;

    explicit sModell(QWidget* eltern = nullptr);
    ~sModell() override;

    // ---- Host hooks ----
    void InitProperties();
    void ReadProperties(const Plattform::Eigenschaftsbeutel& beutel);
    void WriteProperties(Plattform::Eigenschaftsbeutel& beutel) const;

    // ---- Events ----
    Plattform::Ereignis<> ModellÄnderung;
    Plattform::Ereignis<> Klick;
    // A persisted setting changed: its bag key, so that the host saves the bag again.
    Plattform::Ereignis<QString> EigenschaftGeändert;

    // ---- Properties ----
    short ErforderlicheAutomatisch() const { return Berechnung_->ErforderlicheAutomatisch(); }
    void setErforderlicheAutomatisch(short w) { Berechnung_->setErforderlicheAutomatisch(w); }
    short ZuordnungenAutomatisch() const { return Berechnung_->ZuordnungenAutomatisch(); }
    void setZuordnungenAutomatisch(short w) { Berechnung_->setZuordnungenAutomatisch(w); }
    QString AktuellesTeilModell() const { return Berechnung_->AktuellesTeilModell(); }
    void setAktuellesTeilModell(const QString& name);
    QString HauptModellName() const { return Berechnung_->HauptModellName(); }
    void setHauptModellName(const QString& name);
    QString TabellenKapitel(const QString& name) const { return Berechnung_->TabellenKapitel(name); }
    void setTabellenKapitel(const QString& name, const QString& kapitel) { Berechnung_->setTabellenKapitel(name, kapitel); }
    double GrößeX(const QString& name) const { return Berechnung_->X(name); }
    void setGrößeX(const QString& name, double w) { Berechnung_->setX(name, w); }
    double GrößeY(const QString& name) const { return Berechnung_->Y(name); }
    void setGrößeY(const QString& name, double w) { Berechnung_->setY(name, w); }
    double GrößeZ(const QString& name) const { return Berechnung_->z(name); }
    void setGrößeZ(const QString& name, double w) { Berechnung_->setz(name, w); }
    QString Pfad() const { return Pfad_; }
    void setPfad(const QString& pfad);
    QString ModellDatei() const { return ModellDatei_; }
    void setModellDatei(const QString& datei);
    QString Schriftart() const { return Schriftart_; }
    void setSchriftart(const QString& name);
    QString FarbeHintergrund() const { return FarbeHintergrund_; }
    void setFarbeHintergrund(const QString& farbe);
    QString FarbeRahmen() const { return FarbeRahmen_; }
    void setFarbeRahmen(const QString& farbe);
    double ZeichenGröße() const { return ZeichenGröße_; }
    // A size not above 0 or not finite is refused.
    void setZeichenGröße(double g);
    double Benutzerleiste() const { return Benutzerleiste_; }
    // Rounded half to even; a value outside the 16-bit range or not a number is refused.
    void setBenutzerleiste(double w);

    // ---- Methods ----
    double TabellenAbfrage(const QString& name, double eingang) const { return Berechnung_->TabellenAbfrage(name, eingang); }
    QString ListeNamen(bool vektoren, bool skalare);
    QString ListeSchlüssel(bool vektoren, bool skalare) const;
    QString ListeNummern(bool vektoren, bool skalare);
    QVariant ListeTeile() const { return Berechnung_->ListeTeile(); }
    QVariant GrößenAbfrage(const QString& name, const QString& teil) const { return Berechnung_->GrößenAbfrage(name, teil); }
    double SIFaktor(const QString& name) const { return Berechnung_->SIFaktor(name); }
    double TabelleMinX(const QString& name) const { return Berechnung_->TabelleMinX(name); }
    double TabelleMinY(const QString& name) const { return Berechnung_->TabelleMinY(name); }
    double TabelleMaxX(const QString& name) const { return Berechnung_->TabelleMaxX(name); }
    double TabelleMaxY(const QString& name) const { return Berechnung_->TabelleMaxY(name); }
    void TabellenKapitelZuweisen(const QString& kapitel);
    void Berechnen();
    void ListeErforderlicheGrößen(const QString& liste) { Berechnung_->ListeErforderlicheGrößen(liste); }
    void DatensatzEinlesen(const QString& datei, const QString& kapitel);
    void ModellEinlesen();
    // True while the model has changes that are not saved, also those a failed write could
    // not put into the working copy.
    bool ModellGeändert() const { return ungesichert_ || Berechnung_->ModellGeändert() != 0; }
    // Commits the model to its file (the previous file stays as ".bak") and raises ModellÄnderung.
    void ModellSpeichern();
    // The engine forgets its working copy; the model in memory and the view stay.
    void ModellVerwerfen();
    void FarbschemaAktualisieren() override;

    // ---- Drawing and layout ----
    void Neuzeichnen();
    // The drawing steps of Neuzeichnen on another surface of the same size (in centimetres).
    void ZeichnenAuf(Plattform::Zeichenfläche& fläche);
    void Anordnen();
    // The lower bar's button with that caption was pressed.
    void LeisteGewählt(const QString& beschriftung);
    // The upper bar's, the edit box's and the short input's buttons.
    void ObereLeisteGewählt(const QString& beschriftung);
    void SchalterGewählt(const QString& beschriftung);
    void KurzeingabeGewählt(const QString& beschriftung);

    // ---- Pointer on the drawing: button 1 left, 2 right; X, Y in centimetres ----
    void MouseDown(int Button, int Shift, double X, double Y);
    void MouseMove(int Button, int Shift, double X, double Y);
    void MouseUp(int Button, int Shift, double X, double Y);

    // Label of quantity (art 1) or rate (art 2) n in the current label mode; empty for others.
    QString Beschriftung(int n, int art) const;
    // Link mask of quantity n: "d" first for a link of direction 0, "u" second for direction 1.
    QString Verknüpfungsmaske(int n) const;
    // Info text of the chosen element (lines split by a line feed); asking starts the key
    // polling of the edit box, as every redraw does.
    QString AuswahlInfotext();
    // End points of assignment n relative to the origin: x1, x2, y1, y2.
    std::array<double, 4> ZuordnungEndpunkte(int n);

    // ---- Access for the element's other parts and for tests ----
    cBerechnung& Berechnung() { return *Berechnung_; }
    const cBerechnung& Berechnung() const { return *Berechnung_; }
    Zustand& zustand() { return z_; }
    const Zustand& zustand() const { return z_; }
    const QString& GespeicherterHauptModellName() const { return GespeicherterHauptModellName_; }
    // The element's own message (a refused model file name), shown in the error box before the
    // engine's errors; empty when there is none.
    const QString& Meldung() const { return Meldung_; }
    // The image last drawn (TempFläche) and the surface that shows it.
    const QImage& TempBild() const { return tempBild_; }
    QWidget& Zeichenfläche() { return *zeichenfläche_; }
    sLeiste& Leiste() { return *leiste_; }
    sLeiste& LeisteOben() { return *leisteOben_; }
    QFrame& Editierfeld() { return *editierfeld_; }
    QFrame& KurzeingabeFeld() { return *kurzeingabeFeld_; }
    sEingabe& Eingabe(int k);
    sEingabe& KurzeingabeEingabe() { return *kurzeingabeEingabe_; }
    sLeiste& KurzeingabeLeiste() { return *kurzeingabeLeiste_; }
    sLeiste& Schalter() { return *schalter_; }
    QColor RahmenRandfarbe() const { return rahmenRandfarbe_; }
    QLabel& Überschrift() { return *überschrift_; }
    QLabel& KurzeingabeÜberschrift() { return *kurzeingabeÜberschrift_; }
    // The key polling of the edit box and of the short input (100 ms each); tests put hand
    // timers in their place.
    Plattform::Taktgeber& ReturnTimer() { return *returnTimer_; }
    Plattform::Taktgeber& KurzeingabeTimer() { return *kurzeingabeTimer_; }
    void setReturnTimer(std::unique_ptr<Plattform::Taktgeber> t);
    void setKurzeingabeTimer(std::unique_ptr<Plattform::Taktgeber> t);
    // Where the last link jump asked the mouse pointer to go (pixels of the element).
    std::optional<QPoint> ZeigerZiel() const { return zeigerZiel_; }
    QWidget* steuerelement() override { return this; }

protected:
    std::span<const Applikation::Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Applikation::Methode> eigeneMethoden() const override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Drawing steps.
    void LeerKreuzZeichnen(Bildfläche& f);
    void StrukturZeichnen(Bildfläche& f);
    void FehlerlisteZeichnen(Bildfläche& f);
    void ModellbaumZeichnen(Bildfläche& f);
    void VerweislisteZeichnen(Bildfläche& f);
    void VorschauZeichnen(Bildfläche& f);
    QString BeschriftungName(int n, int art) const;
    QString BeschriftungFormelzeichen(int n, int art) const;
    QString BeschriftungFormel(int n, int art) const;
    QString BeschriftungWert(int n, int art) const;
    QString AuswahlFehlertext();
    void NeuesElementAnlegen();

    // Pointer handling.
    void NächstesElementSuchen(double X, double Y);
    void SymbolVerschieben(double X, double Y);
    void UrsprungVerschieben(double X, double Y);
    void ElementPlatzieren(double X, double Y);
    void VerweisFolgen();
    void VerweisWählen();
    void VerweisSpringen(int k);
    void ZeigerSetzen(double X, double Y);
    void ÄnderungsrateAnlegen();
    void ZuordnungAnlegen();
    void ZeigerformSetzen(bool verschieben);

    // Edit box.
    void EditierfeldÖffnen(const QString& AlterName);
    void EditierfeldAnpassen();
    void TabSprung(int k, int Richtung);
    void EingabenÜbernehmen();
    void ReturnTick();

    // Upper bar and short input.
    void KurzeingabeÖffnen(const QString& Titel, const QString& Beschriftung, const QString& Wert);
    void KurzeingabeTick();
    // False when the write failed: the model in memory then keeps the edit, is not read again
    // and the engine's record of the failure stays shown in the error box.
    bool ModellÜbernehmen(bool Temporär);
    // The working copy after a drag or pan; a failure keeps the change marked as unsaved.
    void ArbeitskopieSchreiben();
    void ÄnderungenVerwerfen();
    void ModellDateiWeitergeben();
    void timerVerbinden();
    void bildZeigen();
    // Height of "abc" on the hidden image in the font it kept from the last drawing.
    double tempTextHöhe();
    void gemeldet(const QString& schlüssel) { EigenschaftGeändert(schlüssel); }

    std::unique_ptr<cBerechnung> Berechnung_;
    Zustand z_;
    // An edit lives only in memory because writing the working copy failed.
    bool ungesichert_ = false;
    QString Meldung_;
    QString GespeicherterHauptModellName_ = QStringLiteral("Standard");
    double ZeichenGröße_ = 1.0;
    short Benutzerleiste_ = 3;
    QString Schriftart_ = QStringLiteral("Arial");
    QString FarbeHintergrund_ = QStringLiteral("Weiß");
    QString FarbeRahmen_ = QStringLiteral("cc-rahmen1");
    QString Pfad_;
    QString ModellDatei_ = QStringLiteral("Standard.mod");

    QImage tempBild_;
    double tempTextHöhe_ = 0.0;
    QColor hintergrund_ = Qt::white;
    QColor rahmenRandfarbe_;
    QWidget* zeichenfläche_ = nullptr;
    sLeiste* leiste_ = nullptr;
    sLeiste* leisteOben_ = nullptr;
    QFrame* editierfeld_ = nullptr;
    std::array<sEingabe*, 20> eingaben_{};
    sLeiste* schalter_ = nullptr;
    QLabel* überschrift_ = nullptr;
    QFrame* rahmenOben_ = nullptr;
    QFrame* rahmen_ = nullptr;
    QFrame* kurzeingabeFeld_ = nullptr;
    sEingabe* kurzeingabeEingabe_ = nullptr;
    sLeiste* kurzeingabeLeiste_ = nullptr;
    QLabel* kurzeingabeÜberschrift_ = nullptr;
    QFrame* kurzeingabeRahmen_ = nullptr;
    QFrame* kurzeingabeRahmenOben_ = nullptr;
    std::unique_ptr<Plattform::Taktgeber> returnTimer_;
    std::unique_ptr<Plattform::Taktgeber> kurzeingabeTimer_;
    std::optional<QPoint> zeigerZiel_;
};

} // namespace Quindel
