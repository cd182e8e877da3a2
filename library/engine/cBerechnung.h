#pragma once
// The control library's calculation engine: one main model (HauptModellName) read from a model
// file (ModellDatei) in a folder (Pfad) together with every sub-model it links in, with its
// quantities, rates of change and assignments, the error records and the settings that steer
// reading, checking and stepping. Elements are numbered from 1 over the whole model in reading
// order; every load builds them anew.
//
// Several files implement this class: settings and errors (cBerechnung.cpp), reading and loading
// (cBerechnungLesen.cpp), queries (cBerechnungAbfragen.cpp) and the element attributes
// (cBerechnungEigenschaften.cpp).
#include "engine/Fehlerbuch.h"
#include "engine/Schrittprogramm.h"
#include "engine/cAenderung.h"
#include "library/engine/cGroesse.h"
#include "library/engine/cZuordnung.h"
#include "platform/Ereignis.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Quindel {

using Applikation::cÄnderung;

class cBerechnung {
public:
    // Counts and numbers are 16-bit; no list grows beyond this.
    static constexpr int MaxAnzahl = 32767;

    cBerechnung();
    ~cBerechnung();
    cBerechnung(const cBerechnung&) = delete;
    cBerechnung& operator=(const cBerechnung&) = delete;

    // Raised for every error recorded or counted again: the number of records and the text
    // kind word, blank, name, blank, message, full stop.
    Plattform::Ereignis<short&, QString&> FehlerEreignis;

    // ---- Settings ----
    short IterationsVerfahren() const { return IterationsVerfahren_; }
    void setIterationsVerfahren(short wert) { IterationsVerfahren_ = wert; }
    short ErforderlicheAutomatisch() const { return ErforderlicheAutomatisch_; }
    void setErforderlicheAutomatisch(short wert) { ErforderlicheAutomatisch_ = wert; }
    short ZuordnungenAutomatisch() const { return ZuordnungenAutomatisch_; }
    void setZuordnungenAutomatisch(short wert) { ZuordnungenAutomatisch_ = wert; }
    const QString& AktuellesTeilModell() const { return AktuellesTeilModell_; }
    void setAktuellesTeilModell(const QString& name) { AktuellesTeilModell_ = name; }
    // Writing hands the folder to every quantity, which reads its table from there again.
    const QString& Pfad() const { return Pfad_; }
    void setPfad(const QString& pfad);
    // Writing either name loads the model (once both are given), compiles and checks it.
    const QString& ModellDatei() const { return ModellDatei_; }
    void setModellDatei(const QString& name);
    const QString& HauptModellName() const { return HauptModellName_; }
    void setHauptModellName(const QString& name);

    // Origins of the sub-models in the model diagram, by exact name; 0 for a name without one.
    double NullX(const QString& teilModell) const;
    double NullY(const QString& teilModell) const;
    void setNullX(const QString& teilModell, double wert);
    void setNullY(const QString& teilModell, double wert);

    // ---- Compiling and checking (run after every load) ----
    void FormelnEinlesen();
    void Syntaxprüfung();
    // Reads the model again until a pass leaves nothing to correct.
    void ModellNeuEinlesen();
    // Writes the model into the working copy (Temporär -1) or the model file. False when a
    // write failed (recorded as an error); the model file and the working copy then stay.
    bool ModellNeuSchreiben(short Temporär, const QString& Auslassen);
    void ModellVerknüpfungEntfernen(const QString& wTeilModellName);
    // Mark rate or assignment N deleted; nothing outside the list.
    void LöscheÄnderung(short N);
    void LöscheZuordnung(short N);
    void LöscheGröße(short N);

    // ---- Editing (cBerechnungBearbeiten.cpp) ----
    // Appends a new element of the kind word to the current sub-model; its number in its list,
    // 0 for an unknown kind word.
    short NeuesElement(const QString& ElementArt);
    // Grundwort followed by the first number n = 1, 2, ... that no quantity or rate holds as a
    // name (Namen -1) or formula symbol (Formelzeichen -1); Ausschließen is taken at once.
    QString EindeutigMachen(const QString& Grundwort, short Namen, short Formelzeichen,
                            const QString& Ausschließen);
    void TeilModellVerknüpfen(const QString& wTeilModellName);
    // The three refuse a name that already is a chapter of the model file.
    void TeilModellUmbenennen(const QString& Nachher);
    void TeilModellKopieren(const QString& Nachher);
    void ModellErzeugen(const QString& wModellName);
    void ZuordnungenAktualisieren(const QString& NameVorher, const QString& NameNachher);

