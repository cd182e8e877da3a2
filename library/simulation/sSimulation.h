#pragma once
// The component library's traffic view: one scene of objects (each with its own engine),
// traffic lights, roads, items, vector arrows and linear combinations, numbered from 1 in the
// order of creation, drawn in a top or side view on two picture boxes shown in turn, with a
// toolbar, a view bar, a vector editor bar and an error box. Hosts set its properties and call
// its members by name; a host keeps its 24 settings in a property bag.
//
// Files: settings, properties, events and the error box (sSimulation.cpp), scene building and
// the object file (sSimulationSzene.cpp), layout, scale, camera and drawing
// (sSimulationAnsicht.cpp), the animation step, road grip, lights, collisions and vector
// arrows (sSimulationSchritt.cpp), access by name (sSimulationName.cpp), elements by number
// and queries on an object's model (sSimulationAbfragen.cpp), toolbar, bars and mouse
// (sSimulationBedienung.cpp).
#include "elements/Element.h"
#include "library/simulation/Ansichtswerte.h"
#include "library/simulation/Bildfeld.h"
#include "library/simulation/Kollisionspaare.h"
#include "library/simulation/Kopplungsbuch.h"
#include "library/simulation/SimulationEinstellungen.h"
#include "library/simulation/cAmpel.h"
#include "library/simulation/cGegenstand.h"
#include "library/simulation/cLinearkombi.h"
#include "library/simulation/cObjekt.h"
#include "library/simulation/cStrasse.h"
#include "library/simulation/cVektor.h"
#include "platform/Ereignis.h"
#include "platform/Taktgeber.h"
#include "stores/cAufzeichnungsDatei.h"

#include <QImage>
#include <QVariant>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFrame;
class QPagedPaintDevice;
class QLabel;

namespace Plattform {
class Eigenschaftsbeutel;
}

// Properties of one scene element reached by its number; a number outside its kind reads the
// neutral value (0, False, empty text) and writes nothing. Each row: value type, name, the
// element, the element's property to read and to write (a public variable, or a getter and a
// setter), and what follows a write: Nichts; Zeichnen (drawn at once while the timer is stopped);
// Laden (the object takes its data set and drawing for the current view again, then Zeichnen).
#define QUINDEL_SIMULATION_ELEMENTWERTE(ZEILE)                                                                     \
    ZEILE(bool, AmpelFesteProportionen, Ampel, &cAmpel::FesteProportionen, &cAmpel::FesteProportionen, Nichts)     \
    ZEILE(double, AmpelBreite, Ampel, &cAmpel::Breite, &cAmpel::setBreite, Nichts)                                 \
    ZEILE(double, AmpelHöhe, Ampel, &cAmpel::Höhe, &cAmpel::setHöhe, Nichts)                                       \
    /* The phase last reported stays: the next step reports the change. */                                         \
    ZEILE(int, AmpelZustand, Ampel, &cAmpel::Zustand, &cAmpel::setZustand, Nichts)                                 \
    ZEILE(double, AmpelPositionX, Ampel, &cAmpel::PositionX, &cAmpel::PositionX, Nichts)                           \
    ZEILE(double, AmpelPositionY, Ampel, &cAmpel::PositionY, &cAmpel::PositionY, Nichts)                           \
    ZEILE(double, AmpelPositionZ, Ampel, &cAmpel::PositionZ, &cAmpel::PositionZ, Nichts)                           \
    ZEILE(double, GegenstandsPositionX, Gegenstand, &cGegenstand::PositionX, &cGegenstand::PositionX, Nichts)      \
    ZEILE(double, GegenstandsPositionY, Gegenstand, &cGegenstand::PositionY, &cGegenstand::PositionY, Nichts)      \
    ZEILE(double, GegenstandsPositionZ, Gegenstand, &cGegenstand::PositionZ, &cGegenstand::PositionZ, Nichts)      \
    ZEILE(short, ObjektKopplungsinstanz, Objekt, &cObjekt::Kopplungsinstanz, &cObjekt::setKopplungsinstanz, Nichts) \
    ZEILE(QString, ObjektFarbe1, Objekt, &cObjekt::Farbe1, &cObjekt::setFarbe1, Zeichnen)                          \
    ZEILE(QString, ObjektFarbe2, Objekt, &cObjekt::Farbe2, &cObjekt::setFarbe2, Zeichnen)                          \
    ZEILE(QString, ObjektObjektName, Objekt, &cObjekt::ObjektName, &cObjekt::setObjektName, Laden)                 \
    ZEILE(QString, ObjektZeichnungsName, Objekt, &cObjekt::ZeichnungsName, &cObjekt::setZeichnungsName, Laden)     \
    ZEILE(QString, ObjektModellName, Objekt, &cObjekt::ModellName, &cObjekt::setModellName, Zeichnen)              \
    ZEILE(QString, ObjektDatenName, Objekt, &cObjekt::DatenName, &cObjekt::setDatenName, Laden)                    \
    ZEILE(QString, VektorPhysikalischeGröße, Vektor, &cVektor::Größe, &cVektor::Größe, Nichts)                     \
    ZEILE(double, LinearKombiKreisRadius, Linearkombi, &cLinearkombi::KreisRadius, &cLinearkombi::KreisRadius, Nichts) \
    ZEILE(double, LinearKombiKreisDicke, Linearkombi, &cLinearkombi::KreisDicke, &cLinearkombi::KreisDicke, Nichts) \
    ZEILE(QString, LinearKombiKreisFarbe, Linearkombi, &cLinearkombi::KreisFarbe, &cLinearkombi::KreisFarbe, Nichts) \
    ZEILE(bool, LinearKombiAktiv, Linearkombi, &cLinearkombi::Aktiv, &cLinearkombi::Aktiv, Nichts)

