/*
 * Declares one abstract interface for each child control of a learning component, all derived from
 * iKind so that every child carries the placement and visibility members. Each interface comes
 * from expanding a member list macro with four declarator macros, so a list names a property once
 * and yields both its getter and its setter. Members that fit none of the four shapes, such as
 * calls with an object number and the events, are appended for each interface. Getriebe, for
 * example, holds its children as std::unique_ptr to these interfaces, calls only their pure
 * virtual members and connects to their Plattform::Ereignis fields.
 */
#pragma once
// The children of a learning component, each behind a small interface that holds only what the
// components call of it, plus the container's placement properties every child has. Members
// of one shape are listed once per child (a GLIEDER list) and expanded into the interface, the
// recording fakes and the adapters, so that the three cannot drift apart.
//
// E(Typ, Name): a property with get Name() and let setName(v); G(Typ, Name): a value that is
// only read; M(Name): a member without arguments; A(Name, Typ): a member with one argument.
#include "platform/Ereignis.h"

#include <QString>

namespace Applikation {
// A forward declaration is enough here, because iKind::element() only returns a pointer to it and
// no member of Element is used in this header.
class Element;
}

namespace Quindel {

// Placement in single-precision twips and visibility, the container's properties; NachVorn lays
// the child above its siblings.
#define QUINDEL_KIND_GLIEDER(E, G, M, A)                                                                       \
    E(float, Left) E(float, Top) E(float, Width) E(float, Height) E(bool, Visible) M(NachVorn)

// The simulation view's list: file paths, iteration settings, scale, camera, recording and the
// timer. An entry such as E(QString, ObjektDatei) becomes ObjektDatei() and setObjektDatei(),
// which Getriebe::ObjektDateiSetzen calls, so renaming an entry renames both accessors in every
// implementation.
#define QUINDEL_SIMULATION_GLIEDER(E, G, M, A)                                                                 \
    E(QString, Pfad) E(QString, ModellDatei) E(QString, DatenDatei) E(QString, ZeichnungsDatei)                \
    E(QString, SzenarioDatei) E(QString, ObjektDatei) E(QString, VektorDatei) E(double, IterationsIntervall)   \
    E(short, IterationsModus) E(short, IterationsVerfahren) E(short, Benutzerleiste) E(short, AuswahlLeiste)   \
    E(double, MaßstabEinsZu) E(QString, FarbeHintergrund) M(MaßstabsAnpassung) M(BezugObjekt)                   \
    M(BezugAktualisieren) M(Animationsschritt) M(Umschalten) A(Zeichnen, bool)                                \
    G(int, AnzahlObjekte) G(double, ZeitPunkt) M(VektorDateiEinlesen) M(ModellAktualisieren)                   \
    M(ObjekteAktualisieren) M(Neustart) M(LadeSzenario) M(FarbschemaAktualisieren) M(TimerStart) M(TimerStop)  \
    M(TimerStartStop) M(AufnahmeStarten) M(WiedergabeStarten) M(AufzeichnungSpeichernMitDialog)              \
    M(AufzeichnungÖffnenMitDialog)                                                                            \
    E(QString, Perspektive) E(bool, StatusAnzeigen) E(int, MaßstabAnzeigen) E(bool, KollisionAussetzen)        \
    M(LöscheLetztesObjekt) A(LöscheAlleGegenstände, int)                                                      \
    M(KollisionenLöschen) E(double, KamerapositionX) E(double, KamerapositionY) E(double, KamerapositionZ)    \
    E(bool, BerechnungAussetzen) E(short, Bezugsobjekt) E(short, Kamera) G(double, Breite)                   \
    M(BezugNachführen)

// ModellGeändert can only be read, while HauptModellName and AktuellesTeilModell are both read and
// set. ListeErforderlicheGrößen takes its whole list as one QString argument.
#define QUINDEL_MODELL_GLIEDER(E, G, M, A)                                                                     \
    E(QString, Pfad) E(QString, ModellDatei) E(QString, HauptModellName) E(short, ErforderlicheAutomatisch)    \
    E(short, ZuordnungenAutomatisch) E(short, Benutzerleiste) G(bool, ModellGeändert) M(ModellEinlesen)        \
    M(ModellSpeichern) M(FarbschemaAktualisieren) A(ListeErforderlicheGrößen, QString)                         \
    A(TabellenKapitelZuweisen, QString)                                                                        \
    E(QString, AktuellesTeilModell)

// Modus is an int while the two bar switches are short, so setModus and setBenutzerleiste take
// different types. GrenzenNullX and GrenzenNullY take one double each, and Getriebe passes them
// its characteristic's maxima times 1.1 and 1.2.
#define QUINDEL_DIAGRAMM_GLIEDER(E, G, M, A)                                                                   \
    E(QString, Pfad) E(QString, KonfigDatei) E(int, Modus) E(short, Benutzerleiste) E(short, AuswahlLeiste)    \
    M(Erstellen) M(Wiederherstellen) M(FarbschemaAktualisieren) M(GebundenEinlesen)                            \
    E(QString, Titel) E(QString, BezeichnungX) E(QString, EinheitX) E(QString, BezeichnungY)                   \
    E(QString, EinheitY) E(bool, AutomatischWiederherstellen) A(GrenzenNullX, double) A(GrenzenNullY, double)  \
    G(double, LetzterPunktX) G(double, LetzterPunktY)

// PosX and PosY can only be read, and NullStellungSetzen takes no argument.
#define QUINDEL_STEUERUNG_GLIEDER(E, G, M, A)                                                                  \
    E(short, Variante) G(double, PosX) G(double, PosY) M(NullStellungSetzen) M(FarbschemaAktualisieren)

// SchalterListe holds all button labels as one text, and Getriebe joins its gears with ";" into
// it. Markieren takes the label of a single button.
#define QUINDEL_PANEL_GLIEDER(E, G, M, A) E(QString, SchalterListe) A(Markieren, QString) M(FarbschemaAktualisieren)

// The logo offers only two calls without arguments. Its placement comes from iKind.
#define QUINDEL_LOGO_GLIEDER(E, G, M, A) M(Anpassung) M(FarbschemaAktualisieren)

// Wert is a double, but WertAnpassung is an int.
#define QUINDEL_AUSGABE_GLIEDER(E, G, M, A)                                                                    \
    E(QString, Titel) E(QString, Variable) E(QString, Einheit) E(double, Wert) E(int, WertAnpassung)           \
    M(FarbschemaAktualisieren)

// The lists of quantities, keys and parts, and the chosen quantity and part, are all QString
// properties.
#define QUINDEL_GROESSENWAHL_GLIEDER(E, G, M, A)                                                               \
    E(QString, ListeGrößen) E(QString, ListeSchlüssel) E(QString, ListeTeile) E(QString, WertGröße)            \
    E(QString, WertTeil) M(FarbschemaAktualisieren)

// Apart from the placement members of iKind, only the colour scheme can be refreshed.
#define QUINDEL_HINTERGRUND_GLIEDER(E, G, M, A) M(FarbschemaAktualisieren)

// Größenanpassung takes a QString, and Höhe and Breite can only be read.
#define QUINDEL_INFORMATION_GLIEDER(E, G, M, A) A(Größenanpassung, QString) G(double, Höhe) G(double, Breite)

// DarstellungAktualisieren takes a QString, and the choice made is reported through the Auswahl
// and Abbruch events appended below.
#define QUINDEL_FAHRZEUGWAHL_GLIEDER(E, G, M, A)                                                               \
    E(QString, Pfad) E(QString, ModellDatei) E(QString, ZeichnungsDatei) E(QString, DatenDatei)                \
    A(DarstellungAktualisieren, QString) M(FarbschemaAktualisieren)

// Minimum, Maximum and Intervall are doubles, while Wert is a QString.
#define QUINDEL_EINGABE_GLIEDER(E, G, M, A)                                                                    \
    E(int, EingabeTyp) E(QString, Titel) E(QString, Schriftgröße) E(QString, Einheit) E(double, Intervall)     \
    E(double, Minimum) E(double, Maximum) E(QString, Wert) M(FarbschemaAktualisieren)

// The step of the number field has no reading.
#define QUINDEL_KOMBIEINGABE_GLIEDER(E, G, M, A)                                                               \
    E(QString, Titel) E(short, Schriftgröße) E(QString, ZahlEinheit) A(setZahlIntervall, double)               \
    E(double, ZahlMinimum) E(double, ZahlMaximum) E(QString, ListeBegriffe) E(QString, ListeQuantitativ)       \
    E(short, WertBegriffsNummer) E(double, WertZahl) M(FarbschemaAktualisieren)

// Three calls without arguments; the view and the model element they work on are handed in through
// setSimulation and setModell, appended below.
#define QUINDEL_OBJEKTLEISTE_GLIEDER(E, G, M, A) M(ListenBestücken) M(FelderBestücken) M(FarbschemaAktualisieren)

// The lever: its value from -1 (or 0) at the bottom to 1 at the top.
#define QUINDEL_REGLER_GLIEDER(E, G, M, A)                                                                     \
    E(double, Wert) E(bool, NegativeWerte) E(bool, AutomatischZurück) M(FarbschemaAktualisieren)

// Only the colour scheme goes through the list, because the calls for the four arrows take several
// arguments and are appended in the interface below.
#define QUINDEL_FLUSSDIAGRAMM_GLIEDER(E, G, M, A) M(FarbschemaAktualisieren)

// E(float, Left) expands to "virtual float Left() const = 0;" and "virtual void setLeft(float w) =
// 0;", so the setter's name is set followed by the property's name.
#define QUINDEL_SCHNITT_E(T, N) virtual T N() const = 0; virtual void set##N(T w) = 0;
// A value that can only be read yields a const getter and no setter.
#define QUINDEL_SCHNITT_G(T, N) virtual T N() const = 0;
// A member without arguments becomes a pure virtual void call.
#define QUINDEL_SCHNITT_M(N) virtual void N() = 0;
// A member with one argument takes it by value with the listed type.
#define QUINDEL_SCHNITT_A(N, T) virtual void N(T a) = 0;
// Builds a class derived from iKind whose body is the list's expansion, so each interface has its
// own members and also inherits the placement and visibility members.
#define QUINDEL_SCHNITTSTELLE(Klasse, GLIEDER)                                                                 \
    class Klasse : public iKind {                                                                              \
    public:                                                                                                    \
        GLIEDER(QUINDEL_SCHNITT_E, QUINDEL_SCHNITT_G, QUINDEL_SCHNITT_M, QUINDEL_SCHNITT_A)                    \
    };

// The common base of every child interface. It is the only class here with a member that is not
// pure virtual.
class iKind {
public:
    // The destructor is virtual so that deleting a child through an interface pointer, as
    // std::unique_ptr<iRegler> does in Getriebe, runs its implementation's destructor.
    virtual ~iKind() = default;
    // Expands to float getters and setters for Left, Top, Width and Height, a bool pair for
    // Visible, and void NachVorn(). The layout code casts its double values to float before
    // setting them.
    QUINDEL_KIND_GLIEDER(QUINDEL_SCHNITT_E, QUINDEL_SCHNITT_G, QUINDEL_SCHNITT_M, QUINDEL_SCHNITT_A)
    // The library's control behind the child, for members that hand one control to another.
    virtual Applikation::Element* element() { return nullptr; }
};

// Like QUINDEL_SCHNITTSTELLE, but the declarations after the list are appended to the class body.
// They pass through __VA_ARGS__, so commas inside signatures with several parameters do not split
// the macro's arguments. The Plattform::Ereignis events become plain data members of the otherwise
// abstract class.
#define QUINDEL_SCHNITTSTELLE_MIT(Klasse, GLIEDER, ...)                                                       \
    class Klasse : public iKind {                                                                              \
    public:                                                                                                    \
        GLIEDER(QUINDEL_SCHNITT_E, QUINDEL_SCHNITT_G, QUINDEL_SCHNITT_M, QUINDEL_SCHNITT_A)                    \
        __VA_ARGS__                                                                                            \
    };

// Members with an object number or a quantity name, and the view's events.
QUINDEL_SCHNITTSTELLE_MIT(iSimulation, QUINDEL_SIMULATION_GLIEDER,
    virtual QString ObjektModellName(int nummer) const = 0;
    virtual void setObjektObjektName(int nummer, const QString& w) = 0;
    virtual void setObjektZeichnungsName(int nummer, const QString& w) = 0;
    virtual double ObjektX(int nummer, const QString& größe) const = 0;
    virtual void setObjektX(int nummer, const QString& größe, double w) = 0;
    virtual double ObjektY(int nummer, const QString& größe) const = 0;
    virtual double ObjektZ(int nummer, const QString& größe) const = 0;
    virtual double ObjektBetrag(int nummer, const QString& größe) const = 0;
    virtual double ObjektRichtungswinkel(int nummer, const QString& größe) const = 0;
    virtual double ObjektHöhenwinkel(int nummer, const QString& größe) const = 0;
    virtual QString GrößenFormelzeichen(int nummer, const QString& größe) const = 0;
    virtual QString GrößenEinheit(int nummer, const QString& größe) const = 0;
    virtual QString ListeNamen(int nummer, bool vektoren, bool skalare) const = 0;
    virtual QString ListeSchlüssel(int nummer, bool vektoren, bool skalare) const = 0;
    virtual QString ListeTeile(int nummer) const = 0;
    virtual void setLinearKombiAktiv(int nummer, bool w) = 0;
    virtual void setLinearKombiKreisRadius(int nummer, double w) = 0;
    virtual bool LinearKombiKreisberührung(int nummer) const = 0;
    virtual void setLinearKombiKreisFarbe(int nummer, const QString& w) = 0;
    virtual void setLinearKombiVektorFarbe(int nummer, int vektor, const QString& w) = 0;
    virtual void setObjektY(int nummer, const QString& größe, double w) = 0;
    virtual void setObjektZ(int nummer, const QString& größe, double w) = 0;
    // Leaving out an optional argument is an invalid QVariant.
    virtual void WarntextAnzeigen(const QString& inhalt, double größe, const QString& farbe) = 0;
    virtual void ErzeugeObjekt(const QString& objekt, const QString& modell, const QString& daten,
                               const QString& zeichnung, const QString& farbe1, const QString& farbe2) = 0;
    virtual void ErzeugeStraße(double x, double y, double z, int typ, const QString& farbe, const QVariant& kantenLänge) = 0;
    virtual void ErzeugeGegenstand(int typ, double x, double y, double z, const QVariant& höhe, const QVariant& breite,
                                   const QString& farbe1, const QString& farbe2, const QVariant& durchlässig) = 0;
    virtual void KonfigurationGegenstand(short nummer, int typ, const QString& ansicht, double x, double y, double z,
                                         const QVariant& höhe, const QVariant& breite, const QString& farbe1,
                                         const QString& farbe2, bool durchlässig) = 0;
    virtual void BezugsobjektFestlegen(short objekt, short kameraführung, double x, double y, double z) = 0;
    // Stops the object at the item and raises KollisionGegenstand (unless KollisionAussetzen).
    virtual void KollisionGegenstandSub(short objekt, int gegenstand) = 0;
    // The object's coupling; 0 releases it.
    virtual void setObjektKopplungsinstanz(int nummer, short w) = 0;
    Plattform::Ereignis<double&> Zeitschritt;
    Plattform::Ereignis<short&, short&> DiagrammrelevanteÄnderung;
    Plattform::Ereignis<short&, short&, double&, double&, double&> DiagrammEinzelwert;
    Plattform::Ereignis<> DiagrammWertübernahme;
    Plattform::Ereignis<> BerechnungDurchgeführt;
    Plattform::Ereignis<short&, int&, double&> KollisionGegenstand;
    // 0 free, a positive group shared by objects that collided, minus the item that stopped it.
    virtual short Kopplung(int nummer) const = 0;)
QUINDEL_SCHNITTSTELLE_MIT(iModell, QUINDEL_MODELL_GLIEDER,
    virtual void DatensatzEinlesen(const QString& datei, const QString& abschnitt) = 0;
    virtual double SIFaktor(const QString& größe) const = 0;
    virtual double TabelleMinX(const QString& tabelle) const = 0;
    virtual double TabelleMaxX(const QString& tabelle) const = 0;
    virtual double TabellenAbfrage(const QString& tabelle, double eingang) const = 0;
    virtual double GrößeX(const QString& größe) const = 0;
    virtual void setGrößeX(const QString& größe, double w) = 0;
    Plattform::Ereignis<> ModellÄnderung;)
QUINDEL_SCHNITTSTELLE_MIT(iDiagramm, QUINDEL_DIAGRAMM_GLIEDER,
    virtual void GrößenDefinieren(iKind& quelle) = 0;
    virtual void GebundenEinzelwert(short objekt, short größe, double x, double y, double z) = 0;
    virtual void Punkt(int reihe, double x, double y, long art) = 0;
    virtual void setFarbePunkte(int reihe, const QString& w) = 0;
    virtual void setFarbeMarkierungen(int reihe, const QString& w) = 0;
    virtual void setVerbinden(int reihe, short w) = 0;
    virtual void HervorhebungSetzen(double x, double y, const QString& farbe, double radius) = 0;
    Plattform::Ereignis<double, double> MausGedrückt;
    Plattform::Ereignis<> Rekonstruktion;)
QUINDEL_SCHNITTSTELLE_MIT(iSteuerung, QUINDEL_STEUERUNG_GLIEDER,
    Plattform::Ereignis<> MausAktion;
    Plattform::Ereignis<int> JoystickButton;)
QUINDEL_SCHNITTSTELLE_MIT(iPanel, QUINDEL_PANEL_GLIEDER, Plattform::Ereignis<QString> Klick;
    virtual void SchalterListeMitMarkierung(const QString& liste, const QString& markierung) = 0;)
QUINDEL_SCHNITTSTELLE_MIT(iLogo, QUINDEL_LOGO_GLIEDER, Plattform::Ereignis<> Klick;)
QUINDEL_SCHNITTSTELLE(iAusgabe, QUINDEL_AUSGABE_GLIEDER)
QUINDEL_SCHNITTSTELLE_MIT(iGrößenwahl, QUINDEL_GROESSENWAHL_GLIEDER, Plattform::Ereignis<QString> Änderung;)
QUINDEL_SCHNITTSTELLE(iHintergrund, QUINDEL_HINTERGRUND_GLIEDER)
QUINDEL_SCHNITTSTELLE_MIT(iInformation, QUINDEL_INFORMATION_GLIEDER, Plattform::Ereignis<> Klick;)
QUINDEL_SCHNITTSTELLE_MIT(iFahrzeugWahl, QUINDEL_FAHRZEUGWAHL_GLIEDER,
    Plattform::Ereignis<QString> Auswahl;
    Plattform::Ereignis<QString> Abbruch;)
QUINDEL_SCHNITTSTELLE_MIT(iEingabe, QUINDEL_EINGABE_GLIEDER, Plattform::Ereignis<> Änderung;)
QUINDEL_SCHNITTSTELLE_MIT(iKombiEingabe, QUINDEL_KOMBIEINGABE_GLIEDER, Plattform::Ereignis<QString> Änderung;)
// The wait frame "Moment bitte...": placement and visibility only.
class iMomentFenster : public iKind {};
// The object bar works on the view and the model element it is handed.
QUINDEL_SCHNITTSTELLE_MIT(iObjektleiste, QUINDEL_OBJEKTLEISTE_GLIEDER,
    virtual void setSimulation(iKind& simulation) = 0;
    virtual void setModell(iKind& modell) = 0;)
QUINDEL_SCHNITTSTELLE_MIT(iRegler, QUINDEL_REGLER_GLIEDER, Plattform::Ereignis<> MausAktion;)
// The flow diagram: two arrows into a box and two out of it, in the order input 1, input 2,
// output 1, output 2.
QUINDEL_SCHNITTSTELLE_MIT(iFlussdiagramm, QUINDEL_FLUSSDIAGRAMM_GLIEDER,
    virtual void FarbenZuweisen(const QString& e1, const QString& e2, const QString& a1, const QString& a2) = 0;
    virtual void NamenZuweisen(const QString& e1, const QString& e2, const QString& a1, const QString& a2,
                               const QString& wandler) = 0;
    virtual void EinheitenZuweisen(const QString& e1, const QString& e2, const QString& a1, const QString& a2) = 0;
    virtual void WerteZuweisen(double e1, double e2, double a1, double a2) = 0;)

} // namespace Quindel