    // ---- Data sets (cBerechnungDatensatz.cpp) ----
    void DatensatzEinlesen(const QString& Datei, const QString& Kapitel);

    // ---- Time step (cBerechnungZeitschritt.cpp): 0 Euler-Cauchy, 1 Runge-Kutta ----
    void Zeitschritt(double dt);
    // For comparisons: steps with the general evaluator alone (the reference of the compiled
    // formulas), and how many formulas the present compilation runs compiled.
    void setNurAllgemein(bool wert)
    {
        NurAllgemein_ = wert;
        PlanStand_ = ~std::uint64_t{0};
    }
    int AnzahlKompilierteFormeln() const { return KompilierteFormeln_; }

    // ---- Errors ----
    short AnzahlFehler() const { return Fehler_.Anzahl(); }
    // Name, kind word, message and repeats of record 1..AnzahlFehler; empty or 0 outside.
    QString FehlerName(short n) const;
    QString FehlerArt(short n) const;
    QString FehlerText(short n) const;
    short FehlerWiederholungen(short n) const;
    // All records as one German text; "" without records.
    QString FehlerGesamt() const;
    // The texts recorded under the name of quantity (Art 1) or rate (Art 2) Nummer; nothing
    // for any other Art.
    std::optional<QString> FehlerEinzeln(short Nummer, short Art) const;

    // ---- Queries: counts, positions and lookups ----
    short AnzahlGrößen() const { return static_cast<short>(Größen_.size()); }
    short AnzahlÄnderungen() const { return static_cast<short>(Änderungen_.size()); }
    short AnzahlZuordnungen() const { return static_cast<short>(Zuordnungen_.size()); }
    short AnzahlModelle() const { return static_cast<short>(TeilModelle_.size()); }
    short AnzahlModellPaare() const { return static_cast<short>(ModellPaarVon_.size()); }
    short AnzahlModellBaumEinträge() const { return static_cast<short>(ModellBaumName_.size()); }
    // The last position of the sub-model in the sub-model list (exact); 0 if absent.
    short AbfrageModellNummer(const QString& ModellName) const;
    short BakModellDateiNummer(const QString& wModellName) const;
    // First quantity whose name equals the text in upper case; 0 if none.
    short GrößenNummer(const QString& GrößenName) const;
    // As GrößenNummer, or the first whose formula symbol equals the text exactly.
    short GrößenNummerErweitert(const QString& GrößenName) const;

    // ---- Queries by position: 0 or the empty text outside the list ----
    short GrößeFehlerZahl(double GrößenNummer) const;
    short ÄnderungFehlerZahl(double ÄnderungsNummer) const;
    short GrößeAnzahlExterneLinks(short GrößenNummer) const;
    QString GrößeModell(short GrößenNummer) const;
    QString ÄnderungModell(short ÄnderungsNummer) const;
    QString ZuordnungModell(short ZuordnungsNummer) const;
    QString TeilModellName(short ModellNummer) const;
    QString ModellPaarVon(short ModellPaarNummer) const;
    QString ModellPaarNach(short ModellPaarNummer) const;
    QString ModellBaumName(short AstNummer) const;
    short ModellBaumTiefe(short AstNummer) const;
    QString GrößenLinkModellName(short N, short K) const;
    short GrößenLinkModellNummer(short N, short K) const;
    QString GrößenLinkGrößenName(short N, short K) const;
    short GrößenLinkGrößenNummer(short N, short K) const;
    int GrößenLinkRichtung(short N, short K) const;
    int ReferenzRichtung(short N) const;
    // Evaluation position counted from the end; 0 for none.
    short ÄnderungsReihenfolgeN(short N) const;
    short GrößenReihenfolgeN(short N) const;

    // ---- Values (SI) ----
    double GrößenAbfrage(const QString& GrößenName, const QString& GrößenTeil) const;
    double TabellenAbfrage(const QString& GrößenName, double EingangsWert) const;
    double TabelleMinX(const QString& GrößenName) const;
    double TabelleMinY(const QString& GrößenName) const;
    double TabelleMaxX(const QString& GrößenName) const;
    double TabelleMaxY(const QString& GrößenName) const;

