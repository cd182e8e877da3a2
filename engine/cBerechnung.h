#pragma once
// The calculation engine of one model: the main model named HauptModellName and every
// sub-model linked from it, read from the model-line store (mModellraum) into quantities,
// rates of change and assignments. Element numbers are 1-based and valid until the next
// reading pass, which builds every element anew. Errors are collected as German texts.
//
// Several files implement this class; each group of members is declared in its own block.
#include "engine/Raumvektor.h"
#include "engine/cAenderung.h"
#include "engine/cGroesse.h"
#include "engine/cZuordnung.h"
#include "platform/Ereignis.h"

#include <QString>
#include <array>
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

    // Reading cycle: read, resolve, compile, check; write back and read again while a pass
    // dropped something.
    void ModellNeuEinlesen();
    // Tells every quantity the number of the scene object that owns this engine.
    void MutterObjekteZuweisen(short Nummer);

    short AnzahlGrößen() const { return static_cast<short>(Größen_.size()); }
    short AnzahlÄnderungen() const { return static_cast<short>(Änderungen_.size()); }
    short AnzahlZuordnungen() const { return static_cast<short>(Zuordnungen_.size()); }
    short AnzahlModelle() const { return static_cast<short>(TeilModelle_.size()); }
    short AnzahlModellPaare() const { return static_cast<short>(ModellPaarVon_.size()); }
    short AnzahlModellBaumEinträge() const { return static_cast<short>(ModellBaumName_.size()); }
    short AnzahlNullpunkte() const { return static_cast<short>(NullpunktNamen_.size()); }
    short AnzahlAblaufpositionen() const { return AnzahlAblaufpositionen_; }

    // Error texts.
    short AnzahlFehler() const { return static_cast<short>(Fehlerliste_.size()); }
    QString FehlerGesamt() const;
    // No value for an element type other than 1 (quantity) or 2 (rate of change).
    std::optional<QString> FehlerEinzeln(short wElementNummer, short wElementTyp) const;

    // Members of other groups that the reading cycle and the quantities call.
    QString HauptModellName() const;
    void setHauptModellName(const QString& name);
    QString AktuellesTeilModell() const;
    void setAktuellesTeilModell(const QString& name);
    QString NameN(short nummer) const;
    double XN(short nummer) const;
    double YN(short nummer) const;
    double ZN(short nummer) const;
    double NullX(const QString& teilModell) const;
    double NullY(const QString& teilModell) const;
    void setNullX(const QString& teilModell, double wert);
    void setNullY(const QString& teilModell, double wert);
    void FormelnEinlesen(bool OhneFehlermeldungen);
    void Syntaxprüfung();
    void ModellNeuSchreiben(const QString& Auslassen = QString());
    void LöscheÄnderung(short ÄnderungsNummer);
    void LöscheZuordnung(short ZuordnungsNummer);
    void ModellVerknüpfungEntfernen(const QString& wTeilModellName);
    void IndividualWerteSichern(bool Erhaltend, bool Komplett);
    void IndividualWerteZurücklesen(bool Erhaltend);
    QString ReferenzenBestücken(short ONr);

    // The two blocks below belong to the compiler, evaluator, time step, write-back, editing
    // and check group, and to the queries, lists and properties group. Each group declares its
    // members between its own two marker lines.

    // ---- Formeln, Auswertung, Zeitschritt, Schreiben, Bearbeiten, Prüfung ----
    // Adds a link to quantity Nummer (1..AnzahlGrößen); any other number does nothing.
    void LinkHinzufügenN(short Nummer, int RLRi, const QString& RONa, short RONr, const QString& RGNa,
                         short RGNr, const QString& RMNa, short RMNr);

    // Advances the model by dt with the method named by mDefinitionen::Iterationsverfahren.
    void Zeitschritt(double dt);

    // Editing. NeuesElement gives the new element's number, or no value for an unknown kind.
    std::optional<short> NeuesElement(const QString& ElementArt);
    QString EindeutigMachen(const QString& Grundwort, bool MitName, bool MitFormelzeichen,
                            const QString& Ausschließen);
    void LöscheGröße(short GrößenNummer);
    void ZuordnungenAktualisieren(const QString& NameVorher, const QString& NameNachher);
    void TeilModellVerknüpfen(const QString& wTeilModellName);
    void TeilModellUmbenennen(const QString& Nachher);
    void TeilModellKopieren(const QString& Nachher);
    void ModellErzeugen(const QString& wModellName);