// The same with a further whole-number index that the element itself checks (a light's phase
// 1 to 4; a combination's vector 1 to 3).
#define QUINDEL_SIMULATION_TEILWERTE(ZEILE)                                                                        \
    ZEILE(double, AmpelPhasenDauer, Ampel, &cAmpel::PhasenDauer, &cAmpel::setPhasenDauer, Nichts)                  \
    ZEILE(QString, LinearKombiVektorFarbe, Linearkombi, &cLinearkombi::Farbe, &cLinearkombi::setFarbe, Nichts)

// A quantity of an object's model by name (letter case ignored), through the object's engine:
// values in the quantity's own unit, angles as stored; a name the model lacks reads the neutral
// value and writes nothing.
#define QUINDEL_SIMULATION_MODELLWERTE(ZEILE)                                                                      \
    ZEILE(double, ObjektBetrag, &cBerechnung::Betrag, &cBerechnung::setBetrag, Nichts)                             \
    ZEILE(double, ObjektRichtungswinkel, &cBerechnung::Richtungswinkel, &cBerechnung::setRichtungswinkel, Nichts)  \
    ZEILE(double, ObjektHöhenwinkel, &cBerechnung::Höhenwinkel, &cBerechnung::setHöhenwinkel, Nichts)              \
    ZEILE(double, ObjektX, &cBerechnung::X, &cBerechnung::setX, Nichts)                                            \
    ZEILE(double, ObjektY, &cBerechnung::Y, &cBerechnung::setY, Nichts)                                            \
    ZEILE(double, ObjektZ, &cBerechnung::z, &cBerechnung::setz, Nichts)                                            \
    ZEILE(QString, ObjektTabellenKapitel, &cBerechnung::TabellenKapitel, &cBerechnung::setTabellenKapitel, Zeichnen)

#define QUINDEL_SIMULATION_ELEMENTWERT_DEKL(T, N, ...)                                                             \
    T N(short Nummer) const;                                                                                       \
    void set##N(short Nummer, T w);
#define QUINDEL_SIMULATION_TEILWERT_DEKL(T, N, ...)                                                                \
    T N(short Nummer, int Index) const;                                                                            \
    void set##N(short Nummer, int Index, T w);
#define QUINDEL_SIMULATION_MODELLWERT_DEKL(T, N, ...)                                                              \
    T N(short Nummer, const QString& GrößenName) const;                                                            \
    void set##N(short Nummer, const QString& GrößenName, T w);

namespace Quindel {

class sEingabe;
class sGrößenwahl;
class sLeiste;
class sSchalter;

class sSimulation : public QWidget, public Applikation::Element {
public:
    explicit sSimulation(QWidget* eltern = nullptr);
    ~sSimulation() override;