    // ---- Lists: entries joined by ";", sorted by character code where told ----
    QString ListeModelle(const QString& Außer) const;
    QString ListeGrößen(const QString& wTeilModell) const;
    // Flags count as true only when -1. Replaces the sorted-name index that ListeSchlüssel,
    // ListeZeichen and ListeEinheiten read.
    QString ListeNamen(short VektorenAufnehmen, short SkalareAufnehmen);
    QString ListeSchlüssel(short VektorenAufnehmen = 0, short SkalareAufnehmen = 0) const;
    QString ListeZeichen(short VektorenAufnehmen = 0, short SkalareAufnehmen = 0) const;
    QString ListeEinheiten(short VektorenAufnehmen = 0, short SkalareAufnehmen = 0) const;
    QString ListeNummern(short VektorenAufnehmen, short SkalareAufnehmen);
    QString ListeNummernAlt(short VektorenAufnehmen, short SkalareAufnehmen);
    QString ListeSchlüsselAlt(short VektorenAufnehmen, short SkalareAufnehmen);
    QString ListeZeichenAlt(short VektorenAufnehmen, short SkalareAufnehmen);
    QString ListeEinheitenAlt(short VektorenAufnehmen, short SkalareAufnehmen);
    QString ListeTeile() const;

    // ---- Model state and changes ----
    // -1 while a working copy holds unsaved changes, 0 otherwise.
    short ModellGeändert() const { return ArbeitsDatei_.isEmpty() ? 0 : -1; }
    void ModellÄnderungenVerwerfen() { ArbeitsDatei_.clear(); }
    void GrößeTeilModellÄndern(short N, short Art, const QString& wTeilModell);
    void GrößenArtÄndern(short N, const QString& Art);
    // Replaces the list of quantities the hosting component requires.
    void ListeErforderlicheGrößen(const QString& wListe);

    struct ErforderlicheGröße {
        QString Name;
        QString Formelzeichen;
        QString Einheit;
        double SIFaktor = 0.0;
        int Typ = 0;
        int Vektoriell = 0;
        double StartX = 0.0;
        double StartY = 0.0;
        double StartZ = 0.0;
        double SymbolX = 0.0;
        double SymbolY = 0.0;
    };
    const std::vector<ErforderlicheGröße>& ErforderlicheGrößen() const { return Erforderliche_; }

    // ---- Element attributes: quantity by name (a name no quantity has reads the neutral
    // value, a write does nothing). Scaled values are shown values: stored times SIFaktor;
    // a write divides and is ignored while SIFaktor is 0. ----
    int ZwischengrößenVariante(const QString& n) const;
    void setZwischengrößenVariante(const QString& n, int w);
    double X(const QString& n) const;
    void setX(const QString& n, double w);
    double Y(const QString& n) const;
    void setY(const QString& n, double w);
    double z(const QString& n) const;
    void setz(const QString& n, double w);
    double Richtungswinkel(const QString& n) const;
    void setRichtungswinkel(const QString& n, double w);
    double Höhenwinkel(const QString& n) const;
    void setHöhenwinkel(const QString& n, double w);
    short NurPositiv(const QString& n) const;
    void setNurPositiv(const QString& n, short w);
    short Erforderlich(const QString& n) const;
    void setErforderlich(const QString& n, short w);
    short DateiReferenziert(const QString& n) const;
    void setDateiReferenziert(const QString& n, short w);
    double Betrag(const QString& n) const;
    void setBetrag(const QString& n, double w);
    QString Einheit(const QString& n) const;
    void setEinheit(const QString& n, const QString& w);
    QString Name(const QString& n) const;
    void setName(const QString& n, const QString& w);
    QString Formelzeichen(const QString& n) const;
    void setFormelzeichen(const QString& n, const QString& w);
    QString ReferenzModell(const QString& n) const;
    void setReferenzModell(const QString& n, const QString& w);
    QString ReferenzGrößeName(const QString& n) const;
    void setReferenzGrößeName(const QString& n, const QString& w);
    short ReferenzGrößeNummer(const QString& n) const;
    void setReferenzGrößeNummer(const QString& n, short w);
    QString TabellenDateiName(const QString& n) const;
    void setTabellenDateiName(const QString& n, const QString& w);
    QString TabellenKapitel(const QString& n) const;
    void setTabellenKapitel(const QString& n, const QString& w);
    QString TabellenGröße(const QString& n) const;
    void setTabellenGröße(const QString& n, const QString& w);
    short TabellenGrößenNummer(const QString& n) const;
    void setTabellenGrößenNummer(const QString& n, short w);
    double SIFaktor(const QString& n) const;
    void setSIFaktor(const QString& n, double w);
    int Vektoriell(const QString& n) const;
    void setVektoriell(const QString& n, int w);
    int Größentyp(const QString& n) const;
    void setGrößentyp(const QString& n, int w);
    double StartX(const QString& n) const;
    void setStartX(const QString& n, double w);
    double StartY(const QString& n) const;
    void setStartY(const QString& n, double w);
    double StartZ(const QString& n) const;
    void setStartZ(const QString& n, double w);