private:
    // Compiler.
    void FormelÜbersetzen(Formelcode& code, const QString& F, const QString& BesitzerName, short t, short n,
                          const QString& A, const QString& M, bool OhneFehlermeldungen);
    short FormelElementKlasse(const QString& E, short t, short n);
    std::optional<double> FormelElementWert(const QString& E, short c, const QString& BesitzerName,
                                            const QString& Art, const QString& M, short t, short n);
    std::pair<double, short> VerzweigungsOperandAuflösen(const QString& T, const QString& Rolle,
                                                         const QString& Name, int V, const QString& M, short b);
    void ReferenzAuflösen(short i, short P);
    // First quantity whose name equals the text ignoring case or whose symbol equals it
    // exactly; 0 for none. The same lookup as GrößenNummerErweitert of the queries group.
    short größeNachNameOderZeichen(const QString& GrößenName) const;
    // Last entry of TeilModelle equal to the name; 0 for none (as TeilModellNummer).
    short teilModellPosition(const QString& ModellName) const;

    // Evaluator.
    void FormelBerechnen(short i, short n);
    void ÄnderungsrateBerechnen(short j, short n);
    Raumvektor OperandWert(double Nummer, short Teil) const;
    void OperationAusführen(int Position, int Links, int Rechts, const QString& Art, const QString& Name,
                            short Elementtyp, short Elementnummer);
    bool ArbeitstabelleFüllen(const Formelcode& code, const QString& Art, short Elementtyp, short Elementnummer);
    void ReihenfolgeAbarbeiten(const Formelcode& code, const QString& Art, const QString& Name,
                               short Elementtyp, short Elementnummer);

    // Time step.
    void EulerCauchySchritt(double dt);
    void RungeKuttaSchritt(double dt);
    void ZwischengrößenAktualisieren();
    void ÄnderungenIntegrieren(double h);
    void ZustandsKopienErzeugen(short n);
    void ZustandsKopienZurücklesen(short n);
    void AlleKopienErzeugen(short n);
    void AlleKopienZurücklesen(short n);
    void AlleKopienKopieren(short a, short b);
    void ÄnderungsratenBerechnen(short n);
    void ÄnderungsratenAnwenden(short r, short s, double h);
    void RungeKuttaMittelBilden();
    void ÄnderungsrateAnwenden(short j, double h, short r, short s);
    void RungeKuttaMittel(short j);
    void TabellenwertBerechnen(short i, short n);
    void VerzweigungBerechnen(short i, short n);

    // Write-back: the lines of one sub-model, appended to the store.
    void TeilModellSchreiben(const QString& name);
    // The edit cycle: write back, save, read again, restore.
    void Bearbeitungszyklus();

    // Syntax check.
    void ZuordnungPrüfen(const QString& A, const QString& N, const QString& U, const QString& G, short t,
                         short n, short u);
    void ZuordnungAnlegen(const QString& M, const QString& S, const QString& Z);
    QString ElementNameSuchen(const QString& M, const QString& T) const;
    // Whether an assignment from S to Z in M would, once read, start at quantity u and end at
    // element n of type t.
    bool ZuordnungTrifft(const QString& M, const QString& S, const QString& Z, short u, short t, short n) const;

    // Nesting depth of automatic assignments that are being created.
    int AnlegeTiefe_ = 0;

    // The coded form of one formula as the evaluator reads it, taken when the formula is
    // compiled: a step then reads plain numbers instead of variant cells. A plan is used only
    // while it still belongs to the formula's owner and matches its counts.
    struct Planelement {
        int Klasse = -1; // -1 for an empty or unrecognised element
        int Art = 0;
        double Wert = 0.0;
        short Teil = 0;
    };
    struct Ablaufplan {
        const Formelcode* Quelle = nullptr;
        short Elemente = 0;
        short Operationen = 0;
        short Endwert = 0;
        std::array<Planelement, Formelcode::MaxElemente + 1> Element{};
        std::array<std::array<short, 3>, Formelcode::MaxElemente + 1> Schritt{};
    };
    std::vector<std::unique_ptr<Ablaufplan>> GrößenPläne_;
    std::vector<std::unique_ptr<Ablaufplan>> ÄnderungsPläne_;
    static void PlanErstellen(std::vector<std::unique_ptr<Ablaufplan>>& pläne, int nummer, const Formelcode& code);
    static const Ablaufplan* gültigerPlan(const std::vector<std::unique_ptr<Ablaufplan>>& pläne, int nummer,
                                          const Formelcode& code);
    void PlanAusführen(const Ablaufplan& plan, const Formelcode& code, const QString& Art, const QString& Name,
                       short Elementtyp, short Elementnummer);
    Raumvektor GrößenWert(int nummer, short Teil) const;