    // ---- Host hooks ----
    void InitProperties();
    // The bag should compare keys without regard to letter case.
    void ReadProperties(const Plattform::Eigenschaftsbeutel& beutel);
    void WriteProperties(Plattform::Eigenschaftsbeutel& beutel) const;

    // ---- Events (a host receives number k as its event k + 8) ----
    Plattform::Ereignis<double&, double&> MausKlick;                      // 1, never raised
    Plattform::Ereignis<double&, double&> MausBewegung;                   // 2, never raised
    Plattform::Ereignis<QString&> SchalterGedrückt;                       // 3
    Plattform::Ereignis<double&> Zeitschritt;                             // 4
    Plattform::Ereignis<> WiedergabeEnde;                                 // 5, never raised
    Plattform::Ereignis<short&, short&> HaftungsZustandsÄnderung;         // 6, never raised
    Plattform::Ereignis<short&, short&> KollisionsEreignis;               // 7
    Plattform::Ereignis<short&, int&, double&> KollisionGegenstand;       // 8
    Plattform::Ereignis<short&, int&, int&> AmpelUmgesprungen;            // 9
    Plattform::Ereignis<short&, short&> DiagrammrelevanteÄnderung;        // 10
    Plattform::Ereignis<short&, short&, double&, double&, double&> DiagrammEinzelwert; // 11
    Plattform::Ereignis<> DiagrammWertübernahme;                          // 12
    Plattform::Ereignis<> BerechnungDurchgeführt;                         // 13
    Plattform::Ereignis<> StatusBewegung;                                 // 14
    // A property was set: the name under which the host's bag must be written again.
    Plattform::Ereignis<QString> EigenschaftGeändert;

    // Read and written directly by the host.
    bool KollisionAussetzen = false;

    // ---- Properties ----
    bool StatusAnzeigen() const { return e_.StatusAnzeigen; }
    void setStatusAnzeigen(bool w);
    short AuswahlLeiste() const { return e_.AuswahlLeiste; }
    void setAuswahlLeiste(short w);
    short IterationsModus() const { return e_.IterationsModus; }
    void setIterationsModus(short w);
    short IterationsVerfahren() const { return e_.IterationsVerfahren; }
    void setIterationsVerfahren(short w);
    short Bezugsobjekt() const { return e_.Bezugsobjekt; }
    void setBezugsobjekt(short w);
    short Kamera() const { return e_.Kamera; }
    void setKamera(short w);
    QString Perspektive() const { return e_.Perspektive; }
    void setPerspektive(const QString& w);
    QString Pfad() const { return e_.Pfad; }
    void setPfad(const QString& w);
    QString ModellDatei() const { return e_.ModellDatei; }
    void setModellDatei(const QString& w);
    QString SzenarioDatei() const { return e_.SzenarioDatei; }
    void setSzenarioDatei(const QString& w);
    QString VektorDatei() const { return e_.VektorDatei; }
    void setVektorDatei(const QString& w);
    QString ObjektDatei() const { return e_.ObjektDatei; }
    void setObjektDatei(const QString& w);
    QString DatenDatei() const { return e_.DatenDatei; }
    void setDatenDatei(const QString& w);
    QString ZeichnungsDatei() const { return e_.ZeichnungsDatei; }
    void setZeichnungsDatei(const QString& w);
    bool Autoreverse() const { return Autoreverse_; }
    void setAutoreverse(bool w);
    short Benutzerleiste() const { return e_.Benutzerleiste; }
    void setBenutzerleiste(short w);
    QString Schriftart() const;
    void setSchriftart(const QString& w);
    // The decimal text of the first surface's background colour number.
    QString FarbeHintergrund() const;
    void setFarbeHintergrund(const QString& w);
    QString FarbeRahmen() const { return e_.FarbeRahmen; }
    void setFarbeRahmen(const QString& w);
    QString HintergrundBild() const { return e_.HintergrundBild; }
    void setHintergrundBild(const QString& w);
    double IterationsIntervall() const { return e_.IterationsIntervall; }
    void setIterationsIntervall(double w);
    double ZeitFaktor() const { return e_.ZeitFaktor; }
    void setZeitFaktor(double w);
    double MaßstabEinsZu() const { return e_.MaßstabEinsZu; }
    void setMaßstabEinsZu(double w);
    int MaßstabAnzeigen() const { return e_.MaßstabAnzeigen; }
    void setMaßstabAnzeigen(int w);
    bool InternerTimer() const;
    void setInternerTimer(bool w);
    bool BerechnungAussetzen() const { return BerechnungAussetzen_; }
    void setBerechnungAussetzen(bool w);
    // The scene point at the lower left corner of the surfaces; set without redraw or notice.
    double KamerapositionX() const { return KamerapositionX_; }
    void setKamerapositionX(double w) { KamerapositionX_ = w; }
    double KamerapositionY() const { return KamerapositionY_; }
    void setKamerapositionY(double w) { KamerapositionY_ = w; }
    double KamerapositionZ() const { return KamerapositionZ_; }
    void setKamerapositionZ(double w) { KamerapositionZ_ = w; }