    // ---- Element attributes: quantity by number (outside 1..AnzahlGrößen the neutral value,
    // a write does nothing) ----
    double BetragN(short i) const;
    void setBetragN(short i, double w);
    short NurPositivN(short i) const;
    void setNurPositivN(short i, short w);
    short ErforderlichN(short i) const;
    void setErforderlichN(short i, short w);
    short DateiReferenziertN(short i) const;
    void setDateiReferenziertN(short i, short w);
    double XN(short i) const;
    void setXN(short i, double w);
    double YN(short i) const;
    void setYN(short i, double w);
    double ZN(short i) const;
    void setZN(short i, double w);
    double StartXN(short i) const;
    void setStartXN(short i, double w);
    double StartYN(short i) const;
    void setStartYN(short i, double w);
    double StartZN(short i) const;
    void setStartZN(short i, double w);
    QString EinheitN(short i) const;
    void setEinheitN(short i, const QString& w);
    QString TabellenDateiNameN(short i) const;
    void setTabellenDateiNameN(short i, const QString& w);
    QString TabellenKapitelN(short i) const;
    void setTabellenKapitelN(short i, const QString& w);
    QString TabellenGrößeN(short i) const;
    void setTabellenGrößeN(short i, const QString& w);
    short TabellenGrößenNummerN(short i) const;
    void setTabellenGrößenNummerN(short i, short w);
    // The number as decimal text; a text that is no whole 16-bit number changes nothing.
    QString ReferenzGrößeNummerN(short i) const;
    void setReferenzGrößeNummerN(short i, const QString& w);
    QString ReferenzGrößeNameN(short i) const;
    void setReferenzGrößeNameN(short i, const QString& w);
    QString ReferenzModellN(short i) const;
    void setReferenzModellN(short i, const QString& w);
    int ZwischengrößenVarianteN(short i) const;
    void setZwischengrößenVarianteN(short i, int w);
    int VektoriellN(short i) const;
    void setVektoriellN(short i, int w);
    double SIFaktorN(short i) const;
    void setSIFaktorN(short i, double w);
    double SymbolXN(short i) const;
    void setSymbolXN(short i, double w);
    double SymbolYN(short i) const;
    void setSymbolYN(short i, double w);
    int GrößenTypN(short i) const;
    void setGrößenTypN(short i, int w);
    QString FormelzeichenN(short i) const;
    void setFormelzeichenN(short i, const QString& w);
    QString Namen(short i) const;
    void setNamen(short i, const QString& w);
    QString Formeln(short i) const;
    void setFormeln(short i, const QString& w);
    QString VerweisName1N(short i) const;
    void setVerweisName1N(short i, const QString& w);
    QString VerweisName2N(short i) const;
    void setVerweisName2N(short i, const QString& w);
    QString ArgumentName1N(short i) const;
    void setArgumentName1N(short i, const QString& w);
    QString ArgumentName2N(short i) const;
    void setArgumentName2N(short i, const QString& w);
    double VerweisNummer1N(short i) const;
    void setVerweisNummer1N(short i, double w);
    double VerweisNummer2N(short i) const;
    void setVerweisNummer2N(short i, double w);
    double ArgumentNummer1N(short i) const;
    void setArgumentNummer1N(short i, double w);
    double ArgumentNummer2N(short i) const;
    void setArgumentNummer2N(short i, double w);
    short VerweisTeil1N(short i) const;
    void setVerweisTeil1N(short i, short w);
    short VerweisTeil2N(short i) const;
    void setVerweisTeil2N(short i, short w);
    short ArgumentTeil1N(short i) const;
    void setArgumentTeil1N(short i, short w);
    short ArgumentTeil2N(short i) const;
    void setArgumentTeil2N(short i, short w);
    int VergleichN(short i) const;
    void setVergleichN(short i, int w);

