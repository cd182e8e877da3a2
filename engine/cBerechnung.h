#pragma once
// The calculation engine of one model: the main model named HauptModellName and every
// sub-model linked from it, read from the model-line store (mModellraum) into quantities,
// rates of change and assignments. Element numbers are 1-based and valid until the next
// reading pass, which builds every element anew. Errors are collected as German texts.
//
// Public members are grouped by what a caller does; several files implement them. Private
// helpers follow, then the engine's state.
#include "engine/Fehlerbuch.h"
#include "engine/Raumvektor.h"
#include "engine/cAenderung.h"
#include "engine/cGroesse.h"
#include "engine/Namensindex.h"
#include "engine/Schrittprogramm.h"
#include "engine/cZuordnung.h"
#include "engine/Formelvorrat.h"
#include "platform/Ereignis.h"

#include <QSet>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Applikation {

class cBerechnung {
public:
    // Counts and numbers of the engine are 16-bit; no list grows beyond this.
    static constexpr int MaxAnzahl = 32767;

    cBerechnung();
    ~cBerechnung();
    cBerechnung(const cBerechnung&) = delete;
    cBerechnung& operator=(const cBerechnung&) = delete;

    // Raised at every error report: the composed sentence and the number of error records.
    Plattform::Ereignis<QString, short> FehlerEreignis;

    // Reading a model: the main model, the reading cycle, write-back and saved values.
    QString HauptModellName() const;
    void setHauptModellName(const QString& name);
    QString AktuellesTeilModell() const;
    void setAktuellesTeilModell(const QString& name);
    // Reading cycle: read, resolve, compile, check; write back and read again while a pass
    // dropped something.
    void ModellNeuEinlesen();
    // Tells every quantity the number of the scene object that owns this engine.
    void MutterObjekteZuweisen(short Nummer);
    void FormelnEinlesen(bool OhneFehlermeldungen);
    void Syntaxprüfung();
    // False, with the error recorded, when the lines would not fit into the store; the store is
    // then unchanged.
    bool ModellNeuSchreiben(const QString& Auslassen = QString());
    void IndividualWerteSichern(bool Erhaltend, bool Komplett);
    void IndividualWerteZurücklesen(bool Erhaltend);
    QString ReferenzenBestücken(short ONr);
    // Adds a link to quantity Nummer (1..AnzahlGrößen); any other number does nothing.
    void LinkHinzufügenN(short Nummer, int RLRi, const QString& RONa, short RONr, const QString& RGNa,
                         short RGNr, const QString& RMNa, short RMNr);
    double NullX(const QString& teilModell) const;
    double NullY(const QString& teilModell) const;
    void setNullX(const QString& teilModell, double wert);
    void setNullY(const QString& teilModell, double wert);

    // Stepping.
    // Advances the model by dt with the method named by mDefinitionen::Iterationsverfahren.
    void Zeitschritt(double dt);
    // Compare, at every step, everything a step program was compiled from (tests and builds
    // with assertions): a change that was not counted stops the program with a message.
    static bool AbdruckPrüfen;

    // Queries: counts, lookups, lists, values and the properties of the elements.
    short AnzahlGrößen() const { return static_cast<short>(Größen_.size()); }
    short AnzahlÄnderungen() const { return static_cast<short>(Änderungen_.size()); }
    short AnzahlZuordnungen() const { return static_cast<short>(Zuordnungen_.size()); }
    short AnzahlModelle() const { return static_cast<short>(TeilModelle_.size()); }
    short AnzahlModellPaare() const { return static_cast<short>(ModellPaarVon_.size()); }
    short AnzahlModellBaumEinträge() const { return static_cast<short>(ModellBaumName_.size()); }
    short AnzahlNullpunkte() const { return static_cast<short>(NullpunktNamen_.size()); }
    short AnzahlAblaufpositionen() const { return AnzahlAblaufpositionen_; }
    QString NameN(short nummer) const;
    double XN(short nummer) const;
    double YN(short nummer) const;
    double ZN(short nummer) const;

    // Lookups. Quantity names are compared without regard to letter case (first match in list
    // order), sub-model names exactly. 0 means not found.
    short GrößenNummer(const QString& GrößenName) const;
    // As GrößenNummer, or the first quantity whose formula symbol equals the text exactly.
    short GrößenNummerErweitert(const QString& GrößenName) const;
    // The last sub-model list entry equal to ModellName; 0 when none.
    short AbfrageModellNummer(const QString& ModellName) const;