    // ---- Functions ----
    QString TempDateiAufzeichnung() const { return TempDateiAufzeichnung_; }
    int AufzeichnungsStatus() const { return AufzeichnungsStatus_; }
    // The visible extent of the surfaces in scene metres.
    double Höhe();
    double Breite();
    double AnzahlObjekte() const { return static_cast<double>(Objekte_.size()); }
    double AnzahlAmpeln() const { return static_cast<double>(Ampeln_.size()); }
    double AnzahlVektoren() const { return static_cast<double>(Vektoren_.size()); }
    double AnzahlLinearkombis() const { return static_cast<double>(Linearkombis_.size()); }
    double IterationAngepasst() const { return IterationAngepasst_; }
    double ZeitPunkt() const { return ZeitPunkt_; }

    // ---- Scene building ----
    void ErzeugeObjekt(const QString& wObjektName, const QString& wModellName, const QString& wDatenName,
                       const QString& wZeichnungsName, const QString& wFarbe1, const QString& wFarbe2);
    // Optional arguments not given are nullopt (an invalid QVariant also counts as not given).
    void ErzeugeAmpel(double PositionX, double PositionY, double PositionZ, int Ansicht, int Zustand = 1,
                      const QVariant& Höhe = {}, const QVariant& Breite = {});
    void ErzeugeStraße(double PositionX, double PositionY, double PositionZ, int Typ,
                       const QString& Farbe = QStringLiteral("MittelGrau"), const QVariant& KantenLänge = {},
                       const QVariant& RelativeFahrbahnbreite = {}, const QVariant& Haftung = {});
    void ErzeugeGegenstand(int Typ, double PositionX, double PositionY, double PositionZ, const QVariant& Höhe = {},
                           const QVariant& Breite = {}, const QString& Farbe1 = QStringLiteral("HellGrau"),
                           const QString& Farbe2 = QStringLiteral("DunkelRot"), const QVariant& wDurchlässig = {});
    void ErzeugeVektor(short ObjektNummer, const QString& PhysikalischeGröße, const QString& VektorFarbe,
                       const QString& WertAnpassung, double Breite, double Länge, const QVariant& Beschriftung);
    void ErzeugeLinearkombi(short ObjektNummer, const QString& PhysikalischeGröße1, const QString& PhysikalischeGröße2,
                            const QString& VektorFarbe1, const QString& VektorFarbe2, const QString& VektorFarbe3,
                            bool Strichel, const QVariantList& optional = {});
    void KonfigurationObjekt(short ObjektNummer, const QString& ObjektName, const QString& Ansicht,
                             const QString& Farbe1, const QString& Farbe2, double PositionX, double PositionY,
                             const QVariant& Richtung = {});
    void KonfigurationAmpel(short AmpelNummer, double PositionX, double PositionY, int Ansicht, int Zustand = 1,
                            const QVariant& Höhe = {}, const QVariant& Breite = {});
    void KonfigurationStraße(short StraßenNummer, double PositionX, double PositionY, double PositionZ, int Typ,
                             const QString& Farbe = QStringLiteral("MittelGrau"), const QVariant& KantenLänge = {},
                             const QVariant& RelativeFahrbahnbreite = {}, const QVariant& Haftung = {});
    void KonfigurationGegenstand(short GegenstandsNummer, int Typ, const QString& Ansicht, double PositionX,
                                 double PositionY, double PositionZ, const QVariant& Höhe = {},
                                 const QVariant& Breite = {}, const QString& Farbe1 = QStringLiteral("HellGrau"),
                                 const QString& Farbe2 = QStringLiteral("DunkelRot"), bool Durchlässig = true);
    void KonfigurationVektor(short VektorNummer, short ObjektNummer, const QString& Größe, const QString& VektorFarbe,
                             const QVariant& Beschriftung = {});
    void ObjekteLöschen();
    void SzenarioLöschen();
    void VektorenLöschen();
    void LöscheLetztesObjekt();
    void LöscheAlleGegenstände(int wTyp);
    void ModellAktualisieren();
    void ObjekteAktualisieren();