    // ---- Element attributes: rate of change and assignment by number ----
    QString ÄnderungsNameN(short i) const;
    void setÄnderungsNameN(short i, const QString& w);
    QString ÄnderungsFormelzeichenN(short i) const;
    void setÄnderungsFormelzeichenN(short i, const QString& w);
    QString ÄnderungsRateN(short i) const;
    void setÄnderungsRateN(short i, const QString& w);
    double ÄnderungsSymbolXN(short i) const;
    void setÄnderungsSymbolXN(short i, double w);
    double ÄnderungsSymbolYN(short i) const;
    void setÄnderungsSymbolYN(short i, double w);
    double ÄnderungsSymbol2XN(short i) const;
    void setÄnderungsSymbol2XN(short i, double w);
    double ÄnderungsSymbol2YN(short i) const;
    void setÄnderungsSymbol2YN(short i, double w);
    short ÄnderungsZielgrößeN(short i) const;
    void setÄnderungsZielgrößeN(short i, short w);
    QString ÄnderungsZielNameN(short i) const;
    void setÄnderungsZielNameN(short i, const QString& w);
    double ZuordnungMitteXN(short i) const;
    void setZuordnungMitteXN(short i, double w);
    double ZuordnungMitteYN(short i) const;
    void setZuordnungMitteYN(short i, double w);
    double ZuordnungRelMitteXN(short i) const;
    void setZuordnungRelMitteXN(short i, double w);
    double ZuordnungRelMitteYN(short i) const;
    void setZuordnungRelMitteYN(short i, double w);
    short ZuordnungsStartgrößeN(short i) const;
    void setZuordnungsStartgrößeN(short i, short w);
    short ZuordnungsZielgrößeN(short i) const;
    void setZuordnungsZielgrößeN(short i, short w);
    QString ZuordnungsStartNameN(short i) const;
    void setZuordnungsStartNameN(short i, const QString& w);
    QString ZuordnungsZielNameN(short i) const;
    void setZuordnungsZielNameN(short i, const QString& w);
    short ZuordnungsZielartN(short i) const;
    void setZuordnungsZielartN(short i, short w);

    // Element 1..count, or nullptr outside the list.
    cGröße* größeNr(int k) const;
    cÄnderung* änderungNr(int k) const;
    cZuordnung* zuordnungNr(int k) const;

    // Code that renames a quantity without the members above calls this, so that the name
    // lookups see the new name.
    void NamenGeändert() { NamenIndexGültig_ = false; }

    // Path of the working copy; empty while the model has no unsaved changes.
    const QString& ArbeitsDatei() const { return ArbeitsDatei_; }

protected:
    // The one error recorder of the engine. The same kind word, name and message again count
    // as a repeat of that record; a new record marks quantity (Ziel 1) or rate (Ziel 2)
    // Nummer as faulty. Either way FehlerEreignis follows.
    void FehlerEintragen(const QString& Art, const QString& Name, const QString& Text, short Ziel,
                         short Nummer);
    // The same error recorded Anzahl times in a row.
    void FehlerEintragenMehrfach(const QString& Art, const QString& Name, const QString& Text, long long Anzahl);
    void FehlerlisteLeeren();

private:
    friend struct cBerechnungZugang;

    // ---- Compiler (cBerechnungFormeln.cpp) ----
    struct Namensauflösung;
    void FormelÜbersetzen(Applikation::Formelcode& code, const QString& F, const QString& Besitzer,
                          const QString& Art, short Typ, short Nummer, const QString& M,
                          const Namensauflösung& namen);
    short FormelelementArt(const QString& E, short Typ, short Nummer);
    std::optional<double> FormelelementWert(const QString& E, short Klasse, const QString& Besitzer,
                                            const QString& Art, const QString& M, short Typ, short Nummer,
                                            const Namensauflösung& namen);
    void VerzweigungsargumentAuflösen(const QString& Text, const QString& Rolle, short i, double& Nummer,
                                      short& Teil, const Namensauflösung& namen);
    void ReferenzAuflösen(short i, const Namensauflösung& namen);