    // Lists: entries joined by ";" without a final ";"; the empty list is the empty text.
    // Names are sorted by their UTF-16 code units, equal ones keeping their list order.
    QString ListeModelle(const QString& Außer) const;
    QString ListeGrößen(const QString& wTeilModell) const;
    // The flags count as true only when they hold -1. Both remember the listed quantities for
    // ListeZeichen and ListeEinheiten.
    QString ListeNamen(short VektorenAufnehmen, short SkalareAufnehmen);
    QString ListeSchlüssel(short VektorenAufnehmen, short SkalareAufnehmen);
    // An empty first entry, then one entry per quantity of the last ListeNamen/ListeSchlüssel.
    QString ListeZeichen(short VektorenAufnehmen = 0, short SkalareAufnehmen = 0) const;
    QString ListeEinheiten(short VektorenAufnehmen = 0, short SkalareAufnehmen = 0) const;
    // One entry per name of a fresh ListeNamen, each name looked up again with GrößenNummer.
    QString ListeNummern(short VektorenAufnehmen, short SkalareAufnehmen);
    QString ListeNummernAlt(short VektorenAufnehmen, short SkalareAufnehmen);
    QString ListeSchlüsselAlt(short VektorenAufnehmen, short SkalareAufnehmen);
    QString ListeZeichenAlt(short VektorenAufnehmen, short SkalareAufnehmen);
    QString ListeEinheitenAlt(short VektorenAufnehmen, short SkalareAufnehmen);
    QString ListeTeile() const;

    // Value of a quantity by component word ("Betrag", "x"/"X", "y"/"Y", "z"/"Z",
    // "Richtungswinkel", "Höhenwinkel") in the quantity's unit; 0 for anything unknown.
    double GrößenAbfrageN(short GrößenNummer, const QString& GrößenTeil) const;
    double GrößenAbfrage(const QString& GrößenName, const QString& GrößenTeil) const;
    void WertZuweisen(short GrößenNummer, const QString& GrößenTeil, double Wert);
    double TabelleMinX(const QString& GrößenName) const;
    double TabelleMinY(const QString& GrößenName) const;
    double TabelleMaxX(const QString& GrößenName) const;
    double TabelleMaxY(const QString& GrößenName) const;

    // Links and reference direction of a quantity. An unknown quantity number gives the
    // neutral value.
    QString GrößenLinkModellName(short GrößenNummer, short LinkNummer) const;
    short GrößenLinkModellNummer(short GrößenNummer, short LinkNummer) const;
    QString GrößenLinkObjektName(short GrößenNummer, short LinkNummer) const;
    short GrößenLinkObjektNummer(short GrößenNummer, short LinkNummer) const;
    QString GrößenLinkGrößenName(short GrößenNummer, short LinkNummer) const;
    short GrößenLinkGrößenNummer(short GrößenNummer, short LinkNummer) const;
    int GrößenLinkRichtung(short GrößenNummer, short LinkNummer) const;
    int ReferenzRichtung(short GrößenNummer) const;

    // Sub-model link pairs and the sub-model tree; neutral values outside their ranges.
    QString ModellPaarVon(short ModellPaarNummer) const;
    QString ModellPaarNach(short ModellPaarNummer) const;
    QString ModellBaumName(short AstNummer) const;
    short ModellBaumTiefe(short AstNummer) const;

    // Place of an element counted from the end of the evaluation order; 0 without one.
    short GrößenReihenfolgeN(short nr) const;
    short ÄnderungsReihenfolgeN(short nr) const;