    // ---- Object file ----
    void ObjektDateiEinlesen();
    void ObjektDateiSchreiben();

    // ---- View ----
    void MaßstabsAnpassung();
    void BezugsobjektFestlegen(short ObjektNummer = 0, short Kameraführung = 0, double PositionX = 0.0,
                               double PositionY = 0.0, double PositionZ = 0.0, double Richtungswinkel = 0.0,
                               double Höhenwinkel = 0.0);
    void BezugSpringend();
    void BezugNachführen();
    void BezugObjekt();
    void BezugStraße();
    void BezugAktualisieren();
    void AusschnittZurücksetzen();
    void WarntextAnzeigen(const QString& Inhalt, double Schriftgröße, const QString& SchriftFarbe);

    // ---- Collisions ----
    short AnzahlKollisionen() const { return AnzahlKollisionen_; }
    void KollisionsPrüfung();
    // Object numbers outside the scene do nothing.
    void Kollision(short Objekt1, short Objekt2);
    void KollisionGegenstandSub(short ObjektNummer, int GegenstandsNummer);
    void KollisionenLöschen();

    // ---- Run and drawing ----
    void TimerStart();
    void TimerStop();
    void TimerStartStop();
    // Intern True: a full step (the timer's); anything else a still step that recomputes the
    // engines for dt = 0 and redraws without advancing time, lights or collisions.
    void Animationsschritt(const QVariant& Intern = {});
    void StraßendatenZuweisen();
    void Zeichnen(bool Drucken);
    void Umschalten();
    void Neustart();
    void FarbschemaAktualisieren() override;

    // ---- Elements by number, queries on an object's model ----
    double StraßeRelativeFahrbahnbreite(short Nummer) const;
    void setStraßeRelativeFahrbahnbreite(short Nummer, double w);
    QUINDEL_SIMULATION_ELEMENTWERTE(QUINDEL_SIMULATION_ELEMENTWERT_DEKL)
    QUINDEL_SIMULATION_TEILWERTE(QUINDEL_SIMULATION_TEILWERT_DEKL)
    QUINDEL_SIMULATION_MODELLWERTE(QUINDEL_SIMULATION_MODELLWERT_DEKL)
    short Kopplung(short ObjektNummer) const;
    double GrößenAbfrage(short ObjektNummer, const QString& GrößenName, const QString& GrößenTeil) const;
    enum class Listenart { Namen, Nummern, Schlüssel, Zeichen, Einheiten };
    QString Liste(short ObjektNummer, Listenart art, bool VektorenAufnehmen, bool SkalareAufnehmen);
    QString ListeNamen(short n, bool v, bool s) { return Liste(n, Listenart::Namen, v, s); }
    QString ListeNummern(short n, bool v, bool s) { return Liste(n, Listenart::Nummern, v, s); }
    QString ListeSchlüssel(short n, bool v, bool s) { return Liste(n, Listenart::Schlüssel, v, s); }
    QString ListeZeichen(short n, bool v, bool s) { return Liste(n, Listenart::Zeichen, v, s); }
    QString ListeEinheiten(short n, bool v, bool s) { return Liste(n, Listenart::Einheiten, v, s); }
    QString ListeTeile(short ObjektNummer) const;
    QString GrößenEinheit(short ObjektNummer, const QString& GrößenName) const;
    QString GrößenFormelzeichen(short ObjektNummer, const QString& GrößenName) const;
    int GrößeVektoriell(short ObjektNummer, const QString& GrößenName) const;
    bool LinearKombiKreisberührung(short Nummer) const;