    // ---- Evaluation (cBerechnungZeitschritt.cpp) ----
    // A formula decoded once from its coded form: what the evaluator reads per element, and the
    // steps that the order filled.
    struct Planelement {
        int Klasse = -1; // -1 unresolved or bracket
        int Art = 0;
        double Wert = 0.0;
        short Teil = 0;
        // Operator code 1..15 of an operator element, 0 otherwise.
        int Code = 0;
        // The quantity a name element reads; nullptr for none.
        const cGröße* Q = nullptr;
    };
    // Plans of all formulas lie in two pools; each owner keeps its ranges.
    struct Plan {
        int Elemente = 0;
        int Endwert = 0;
        int ElAnfang = 0;
        int SchrittAnfang = 0;
        int SchrittAnzahl = 0;
    };
    struct Wertzeile {
        int Art = 0;
        double x = 0.0, y = 0.0, z = 0.0;
        int Code = 0;
    };
    Plan planErstellen(const Applikation::Formelcode& code);
    // Decodes every formula again when any coded form or the element lists changed.
    void PläneAktualisieren();
    // Evaluates a formula into the value table; the number of the result row.
    int FormelAuswerten(const Applikation::Formelcode& code, const Plan& p, const QString& ArtOperand,
                        const QString& Art, const QString& Name, short Typ, short Nummer);
    static void Teilwert(const cGröße* q, short Teil, double& x, double& y, double& z);
    void RechenschrittAusführen(int o, int l, int r, const QString& Art, const QString& Name, short Typ,
                                short Nummer);
    void GrößenWert(double Nummer, short Teil, double& x, double& y, double& z) const;
    void AbhängigeBerechnen();
    void FormelgrößeBerechnen(short i, int s);
    void TabellengrößeBerechnen(short i, int s);
    void ReferenzgrößeBerechnen(short i, int s);
    void VerzweigungBerechnen(short i, int s);
    void RateBerechnen(short j, int s);
    bool RateAnwenden(short j, double h, int n, int m);
    void EulerCauchySchritt(double dt);
    void RungeKuttaSchritt(double h);
    // Copy 1 of every state from its value (erzeugen) or back.
    void ZustandsKopien(bool erzeugen);
    // The formulas compiled into one list of instructions (engine/Formelkompilierer.h), built
    // with the plans: per quantity and per rate the range of its instructions, empty for a
    // formula that the general evaluator takes. Instructions read their operands from the
    // quantities' records in Speicher_, and the end of a formula writes its stage copy there.
    struct Formelblock {
        int Anfang = 0;
        int Ende = 0;
        // The quantity whose scalar result the last instruction writes in place (copy 1),
        // without an end; 0 for a formula with an end.
        short Direkt = 0;
    };
    void FormelnKompilieren();
    // Runs the compiled formula f of a quantity or rate into its stage copy s; false when the
    // formula has no compiled form (the general evaluator then takes it).
    bool FormelblockAusführen(const Formelblock& f, int s);
    // Runs the instructions [anfang, ende): whole formulas, each into its stage copy s (a
    // result in place into copy 1), one by one (einzeln) or as one stretch; fehler is left set
    // when a formula without an end failed. False when the run stopped: one by one after a
    // report, as a stretch at the end of a formula that failed.
    bool BefehleAusführen(int anfang, int ende, int s, bool einzeln, bool& fehler);
    // What a pass over the dependents runs, in their order: the dependents Von..Bis-1 of
    // Abhängige_, as a stretch of compiled formulas (Anfang < Ende) or one by one.
    struct Abschnitt {
        int Anfang = 0;
        int Ende = 0;
        int Von = 0;
        int Bis = 0;
    };
    std::vector<Abschnitt> Abschnitte_;
    std::vector<Applikation::Schrittbefehl> Befehle_;
    std::vector<Formelblock> GrößenBlöcke_;
    std::vector<Formelblock> ÄnderungsBlöcke_;
    std::vector<double> Speicher_;
    int KompilierteFormeln_ = 0;
    bool NurAllgemein_ = false;
    std::vector<Plan> GrößenPläne_;
    std::vector<Plan> ÄnderungsPläne_;
    std::vector<Planelement> PlanElemente_;
    std::vector<std::array<short, 3>> PlanSchritte_;
    std::uint64_t PlanStand_ = ~std::uint64_t{0};
    std::array<Wertzeile, Applikation::Formelcode::MaxElemente + 2> Werttabelle_{};
    // Quantity numbers by kind, built when the element lists change.
    void ListenOrdnen();
    // Dependents with what computes them: 0 formula, 1 table, 2 reference, 3 branch, -1 nothing.
    std::vector<std::pair<short, short>> Abhängige_;
    std::vector<short> Zustände_;
    std::size_t GeordnetAnzahl_ = ~std::size_t{0};
    const void* GeordnetErste_ = nullptr;
    bool TypGeändert_ = true;
    // The quantities' values live in the store Speicher_, cGröße::Zellen doubles per quantity
    // in list order, ahead of the zero vector, temporaries and constants; each quantity reaches
    // its values there. Compiled formulas read their operands from the records, in the kinds
    // noted at compilation. After a change of structure (a kind written, a quantity made or
    // destroyed) a step starts by checking every quantity's record and kind, compiling again
    // when one differs; its passes then work on the store alone. A report
    // may run a handler that changes the model: from then on to the step's end everything goes
    // the general way, through the quantities.
    void WerteBinden();
    // Every quantity in its record of the store, of the kind the formulas were compiled for.
    bool SätzeWieKompiliert() const;
    // The structure count (engine/Schrittprogramm.h) at the last complete check: while it
    // holds, a step checks nothing per quantity.
    std::uint64_t GebundenerStand_ = ~std::uint64_t{0};
    inline double* Werte(std::size_t k, bool& skalar);
    // Copies within quantity k's record from offset von to offset nach (0 the value,
    // cGröße::Kopie(1) or Kopie(2) a stage copy) as cGröße's stage copies do: x, and y and z
    // of a vector.
    inline void Umkopieren(std::size_t k, int von, int nach);
    void AlleUmkopieren(int von, int nach);
    std::vector<unsigned char> Skalar_;
    // A set of quantities whose records are copied within together: the store offsets of
    // what moves, x of every quantity and y and z of the vectors.
    struct Satzgruppe {
        std::vector<int> Zellen;
        void hinzufügen(int k, bool skalar);
        inline void kopieren(double* w, int von, int nach) const;
    };
    Satzgruppe AlleSätze_, AbhängigeSätze_, ZustandsSätze_;
    bool WerteGebunden_ = false;