    // Properties of quantities by name (first quantity whose name matches without regard to
    // case) and by number. A miss reads the neutral value and writes nothing. Values, start
    // values and limits are in the quantity's unit (stored value times SIFaktor); a write is
    // ignored while SIFaktor is 0.
    int ZwischengrößenVariante(const QString& GrößenName) const;
    void setZwischengrößenVariante(const QString& GrößenName, int wert);
    double x(const QString& GrößenName) const;
    double y(const QString& GrößenName) const;
    double z(const QString& GrößenName) const;
    void setX(const QString& GrößenName, double wert);
    void setY(const QString& GrößenName, double wert);
    void setZ(const QString& GrößenName, double wert);
    double Richtungswinkel(const QString& GrößenName) const;
    void setRichtungswinkel(const QString& GrößenName, double wert);
    double Höhenwinkel(const QString& GrößenName) const;
    void setHöhenwinkel(const QString& GrößenName, double wert);
    double RichtungswinkelN(short GrößenNummer) const;
    void setRichtungswinkelN(short GrößenNummer, double wert);
    double HöhenwinkelN(short GrößenNummer) const;
    void setHöhenwinkelN(short GrößenNummer, double wert);
    double Betrag(const QString& GrößenName) const;
    void setBetrag(const QString& GrößenName, double wert);
    QString Einheit(const QString& GrößenName) const;
    void setEinheit(const QString& GrößenName, const QString& wert);
    QString Name(const QString& GrößenName) const;
    void setName(const QString& GrößenName, const QString& wert);
    QString Formelzeichen(const QString& GrößenName) const;
    void setFormelzeichen(const QString& GrößenName, const QString& wert);
    QString ReferenzModell(const QString& GrößenName) const;
    void setReferenzModell(const QString& GrößenName, const QString& wert);
    QString ReferenzGrößeName(const QString& GrößenName) const;
    void setReferenzGrößeName(const QString& GrößenName, const QString& wert);
    short ReferenzGrößeNummer(const QString& GrößenName) const;
    void setReferenzGrößeNummer(const QString& GrößenName, short wert);
    QString TabellenKapitel(const QString& GrößenName) const;
    void setTabellenKapitel(const QString& GrößenName, const QString& wert);
    QString TabellenGröße(const QString& GrößenName) const;
    void setTabellenGröße(const QString& GrößenName, const QString& wert);
    short TabellenGrößenNummer(const QString& GrößenName) const;
    void setTabellenGrößenNummer(const QString& GrößenName, short wert);
    double SIFaktor(const QString& GrößenName) const;
    void setSIFaktor(const QString& GrößenName, double wert);
    int Vektoriell(const QString& GrößenName) const;
    void setVektoriell(const QString& GrößenName, int wert);
    int Größentyp(const QString& GrößenName) const;
    void setGrößentyp(const QString& GrößenName, int wert);
    double StartX(const QString& GrößenName) const;
    double StartY(const QString& GrößenName) const;
    double StartZ(const QString& GrößenName) const;
    void setStartX(const QString& GrößenName, double wert);
    void setStartY(const QString& GrößenName, double wert);
    void setStartZ(const QString& GrößenName, double wert);

    double BetragN(short GrößenNummer) const;
    void setBetragN(short GrößenNummer, double wert);
    QString IndividuellN(short GrößenNummer) const;
    void setIndividuellN(short GrößenNummer, const QString& wert);
    double MinimumXN(short GrößenNummer) const;
    double MinimumYN(short GrößenNummer) const;
    double MinimumZN(short GrößenNummer) const;
    double MaximumXN(short GrößenNummer) const;
    double MaximumYN(short GrößenNummer) const;
    double MaximumZN(short GrößenNummer) const;
    void setMinimumXN(short GrößenNummer, double wert);
    void setMinimumYN(short GrößenNummer, double wert);
    void setMinimumZN(short GrößenNummer, double wert);
    void setMaximumXN(short GrößenNummer, double wert);
    void setMaximumYN(short GrößenNummer, double wert);
    void setMaximumZN(short GrößenNummer, double wert);
    void setXN(short GrößenNummer, double wert);
    void setYN(short GrößenNummer, double wert);
    void setZN(short GrößenNummer, double wert);
    double StartXN(short GrößenNummer) const;
    double StartYN(short GrößenNummer) const;
    double StartZN(short GrößenNummer) const;
    void setStartXN(short GrößenNummer, double wert);
    void setStartYN(short GrößenNummer, double wert);
    void setStartZN(short GrößenNummer, double wert);
    QString EinheitN(short GrößenNummer) const;
    void setEinheitN(short GrößenNummer, const QString& wert);
    QString TabellenGrößeN(short GrößenNummer) const;
    void setTabellenGrößeN(short GrößenNummer, const QString& wert);
    short TabellenGrößenNummerN(short GrößenNummer) const;
    void setTabellenGrößenNummerN(short GrößenNummer, short wert);
    QString TabellenKapitelN(short GrößenNummer) const;
    void setTabellenKapitelN(short GrößenNummer, const QString& wert);
    // The number as decimal text; a write whose text is no whole 16-bit number returns false
    // and changes nothing.
    QString ReferenzGrößeNummerN(short GrößenNummer) const;
    bool setReferenzGrößeNummerN(short GrößenNummer, const QString& wert);
    QString ReferenzGrößeNameN(short GrößenNummer) const;
    void setReferenzGrößeNameN(short GrößenNummer, const QString& wert);
    short ReferenzObjektNummerN(short GrößenNummer) const;
    void setReferenzObjektNummerN(short GrößenNummer, short wert);
    QString ReferenzObjektNameN(short GrößenNummer) const;
    void setReferenzObjektNameN(short GrößenNummer, const QString& wert);
    bool ReferenzObjektOKN(short GrößenNummer) const;
    QString ReferenzModellN(short GrößenNummer) const;
    void setReferenzModellN(short GrößenNummer, const QString& wert);
    int ZwischengrößenVarianteN(short GrößenNummer) const;
    void setZwischengrößenVarianteN(short GrößenNummer, int wert);
    int VektoriellN(short GrößenNummer) const;
    void setVektoriellN(short GrößenNummer, int wert);
    double SIFaktorN(short GrößenNummer) const;
    void setSIFaktorN(short GrößenNummer, double wert);
    double SymbolXN(short GrößenNummer) const;
    double SymbolYN(short GrößenNummer) const;
    void setSymbolXN(short GrößenNummer, double wert);
    void setSymbolYN(short GrößenNummer, double wert);
    int GrößenTypN(short GrößenNummer) const;
    void setGrößenTypN(short GrößenNummer, int wert);
    QString FormelzeichenN(short GrößenNummer) const;
    void setFormelzeichenN(short GrößenNummer, const QString& wert);
    QString Formeln(short GrößenNummer) const;
    void setFormeln(short GrößenNummer, const QString& wert);
    void setNameN(short GrößenNummer, const QString& wert);
    QString VerweisName1N(short GrößenNummer) const;
    QString VerweisName2N(short GrößenNummer) const;
    QString ArgumentName1N(short GrößenNummer) const;
    QString ArgumentName2N(short GrößenNummer) const;
    void setVerweisName1N(short GrößenNummer, const QString& wert);
    void setVerweisName2N(short GrößenNummer, const QString& wert);
    void setArgumentName1N(short GrößenNummer, const QString& wert);
    void setArgumentName2N(short GrößenNummer, const QString& wert);
    double VerweisNummer1N(short GrößenNummer) const;
    double VerweisNummer2N(short GrößenNummer) const;
    double ArgumentNummer1N(short GrößenNummer) const;
    double ArgumentNummer2N(short GrößenNummer) const;
    void setVerweisNummer1N(short GrößenNummer, double wert);
    void setVerweisNummer2N(short GrößenNummer, double wert);
    void setArgumentNummer1N(short GrößenNummer, double wert);
    void setArgumentNummer2N(short GrößenNummer, double wert);
    short VerweisTeil1N(short GrößenNummer) const;
    short VerweisTeil2N(short GrößenNummer) const;
    short ArgumentTeil1N(short GrößenNummer) const;
    short ArgumentTeil2N(short GrößenNummer) const;
    void setVerweisTeil1N(short GrößenNummer, short wert);
    void setVerweisTeil2N(short GrößenNummer, short wert);
    void setArgumentTeil1N(short GrößenNummer, short wert);
    void setArgumentTeil2N(short GrößenNummer, short wert);
    int VergleichN(short GrößenNummer) const;
    void setVergleichN(short GrößenNummer, int wert);