public:
    // (Ende Formeln)

public:
    // Blocks of other groups start with their own access label; members below them are
    // declared with theirs.

    // ---- Abfragen, Listen, Eigenschaften ----
    // (Ende Abfragen)

    // End of the groups' blocks; the engine's data follows.
    // Data members carry a trailing underscore, so that properties of the same name can
    // exist beside them.

private:
    friend struct cBerechnungZugang;

    // One error record: the element's name (or expression), the kind word and the message.
    struct Fehlereintrag {
        QString Name;
        QString Art;
        QString Meldung;
    };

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

    // One row of the working table of a formula evaluation.
    struct Arbeitszeile {
        // 0 none, 1 vector, 2 scalar, 3 operator not yet executed, 4 bracket.
        int Art = 0;
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        double Operatorcode = 0.0;
    };

    // A model line that the reader could not take in whole (unknown keyword, more than 20
    // fields, a syntax error). The write-back writes it again as it stood, so no line the
    // user wrote is lost.
    struct Rohzeile {
        QString TeilModellName;
        QString Zeilenart;
        QString Zeilentext;
    };

    // Reading pass, sub-model reading, tree and line parser.
    void ModellEinlesenUndPrüfen();
    void TeilModellEinlesen(const QString& wTeilModellName);
    void ModellBaumAufbauen();
    // Steps of the reading pass: the state quantity of every rate, start and target of
    // every assignment, unique names and symbols per sub-model.
    void ÄnderungenAuflösen();
    void ZuordnungenAuflösen();
    void EindeutigkeitPrüfen();
    void ModellZeileAuswerten(const QString& Zeilenart, const QString& Zeilentext,
                              short Zeilennummer, const QString& wTeilModellName);

    // Records an error once and raises FehlerEreignis; element type 1 marks quantity
    // Elementnummer, 2 rate Elementnummer, anything else no element.
    void FehlerMelden(const QString& Art, const QString& Name, const QString& Meldung,
                      short Elementtyp = 0, short Elementnummer = 0);

    // Element k (1-based), or nullptr outside the list.
    cGröße* größeNr(int k) const;
    cÄnderung* änderungNr(int k) const;
    cZuordnung* zuordnungNr(int k) const;
    // Appends a new element; nullptr when its list is full (32767 elements).
    cGröße* neueGröße();
    cÄnderung* neueÄnderung();
    cZuordnung* neueZuordnung();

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
    std::vector<Fehlereintrag> Fehlerliste_;
    Raumvektor Nullvektor_{};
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