    // ---- Toolbar, bars and mouse (surface units: scene metres, y downward) ----
    void LeisteKlick(const QString& Beschriftung);
    void AuswahlZeitGeändert();
    // The choice lists of both bars and of the quantity chooser.
    void AuswahlListenFüllen();
    // A field of the view bar or of the vector editor bar (the quantity chooser is
    // "AuswahlVektorGröße") was changed by the user (by its name).
    void AnsichtsFeldGeändert(const QString& feld);
    void VektorFeldGeändert(const QString& feld);
    void VektorNummerPrüfen();
    void VektorEingabenAnzeigen();
    void MausGedrückt(double X, double Y);
    void MausBewegt(double X, double Y);
    void MausLosgelassen();
    int NullpunktAnzeigen() const { return NullpunktAnzeigen_; }

    // ---- Printing ----
    void DruckenMitDialog();
    void Drucken();
    bool Drucken(QPagedPaintDevice& drucker);
    // Where Drucken writes a PDF when there is no printer (empty: "Simulation.pdf" in Pfad); a
    // file of that name is never replaced, the printout takes the next free "… (2).pdf".
    QString DruckDatei;

    // ---- Scenario and vector files ----
    void LadeSzenario();
    void VektorDateiSchreiben();
    void VektorDateiEinlesen();

    // ---- Recording and playback ----
    void WiedergabeStarten();
    void AufnahmeStarten();
    void AufzeichnungSpeichern(const QString& DateiName);
    void AufzeichnungSpeichernMitDialog();
    void AufzeichnungÖffnen(const QString& DateiName);
    void AufzeichnungÖffnenMitDialog();
    // Places the reading position at ZeitPunkt (after the time marker was dragged).
    void AufzeichnungSuchen();
    double Schreibposition() const { return Schreibposition_; }
    double Leseposition() const { return Leseposition_; }
    double AufzeichnungsEnde() const { return AufzeichnungsEnde_; }
    // The file dialogs (save True or open, title, filter); tests hand in their own.
    std::function<QString(bool, const QString&, const QString&)> DateiDialog;

    // ---- Toolbar commands ----
    void AutoreverseUmschalten();
    void StatusUmschalten();
    void LinealUmschalten();

    // ---- Access for the control's other parts and for tests ----
    cObjekt* Objekt(int n) const;
    cAmpel* Ampel(int n) const;
    cStraße* Straße(int n) const;
    cGegenstand* Gegenstand(int n) const;
    double AnzahlStraßen() const { return static_cast<double>(Straßen_.size()); }
    double AnzahlGegenstände() const { return static_cast<double>(Gegenstände_.size()); }
    cVektor* Vektor(int n) const;
    cLinearkombi* Linearkombi(int n) const;
    // The timer and the clock (seconds, monotonic) the step measures with; tests hand in their own.
    void TaktgeberSetzen(std::unique_ptr<Plattform::Taktgeber> t);
    void UhrSetzen(std::function<double()> uhr);
    int ZeitgeberIntervall() const { return Intervall_; }
    const std::array<double, 4>& Zeitleiste() const { return Zeitleiste_; }
    bool ZeitZiehen = false;
    void setNullpunktAnzeigen(int w) { NullpunktAnzeigen_ = w; }
    Bildfeld& Zeichenfläche1() { return fläche1_; }
    Bildfeld& Zeichenfläche2() { return fläche2_; }
    Bildfeld* Zeichenziel() { return Zeichenziel_; }
    // The surface shown now (the one not being drawn).
    const QImage& sichtbaresBild() const;
    bool FehlerSichtbar() const { return FehlerSichtbar_; }
    bool FehlerKastenSichtbar() const;
    QString FehlerText() const;
    void FehlerBestätigen();
    Plattform::Taktgeber& Zeitgeber() { return *Zeitgeber_; }
    sLeiste& Leiste() { return *Leiste_; }
    sEingabe& Eingabe(const QString& name);
    sSchalter& SchalterVektorenSpeichern() { return *SchalterVektorenSpeichern_; }
    sGrößenwahl& AuswahlVektorGröße() { return *AuswahlVektorGröße_; }
    QWidget& AuswahlPanel(int i) { return *(i == 1 ? AuswahlPanel1_ : AuswahlPanel2_); }
    QFrame& FehlerKasten() { return *FehlerKasten_; }
    QWidget& FlächenAnzeige() { return *anzeige_; }
    double SkalaHöhe() const { return SkalaHöhe_; }
    double SkalaBreite() const { return SkalaBreite_; }
    double FlächenPixelFaktor() const { return FlächenPixelFaktor_; }
    double AnsichtX() const { return AnsichtX_; }
    double AnsichtY() const { return AnsichtY_; }
    double AnsichtZ() const { return AnsichtZ_; }
    double AnsichtRichtung() const { return AnsichtRichtung_; }
    double AnsichtDrehung() const { return AnsichtDrehung_; }
    bool BezugAktiv() const { return BezugAktiv_; }
    const QString& Warntext() const { return Warntext_; }
    QWidget* steuerelement() override { return this; }