    // ---- Check (cBerechnungPruefung.cpp) ----
    void ErforderlicheGrößeErzeugen(std::size_t eintrag);
    void ZuordnungPrüfen(const QString& Art, short Typ, short Nummer, const QString& Rolle,
                         const QString& Benutzt);
    QString EindeutigerElementName(const QString& M, const QString& Text) const;
    void DatensatzwerteZurückgeben();
    // Corrections found by a check, carried out once the check is complete.
    struct NeueZuordnung {
        QString Modell, Start, Ziel;
    };
    std::vector<NeueZuordnung> FehlendeZuordnungen_;
    std::vector<std::size_t> FehlendeErforderliche_;
    // What the corrections of one read have created already: each at most once.
    QSet<QString> Erzeugt_;
    int Korrekturtiefe_ = 0;
    bool SchreibenFehlgeschlagen_ = false;
    // The writer (cBerechnungSchreiben.cpp): false when nothing could be written.
    bool Schreiben(short Temporär, const QString& Auslassen);
    void NachLaden();
    // The complete line of element Nummer of kind Art (1 quantity, 2 rate, 3 assignment) as
    // the writer forms it; empty for none.
    QString ElementZeile(short Art, short Nummer) const;
    QString ElementZeile(const cGröße& g) const;
    bool KapitelVorhanden(const QString& name) const;
    // Lines the reader could not take in whole, kept as written; the writer puts them after the
    // elements of their chapter (engine/Behaltenezeilen.h).
    struct Rohzeile {
        Rohzeile(QString teilModell, QString text) : TeilModellName(std::move(teilModell)), Text(std::move(text)) {}
        QString TeilModellName;
        QString Text;
        short Elementart = 0;
        short Elementnummer = 0;
        QString Abbild;
    };
    std::vector<Rohzeile> BehalteneZeilen_;
    void LadenBeginnen();

    struct Datensatzeintrag {
        QString Name;
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
    };