    // Rates of change and assignments by number: 0 or the empty text outside the list, and a
    // write there changes nothing.
    double ZuordnungMitteXN(short ZuordnungsNummer) const;
    double ZuordnungMitteYN(short ZuordnungsNummer) const;
    double ZuordnungRelMitteXN(short ZuordnungsNummer) const;
    double ZuordnungRelMitteYN(short ZuordnungsNummer) const;
    short ZuordnungsStartgrößeN(short ZuordnungsNummer) const;
    short ZuordnungsZielgrößeN(short ZuordnungsNummer) const;
    QString ZuordnungsStartNameN(short ZuordnungsNummer) const;
    QString ZuordnungsZielNameN(short ZuordnungsNummer) const;
    short ZuordnungsZielartN(short ZuordnungsNummer) const;
    void setZuordnungMitteXN(short ZuordnungsNummer, double wZuordnungMitteX);
    void setZuordnungMitteYN(short ZuordnungsNummer, double wZuordnungMitteY);
    void setZuordnungRelMitteXN(short ZuordnungsNummer, double wZuordnungRelMitteX);
    void setZuordnungRelMitteYN(short ZuordnungsNummer, double wZuordnungRelMitteY);
    void setZuordnungsStartgrößeN(short ZuordnungsNummer, short wZuordnungsStartgröße);
    void setZuordnungsZielgrößeN(short ZuordnungsNummer, short wZuordnungsZielgröße);
    void setZuordnungsStartNameN(short ZuordnungsNummer, const QString& wZuordnungsStartName);
    void setZuordnungsZielNameN(short ZuordnungsNummer, const QString& wZuordnungsZielName);
    void setZuordnungsZielartN(short ZuordnungsNummer, short wZuordnungsZielart);
    QString ÄnderungsNameN(short ÄnderungsNummer) const;
    QString ÄnderungsFormelzeichenN(short ÄnderungsNummer) const;
    QString ÄnderungsRateN(short ÄnderungsNummer) const;
    double ÄnderungsSymbolXN(short ÄnderungsNummer) const;
    double ÄnderungsSymbolYN(short ÄnderungsNummer) const;
    double ÄnderungsSymbol2XN(short ÄnderungsNummer) const;
    double ÄnderungsSymbol2YN(short ÄnderungsNummer) const;
    short ÄnderungsZielgrößeN(short ÄnderungsNummer) const;
    QString ÄnderungsZielNameN(short ÄnderungsNummer) const;
    void setÄnderungsNameN(short ÄnderungsNummer, const QString& wÄnderungsName);
    void setÄnderungsFormelzeichenN(short ÄnderungsNummer, const QString& wÄnderungsFormelzeichen);
    // Stores the formula with the canonical spacing of formula texts.
    void setÄnderungsRateN(short ÄnderungsNummer, const QString& wÄnderungsRate);
    void setÄnderungsSymbolXN(short ÄnderungsNummer, double wÄnderungsSymbolX);
    void setÄnderungsSymbolYN(short ÄnderungsNummer, double wÄnderungsSymbolY);
    void setÄnderungsSymbol2XN(short ÄnderungsNummer, double wÄnderungsSymbol2X);
    void setÄnderungsSymbol2YN(short ÄnderungsNummer, double wÄnderungsSymbol2Y);
    void setÄnderungsZielgrößeN(short ÄnderungsNummer, short wÄnderungsZielgröße);
    void setÄnderungsZielNameN(short ÄnderungsNummer, const QString& wÄnderungsZielName);