    // The error box (file, picture, print and recording failures).
    void FehlerAnzeigen(const QString& text);
    void FehlerVerbergen();
    void Anordnen();

protected:
    std::span<const Applikation::Eigenschaft> eigeneEigenschaften() const override;
    std::span<const Applikation::Methode> eigeneMethoden() const override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void gemeldet(const QString& name) { EigenschaftGeändert(name); }
    // A setting that only stores its value and reports the change.
    template <typename T>
    void speichern(T& ziel, const T& wert, const QString& name)
    {
        ziel = wert;
        gemeldet(name);
    }
    // What follows the write of an element property (see QUINDEL_SIMULATION_ELEMENTWERTE).
    enum class Nachher { Nichts, Zeichnen, Laden };
    void nachSchreiben(short ObjektNummer, Nachher was);
    bool läuft() const;
    void neuZeichnenWennAngehalten();
    void TimerIntervallSetzen();
    void IterationsVerfahrenÜbertragen();
    void ObjektZeileLesen(const QString& zeile);
    void AusschnittAnpassen();
    void AnsichtNachführen();
    void Voreinstellung(short modus);
    void ObjekteRechnen(double dt);
    void ZeitschrittBestimmen();
    void ZeitFortschreiben();
    void AmpelnSchalten();
    void AmpelZustandMelden(int n);
    void VektorenAktualisieren();
    double jetzt() const;
    Ansichtswerte ansicht();
    void hintergrundSetzen(const QColor& farbe);
    void SzenarioZeileLesen(const QString& Zeile);
    void VektorZeileLesen(QString& Zeile);
    // The quantity chooser's lists from the vector quantities of an engine, with or without the
    // leading entries "<Leer>", "Vektor" and "?".
    void GrößenListenSetzen(cBerechnung& E, bool mitLeer);
    void TempDateiAnlegen();
    void TempDateiLöschen();
    void AufzeichnungZurücksetzen();
    void AufzeichnungSchreiben();
    void AufzeichnungLesen();
    // The head record naming the recording as it stands.
    Applikation::AufzeichnungsDatensatz Kopf() const;
    // The reason when the copy failed, empty on success.
    QString AufzeichnungKopieren(const QString& von, const QString& nach);
    QString dateiWählen(bool speichern, const QString& titel, const QString& filter);

    SimulationEinstellungen e_;
    std::vector<std::unique_ptr<cObjekt>> Objekte_;
    std::vector<std::unique_ptr<cAmpel>> Ampeln_;
    std::vector<int> GemeldeterAmpelZustand_;
    std::vector<std::unique_ptr<cStraße>> Straßen_;
    std::vector<std::unique_ptr<cGegenstand>> Gegenstände_;
    std::vector<std::unique_ptr<cVektor>> Vektoren_;
    std::vector<std::unique_ptr<cLinearkombi>> Linearkombis_;
    short AnzahlKollisionen_ = 0;
    // The collision test's picture of the objects and the candidates of one object, kept
    // between steps.
    std::vector<Kollisionspaare::Körper> KollisionsKörper_, KollisionsKörperNeu_;
    Kollisionspaare::Suche KollisionsSuche_;
    std::vector<int> KollisionsKandidaten_;
    // The numbers of "Masse" and "Geschwindigkeit" of every object, read with the places.
    std::vector<std::array<short, 2>> KollisionsNummern_;
    // Within a collision test that no handler watches, the couplings are kept in the book.
    bool KollisionUnbeobachtet_ = false;
    bool KopplungenImBuch_ = false;
    Kopplungsbuch Kopplungen_;
    std::vector<short> KopplungenVorher_;
    void KollisionsKörperLesen(std::vector<Kollisionspaare::Körper>& körper);
    // An object's coupling of the moment (in the book while it is kept there).
    short KopplungJetzt(int ObjektNummer)
    {
        if (KopplungenImBuch_)
            return Kopplungen_.kopplung(ObjektNummer - 1);
        const cObjekt* o = Objekt(ObjektNummer);
        return o ? o->Kopplungsinstanz() : 0;
    }
    void GruppenwerteSchreiben(std::size_t i, const Kopplungsbuch::Werte& w);
    void GruppenwerteÜbernehmen(int ObjektNummer);
    double LetzteZeit_ = 0.0;
    double AufzeichnungsEnde_ = 0.0;
    double Schreibposition_ = 1.0;
    double Leseposition_ = 1.0;
    bool AufzeichnungsfehlerGemeldet_ = false; // a step could not be written; said once
    bool WiedergabeNeustart_ = false;
    bool AmpelnNachholen_ = false; // a step was played whose time the lights have not taken
    bool ObjektDateiLiest_ = false;
    void PerspektivenFeldNachführen();
    bool TimerVorZiehen_ = false;
    bool Verschieben_ = false;
    double VerschiebeAnkerX_ = 0.0, VerschiebeAnkerY_ = 0.0, VerschiebeAnkerZ_ = 0.0;
    std::vector<Applikation::AufzeichnungsDatensatz> Vorausgelesen_;
    Applikation::cAufzeichnungsDatei::Schritt Schritt_; // the step being written, kept for the next
    int Intervall_ = 40;
    std::function<double()> uhr_;