    // Loading (cBerechnungLesen.cpp).
    void ModellDateiEinlesen();
    void KapitelEinlesen(const QString& N);
    void ModellZeileAuswerten(const QString& L, short n, const QString& M);
    void ModellBaumAufbauen();
    // A rate without its state quantity, and an assignment that ends at one, wait as lines
    // (engine/Wartezeilen.h); the first step gives the keys (sub-model, name or symbol) of the
    // waiting rates to the second.
    QSet<QString> ÄnderungenAuflösen();
    void ZuordnungenAuflösen(const QSet<QString>& wartendeRaten);
    void EindeutigkeitPrüfen();
    // The lines the rates and the assignments of the load were read from, by element number,
    // while the load resolves them: a waiting element is kept as the user wrote it.
    std::vector<QString> Ratenzeilen_;
    std::vector<QString> Zuordnungszeilen_;
    // The line of rate (art 2) or assignment (3) `nummer` as read; the element's own line when
    // none is known.
    Rohzeile gelesen(short art, short nummer) const;
    QString ArbeitsDateiAnlegen() const;
    // The path of a file of the folder Pfad; a name that would lead out of it gives the empty
    // text and records the refusal under kind "Datei".
    QString DateiImPfad(const QString& name);
    // Appends an element to its list; throws the load's failure when the list is full.
    cGröße* neueGröße(const QString& M, short n);
    cÄnderung* neueÄnderung(const QString& M, short n);
    cZuordnung* neueZuordnung(const QString& M, short n);
    template <typename Element>
    Element* neuesElement(std::vector<std::unique_ptr<Element>>& liste, const QString& M, short n,
                          const QString& mehrzahl);
    void TeilModellAnhängen(const QString& name);

    // While the load, the compiler, the check or the step runs, none of them starts anew (an
    // error event's handler must not change the model): a second run would free the elements
    // under the first. Each holds this count while it runs and refuses to start unless it is 0.
    int Beschäftigt_ = 0;
    struct Beschäftigung {
        int& zähler;
        explicit Beschäftigung(int& z) : zähler(z) { ++zähler; }
        ~Beschäftigung() { --zähler; }
        Beschäftigung(const Beschäftigung&) = delete;
        Beschäftigung& operator=(const Beschäftigung&) = delete;
    };

    // The lines of the model file, read once per load, with the runs of each chapter; set
    // only while a load runs.
    struct Modelltext;
    Modelltext* Modelltext_ = nullptr;

    // Settings.
    QString Pfad_;
    QString ModellDatei_;
    QString HauptModellName_;
    QString AktuellesTeilModell_;
    short IterationsVerfahren_ = 1;
    short ErforderlicheAutomatisch_ = 0;
    short ZuordnungenAutomatisch_ = 0;

    // Elements (declared after Speicher_, so that they go before the store they are placed in).
    std::vector<std::unique_ptr<cGröße>> Größen_;
    std::vector<std::unique_ptr<cÄnderung>> Änderungen_;
    std::vector<std::unique_ptr<cZuordnung>> Zuordnungen_;

    // Origins: names with x and y, and the position of each name.
    std::vector<QString> NullpunktNamen_;
    std::vector<double> NullpunktX_;
    std::vector<double> NullpunktY_;
    QHash<QString, int> NullpunktIndex_;

    // Sub-models, link pairs and the model tree.
    std::vector<QString> TeilModelle_;
    QHash<QString, int> TeilModellIndex_;
    std::vector<QString> ModellPaarVon_;
    std::vector<QString> ModellPaarNach_;
    QHash<QString, int> ModellPaarIndex_;
    std::vector<QString> ModellBaumName_;
    std::vector<short> ModellBaumTiefe_;

    // Errors. A repeat beyond its 16-bit count is not announced; a full list says so once.
    Applikation::Fehlerbuch Fehler_{Applikation::Fehlerbuch::AmEnde::EinmalVoll};

    QString ArbeitsDatei_;
    short KorrekturNötig_ = 0;
    short DoppelterLink_ = 0;
    std::vector<Datensatzeintrag> Datensatz_;
    std::vector<ErforderlicheGröße> Erforderliche_;
    std::vector<short> SortierteNamen_;
    short AnzahlAblaufpositionen_ = 0;
    QString LetzteZeile_;

    // Upper-case name -> first quantity number, rebuilt when a name may have changed.
    mutable QHash<QString, int> NamenIndex_;
    mutable bool NamenIndexGültig_ = false;
    mutable std::size_t NamenIndexAnzahl_ = 0;
};

} // namespace Quindel