    QString ZuordnungModell(short ZuordnungsNummer) const;
    QString ÄnderungModell(short ÄnderungsNummer) const;
    // The number may come as any numeric value; it is compared as a number.
    short ÄnderungFehlerZahl(double ÄnderungsNummer) const;
    short GrößeFehlerZahl(double GrößenNummer) const;
    short GrößeAnzahlExterneLinks(short GrößenNummer) const;
    QString GrößeModell(short GrößenNummer) const;
    QString TeilModellNameN(short GrößenNummer) const;
    double TabellenAbfrage(const QString& GrößenName, double EingangsWert) const;
    QString TeilModellName(short ModellNummer) const;
    short TeilModellNummer(const QString& ModellName) const;
    short BakModellDateiNummer(const QString& wModellName) const;
    bool ModellGeändert() const;

    // Editing: new and deleted elements, names, sub-models.
    // NeuesElement gives the new element's number, or no value for an unknown kind.
    std::optional<short> NeuesElement(const QString& ElementArt);
    QString EindeutigMachen(const QString& Grundwort, bool MitName, bool MitFormelzeichen,
                            const QString& Ausschließen);
    void LöscheGröße(short GrößenNummer);
    void ZuordnungenAktualisieren(const QString& NameVorher, const QString& NameNachher);
    void TeilModellVerknüpfen(const QString& wTeilModellName);
    void TeilModellUmbenennen(const QString& Nachher);
    void TeilModellKopieren(const QString& Nachher);
    void ModellErzeugen(const QString& wModellName);
    void LöscheÄnderung(short ÄnderungsNummer);
    void LöscheZuordnung(short ZuordnungsNummer);
    void ModellVerknüpfungEntfernen(const QString& wTeilModellName);
    // Edits that end in writing the model back and reading it again.
    void GrößeTeilModellÄndern(short wGrößenNummer, short wGrößenArt,
                               const QString& wTeilModellName);
    void GrößenArtÄndern(short wGrößenNummer, const QString& wGrößenArt);
    void ModellÄnderungenVerwerfen();

    // Errors.
    short AnzahlFehler() const { return Fehler_.Anzahl(); }
    QString FehlerGesamt() const;
    // No value for an element type other than 1 (quantity) or 2 (rate of change).
    std::optional<QString> FehlerEinzeln(short wElementNummer, short wElementTyp) const;

private:
    friend struct cBerechnungZugang;
    friend class cGröße;
    // A quantity of this engine read itself through a circle of references.
    void ReferenzKreisMelden(const cGröße& größe, const QString& meldung);

    // Compiler.
    void FormelÜbersetzen(Formelcode& code, const QString& F, const QString& BesitzerName, short t, short n,
                          const QString& A, const QString& M, bool OhneFehlermeldungen);
    short FormelElementKlasse(const QString& E, short t, short n);
    std::optional<double> FormelElementWert(const QString& E, short c, const QString& BesitzerName,
                                            const QString& Art, const QString& M, short t, short n);
    // The kind column the compiler writes for a name that found quantity nummer with suffix code
    // suffix: 1 a vector value, 2 a scalar one.
    int NamensArt(int nummer, int suffix) const;
    // Formulas compiled before, shared by all engines (Formelvorrat.h).
    static Formelvorrat& formelvorrat();
    std::pair<double, short> VerzweigungsOperandAuflösen(const QString& T, const QString& Rolle,
                                                         const QString& Name, int V, const QString& M, short b);
    void ReferenzAuflösen(short i, short P);