    double ZeitPunkt_ = 0.0;
    double IterationAngepasst_ = 0.0;
    bool BerechnungAussetzen_ = false;
    int AufzeichnungsStatus_ = 1;
    QString TempDateiAufzeichnung_;
    QString TempDateiGrund_; // why no recording file could be made, while there is none
    bool Autoreverse_ = false;
    double KamerapositionX_ = 0.0, KamerapositionY_ = 0.0, KamerapositionZ_ = 0.0;
    double AnsichtX_ = 0.0, AnsichtY_ = 0.0, AnsichtZ_ = 0.0;
    double AnsichtRichtung_ = 0.0, AnsichtHöhe_ = 0.0, AnsichtDrehung_ = 0.0, AnsichtNeigung_ = 0.0;
    int SprungNötig_ = 0;
    bool BezugAktiv_ = false;
    double SkalaHöhe_ = 0.0, SkalaBreite_ = 0.0, FlächenPixelFaktor_ = 0.0;
    int NullpunktAnzeigen_ = 0;
    std::array<double, 4> Zeitleiste_{};
    double Flächenwahl_ = 0.0;
    bool HintergrundBildGeladen_ = false;
    QImage Hintergrund_;
    QString Warntext_;
    double WarntextGröße_ = 0.0;
    QString WarntextFarbe_;
    bool FehlerSichtbar_ = false;

    Bildfeld fläche1_;
    Bildfeld fläche2_;
    Bildfeld* Zeichenziel_ = nullptr;
    QWidget* anzeige_ = nullptr;
    std::unique_ptr<Plattform::Taktgeber> Zeitgeber_;
    sLeiste* Leiste_ = nullptr;
    QWidget* AuswahlPanel1_ = nullptr;
    QWidget* AuswahlPanel2_ = nullptr;
    sEingabe* AuswahlVektorNummer_ = nullptr;
    sEingabe* AuswahlVektorObjektNummer_ = nullptr;
    sEingabe* AuswahlVektorFarbe_ = nullptr;
    sEingabe* AuswahlVektorBreite_ = nullptr;
    sEingabe* AuswahlVektorLänge_ = nullptr;
    sGrößenwahl* AuswahlVektorGröße_ = nullptr;
    sSchalter* SchalterVektorenSpeichern_ = nullptr;
    sEingabe* AuswahlZoom_ = nullptr;
    sEingabe* AuswahlZeit_ = nullptr;
    sEingabe* AuswahlKamera_ = nullptr;
    sEingabe* AuswahlPerspektive_ = nullptr;
    QFrame* FehlerKasten_ = nullptr;
    QLabel* FehlerTitel_ = nullptr;
    QLabel* FehlerText_ = nullptr;
    QFrame* FehlerRahmen1_ = nullptr;
    QFrame* FehlerRahmen2_ = nullptr;
    sSchalter* FehlerSchalter_ = nullptr;
};

} // namespace Quindel