    // Evaluator.
    void FormelBerechnen(short i, short n);
    void ÄnderungsrateBerechnen(short j, short n);
    // Suffix: the operand's suffix code (0 the whole value, 1..3 x, y, z, 4 magnitude, 5 unit
    // vector, 6 its normal; -1 a constant); component words of queries are Teil.
    Raumvektor OperandWert(double Nummer, short Suffix) const;
    void OperationAusführen(int Position, int Links, int Rechts, const QString& Art, const QString& Name,
                            short Elementtyp, short Elementnummer);
    bool ArbeitstabelleFüllen(const Formelcode& code, const QString& Art, short Elementtyp, short Elementnummer);
    void ReihenfolgeAbarbeiten(const Formelcode& code, const QString& Art, const QString& Name,
                               short Elementtyp, short Elementnummer);

    // Time step. The routines that loop over elements can start at an element: when the
    // compiled program is given up inside a loop, the general path goes on from there.
    void EulerCauchySchritt(double dt);
    void RungeKuttaSchritt(double dt);
    // ab: the first quantity; nurVerzweigung: of quantity ab only the branch part is left.
    void ZwischengrößenAktualisieren(short ab = 1, bool nurVerzweigung = false);
    void ÄnderungenIntegrieren(double h);
    void ZustandsKopienErzeugen(short n);
    void ZustandsKopienZurücklesen(short n);
    void AlleKopienErzeugen(short n);
    void AlleKopienZurücklesen(short n);
    void AlleKopienKopieren(short a, short b);
    void ÄnderungsratenBerechnen(short n, short ab = 1);
    void ÄnderungsratenAnwenden(short r, short s, double h, short ab = 1);
    void RungeKuttaMittelBilden();
    void ÄnderungsrateAnwenden(short j, double h, short r, short s);
    void RungeKuttaMittel(short j);
    void TabellenwertBerechnen(short i, short n);
    void VerzweigungBerechnen(short i, short n);

    // Write-back: the lines of one sub-model, in store order.
    struct Rohzeile;
    // One sub-model of the write-back: its elements and kept lines, then its lines.
    struct Kapitel;
    void TeilModellSchreiben(Kapitel& kapitel) const;
    // The complete line of an element (1 quantity, 2 rate, 3 assignment) as the write-back forms
    // it, under the element's sub-model; no value for an unknown element or kind.
    std::optional<Rohzeile> ElementZeile(short Elementart, short Elementnummer) const;
    static QString Zeilenabbild(const std::optional<Rohzeile>& zeile);
    // The edit cycle: write back, save, read again, restore.
    void Bearbeitungszyklus();
    void TeilModellNamenErsetzen(const QString& alt, const QString& Nachher);

    // Syntax check.
    void ZuordnungPrüfen(const QString& A, const QString& N, const QString& U, const QString& G, short t, short n,
                         short u);
    // Appends an assignment from S to Z in M that the check created for the use of quantity u by
    // element n of type t; the reading cycle writes it back and reads the model again.
    void ZuordnungAnlegen(const QString& M, const QString& S, const QString& Z, short u, short t, short n);
    QString ElementNameSuchen(const QString& M, const QString& T) const;
    // Whether an assignment from S to Z in M would, once read, start at quantity u and end at
    // element n of type t.
    bool ZuordnungTrifft(const QString& M, const QString& S, const QString& Z, short u, short t, short n) const;
    // Whether writing the model back and reading it again would give the same quantities and
    // rates in the same order.
    bool LesefolgeStabil() const;
    // One run of Syntaxprüfung, one function per step (cBerechnungPruefung.cpp).
    struct Prüflauf;

    // Names of the elements and assignments of the running check, looked up by text instead of
    // scanned per use; built at the first use that needs it, dropped when the check ends.
    struct Namensverzeichnis;
    Namensverzeichnis& verzeichnis();

    // One row of the working table of a formula evaluation.
    struct Arbeitszeile {
        // 0 none, 1 vector, 2 scalar, 3 operator not yet executed, 4 bracket.
        int Art = 0;
        // The operator code 1..15 of an operator or function element; 0 for every other
        // element and for a code that is not exactly one of these, which does nothing.
        int Operator = 0;
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
    };

    // The compiled step program (Schrittprogramm.h): built by the first step after a change of
    // anything it was compiled from, given up (its values moved back into the elements) when
    // a change shows.
    bool programmAktiv() const { return Programm_ && !Programm_->Aufgegeben; }
    void ProgrammPrüfen();
    void ProgrammErstellen();
    bool ProgrammAktuell() const;
    bool Abdruckgleich() const;
    void ProgrammAufgeben();
    bool FormelKompilieren(const Formelcode& code, const std::vector<int>& plätze, std::vector<Schrittbefehl>& befehle,
                           std::vector<double>& konstanten, int& temporäre, int& quelle, int& art) const;
    // Runs the instructions [anfang, ende) for rate stage stufe and step h; false when the
    // program was given up, *halt then names the instruction after whose element it stopped.
    bool BefehleAusführen(const Schrittbefehl* anfang, const Schrittbefehl* ende, int stufe, double h,
                          const Schrittbefehl** halt);
    // The general evaluation an instruction stands for; false when the program was given up.
    bool AllgemeinAuswerten(const Schrittbefehl& befehl, int stufe, double h);

    // One operator of code 1..15 on three rows of the working table.
    void OperatorAnwenden(int code, int Position, int Links, int Rechts, const QString& Art, const QString& Name,
                          short Elementtyp, short Elementnummer);
    Raumvektor GrößenWert(int nummer, short Suffix) const;

    // Saved values of one quantity name, kept across a re-read.
    struct GesicherterWert {
        QString Name;
        double StartX = 0.0;
        double StartY = 0.0;
        double StartZ = 0.0;
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        QString ReferenzObjektName;
        QString ReferenzModell;
        QString ReferenzGrößeName;
    };


    // A model line that the reader could not take in whole (unknown keyword, more than 20
    // fields, a syntax error, a vector mark it does not know). The write-back writes it again as
    // it stood, so no line the user wrote is lost, unless the element read from it (Elementart 1
    // quantity, 2 rate, 3 assignment; 0 none) was deleted or changed since: Abbild is the
    // element's complete line as it was read.
    struct Rohzeile {
        Rohzeile() = default;
        Rohzeile(QString teilModell, QString art, QString text)
            : TeilModellName(std::move(teilModell)), Zeilenart(std::move(art)), Zeilentext(std::move(text))
        {
        }
        QString TeilModellName;
        QString Zeilenart;
        QString Zeilentext;
        short Elementart = 0;
        short Elementnummer = 0;
        QString Abbild;
    };

    // Reading pass, sub-model reading, tree and line parser.
    void ModellEinlesenUndPrüfen();
    void TeilModellEinlesen(const QString& wTeilModellName);
    void ModellBaumAufbauen();
    // Steps of the reading pass: the state quantity of every rate, start and target of
    // every assignment, unique names and symbols per sub-model. A rate without its state
    // quantity, and an assignment that ends at one, wait as lines (engine/Wartezeilen.h); the
    // first step gives the names and symbols of the waiting rates to the second.
    Namensindex ÄnderungenAuflösen();
    void ZuordnungenAuflösen(const Namensindex& wartendeRaten);
    // The line element `nummer` of kind `art` (2 rate, 3 assignment) was read from, as the
    // store holds it; the element's line as the write-back forms it when the store line is
    // not that element's.
    Rohzeile GeleseneZeile(short art, short nummer) const;
    // Numbers of quantities and rates by (sub-model, name) for the resolving passes: built at
    // the start of a pass and again whenever elements or their names changed (a handler may
    // change them while a pass reports).
    struct Namensindizes {
        bool Gültig = false;
        // Ziel, ZielParameter and Rate are built only for the assignments.
        bool MitZielen = false;
        std::uint64_t Stand = 0;
        std::size_t Größen = 0;
        std::size_t Raten = 0;
        Namensindex Name;          // quantities by Name
        Namensindex Zeichen;       // quantities by Formelzeichen
        Namensindex Ziel;          // quantities by any name an assignment may end at
        Namensindex ZielParameter; // the same, parameters only
        Namensindex Rate;          // rates by Formelzeichen and Name
    };
    const Namensindizes& namensindizes(bool neu = false, bool mitZielen = false);
    // After a whole pass: the indexes are built again when next needed, and take no room between.
    void namensindizesFreigeben();
    void EindeutigkeitPrüfen();
    void ModellZeileAuswerten(const QString& Zeilenart, const QString& Zeilentext,
                              short Zeilennummer, const QString& wTeilModellName);
    // The reader of one line, one function per line kind (cBerechnungZeilen.cpp).
    struct Zeilenleser;

    // Records an error once and raises FehlerEreignis; element type 1 marks quantity
    // Elementnummer, 2 rate Elementnummer, anything else no element.
    void FehlerMelden(const QString& Art, const QString& Name, const QString& Meldung,
                      short Elementtyp = 0, short Elementnummer = 0);

    // Element k (1-based), or nullptr outside the list.
    cGröße* größeNr(int k) const
    {
        if (k < 1 || k > static_cast<int>(Größen_.size()))
            return nullptr;
        return Größen_[static_cast<std::size_t>(k - 1)].get();
    }
    cÄnderung* änderungNr(int k) const
    {
        if (k < 1 || k > static_cast<int>(Änderungen_.size()))
            return nullptr;
        return Änderungen_[static_cast<std::size_t>(k - 1)].get();
    }
    cZuordnung* zuordnungNr(int k) const;
    // Appends a new element; nullptr when its list is full (32767 elements).
    cGröße* neueGröße();
    cÄnderung* neueÄnderung();
    cZuordnung* neueZuordnung();

    // The engine's state. Data members carry a trailing underscore, so that properties of the
    // same name can exist beside them.
    // Assignments created by the running check. While the elements are not in the order that a
    // write-back gives, the check stops after the first one, so that the others are found in the
    // order of the model as it is read again.
    short AngelegteZuordnungen_ = 0;
    bool EinzelnAnlegen_ = false;
    // Names of the elements and assignments of the running check (see verzeichnis()).
    std::unique_ptr<Namensverzeichnis, void (*)(Namensverzeichnis*)> Verzeichnis_{nullptr, nullptr};
    std::unique_ptr<Schrittprogramm> Programm_;
    // Depth of time steps running inside one another (a handler may step the engine).
    int SchrittTiefe_ = 0;
    // Counts reports: a general evaluation that reported may have run a handler.
    std::uint64_t Meldungen_ = 0;
    // Tests compare the program with the general path; this keeps an engine on the latter.
    bool NurAllgemein_ = false;
    Namensindizes Namensindizes_;
    // Numbers of quantities by name for the lookups that callers make by name, and of
    // sub-models by name: built when first asked after a change of the lists or of a name
    // (NamenGeändert), so that a lookup costs one hash instead of a scan of the list.
    struct Suchindex {
        std::uint64_t Stand = 0;
        std::size_t Anzahl = 0;
        bool Gültig = false;
        bool aktuell(std::uint64_t stand, std::size_t anzahl) const
        {
            return Gültig && Stand == stand && Anzahl == anzahl;
        }
    };
    // A name as key that compares without regard to case, without a copy in capitals.
    struct OhneGroß {
        QString Text;
        bool operator==(const OhneGroß& b) const;
        static std::size_t streuwert(QStringView text, std::size_t seed);
        friend std::size_t qHash(const OhneGroß& k, std::size_t seed = 0) { return streuwert(k.Text, seed); }
    };
    // First quantity by name: open addressing over the quantity numbers (0 = a free place),
    // compared with the quantities' own names, so that the index keeps no copy of them.
    struct : Suchindex {
        std::vector<short> Plätze;
    } mutable NamenIndex_;
    struct : Suchindex {
        QHash<QString, short> Nummer; // first quantity by symbol, exactly
    } mutable ZeichenIndex_;
    struct : Suchindex {
        QHash<QString, short> Nummer; // last sub-model by name, exactly
    } mutable ModellIndex_;
    std::uint64_t Namenstand_ = 0;
    void NamenGeändert() { ++Namenstand_; }
    short ersteGrößeNachName(const QString& name) const;
    short ersteGrößeNachZeichen(const QString& zeichen) const;
    std::vector<QString> NullpunktNamen_;
    std::vector<double> NullpunktX_;
    std::vector<double> NullpunktY_;
    std::vector<std::unique_ptr<cGröße>> Größen_;
    QString HauptModellName_;
    std::vector<std::unique_ptr<cÄnderung>> Änderungen_;
    std::vector<std::unique_ptr<cZuordnung>> Zuordnungen_;
    std::vector<GesicherterWert> GesicherteWerte_;
    short AnzahlAblaufpositionen_ = 0;
    // Rows 0..101: a formula has at most 100 elements, plus the two empty border rows.
    std::array<Arbeitszeile, 102> Arbeitstabelle_{};
    QString AktuellesTeilModell_;
    bool NeuSchreibenNötig_ = false;
    // Every report is announced, also one that a full list or a full repeat count no longer keeps.
    Fehlerbuch Fehler_{Fehlerbuch::AmEnde::JedeMeldung};
    // Short texts met while models are read and compiled (units, element texts, names in
    // assignments, names of quantities and rates, formulas), so that equal texts share one
    // copy, in every engine and every pass (see the line parser). Kept in the form of a
    // Festtext, so that the elements' Festtext members take them over without a copy. The
    // reference is valid until the next call.
    static const QString& geteilterText(const QString& text);
    // The same for a field of a line: looked up in place, copied only when new.
    static const QString& geteilterText(QStringView text);
    bool LinkEntfernenNötig_ = false;
    std::vector<QString> TeilModelle_;
    std::vector<QString> ModellPaarVon_;
    std::vector<QString> ModellPaarNach_;
    std::vector<QString> ModellBaumName_;
    std::vector<short> ModellBaumTiefe_;
    QString Änderungsvermerk_;
    std::vector<short> ListenReihenfolge_;
    std::vector<Rohzeile> UngeleseneZeilen_;
    // Depth of reading cycles running inside one another; bounds nested repairs.
    int Zyklustiefe_ = 0;
};

} // namespace Applikation
