// Evaluation and time step of the library's engine. Each formula is decoded once from its coded
// form into a plan (refreshed when the coded form changes); a step walks the plans over one
// fixed value table, so it neither allocates nor looks up names. The operators are the
// workbench's (engine/Operatoren.h) under this edition's rules: z points up, and what an
// operator does not compute stays in its row. A state is held non-negative where the rate is
// applied.
#include "library/engine/cBerechnung.h"

#include "engine/Formelkompilierer.h"
#include "engine/cBerechnung.h"
#include "engine/Operatoren.h"
#include "engine/Schrittrechnung.h"
#include "library/engine/mBerechnung.h"
#include "platform/Zahlen.h"

#include <QtGlobal>
#include <cmath>

namespace Quindel {

using Applikation::Formelcode;
using Applikation::Raumvektor;

namespace {

const QString& TextBerechnung()
{
    // One shared message text, built once on first use.
    static const QString t = QStringLiteral("hat einen Fehler bei der Berechnung ausgelöst");
    return t;
}

const QString& ArtWort(int typ)
{
    // Types 0 to 3 index the words in this order; any other type gets the empty string.
    static const QString w[] = {QStringLiteral("Zustandsgröße"), QStringLiteral("Zwischengröße"),
                                QStringLiteral("Parameter"), QStringLiteral("Verzweigung"), QString()};
    return typ >= 0 && typ <= 3 ? w[typ] : w[4];
}

} // namespace

// ---- Plans ---------------------------------------------------------------------------------

cBerechnung::Plan cBerechnung::planErstellen(const Formelcode& code)
{
    using namespace Applikation::Formelzelle;
    // Appends this formula's elements and steps to the shared PlanElemente_ and PlanSchritte_
    // lists; the plan keeps only offsets and counts. It is therefore valid only until
    // PläneAktualisieren clears those lists.
    Plan p;
    // The element count is clamped to 0..MaxElemente, so a damaged count cannot overrun the value
    // table.
    const int n = std::clamp<int>(code.AnzahlElemente, 0, Formelcode::MaxElemente);
    p.Elemente = n;
    p.ElAnfang = static_cast<int>(PlanElemente_.size());
    for (int d = 1; d <= n; ++d) {
        Planelement e;
        e.Art = ganzeZahl(code.Codierung(d, 4));
        const QVariant klasse = code.Codierung(d, 1);
        // A missing or null class becomes -1, which is neither operator, literal nor quantity, so
        // the row starts at zero.
        e.Klasse = !klasse.isValid() || Applikation::istNullwert(klasse) ? -1 : ganzeZahl(klasse);
        e.Wert = zahl(code.Codierung(d, 2));
        e.Teil = static_cast<short>(ganzeZahl(code.Codierung(d, 6)));
        if (e.Klasse == 0)
            e.Code = Applikation::Formelzelle::operatorCode(e.Wert);
        // A quantity operand holds the quantity's 1-based number. A non-whole number goes through
        // Plattform::rundeGerade, and a number above 32767 resolves to no quantity. Q points at
        // the quantity object itself, and plans are rebuilt whenever the count of quantities
        // changes.
        if (e.Klasse == 2 && e.Wert > 0.0) {
            const double g = e.Wert == std::floor(e.Wert) ? e.Wert : Plattform::rundeGerade(e.Wert);
            e.Q = g <= 32767.0 ? größeNr(static_cast<int>(g)) : nullptr;
        }
        PlanElemente_.push_back(e);
    }
    p.SchrittAnfang = static_cast<int>(PlanSchritte_.size());
    const int schritte = std::min<int>(code.AnzahlOperationen, Formelcode::MaxElemente);
    // Rows 0 and n + 1 are the table's blank rows, so operands may name them. Example: with n = 3,
    // the step (2, 1, 4) is kept, while (0, 1, 2) and (2, 1, 5) are dropped.
    const int grenze = n + 1;
    for (int s = 1; s <= schritte; ++s) {
        const short o = code.Reihenfolge(s, 1), l = code.Reihenfolge(s, 2), r = code.Reihenfolge(s, 3);
        // Unfilled rows and rows beyond this formula are no steps.
        if (o < 1 || o > n || l < 0 || l > grenze || r < 0 || r > grenze)
            continue;
        PlanSchritte_.push_back({o, l, r});
    }
    p.SchrittAnzahl = static_cast<int>(PlanSchritte_.size()) - p.SchrittAnfang;
    const int e = code.EndwertNummer();
    // An end row out of range falls back to row 0, which FormelAuswerten clears, so the result is
    // zero.
    p.Endwert = e >= 0 && e <= grenze ? e : 0;
    return p;
}

void cBerechnung::PläneAktualisieren()
{
    // Plans stay while no coded form changed and both element counts match. ListenOrdnen and
    // WerteBinden set PlanStand_ to all ones to force a rebuild.
    if (PlanStand_ == Formelcode::LetzterStand() && GrößenPläne_.size() == Größen_.size()
        && ÄnderungsPläne_.size() == Änderungen_.size())
        return;
    PlanElemente_.clear();
    PlanSchritte_.clear();
    GrößenPläne_.assign(Größen_.size(), Plan{});
    ÄnderungsPläne_.assign(Änderungen_.size(), Plan{});
    for (std::size_t k = 0; k < Größen_.size(); ++k)
        if (Größen_[k]->AnzahlElemente > 0)
            GrößenPläne_[k] = planErstellen(*Größen_[k]);
    for (std::size_t j = 0; j < Änderungen_.size(); ++j)
        ÄnderungsPläne_[j] = planErstellen(*Änderungen_[j]);
    PlanStand_ = Formelcode::LetzterStand();
    // Every rebuild compiles again, which also lays the value store out anew.
    FormelnKompilieren();
}

// ---- Values --------------------------------------------------------------------------------

inline double* cBerechnung::Werte(std::size_t k, bool& skalar)
{
    // While bound, the quantity's cells are record k of the store, and its kind is the one
    // compiled for. Otherwise the quantity's own cells are used, and any kind but Vektor counts as
    // scalar.
    if (WerteGebunden_) {
        skalar = Skalar_[k] != 0;
        return Speicher_.data() + cGröße::Zellen * k;
    }
    cGröße& g = *Größen_[k];
    skalar = g.Vektoriell != cGröße::Vektor;
    return g.Werte();
}

inline void cBerechnung::Umkopieren(std::size_t k, int von, int nach)
{
    bool skalar = false;
    double* w = Werte(k, skalar);
    // Copies are offsets within a record, with y and z in the two cells after x; a scalar moves x
    // only.
    w[nach] = w[von];
    if (!skalar) {
        w[nach + 1] = w[von + 1];
        w[nach + 2] = w[von + 2];
    }
}

void cBerechnung::Satzgruppe::hinzufügen(int k, bool skalar)
{
    // Registers the cell indices of record k: one for a scalar, three for a vector.
    const int satz = cGröße::Zellen * k;
    Zellen.push_back(satz);
    if (!skalar) {
        Zellen.push_back(satz + 1);
        Zellen.push_back(satz + 2);
    }
}

// For each registered cell c, w[nach + c] takes w[von + c], so one list serves every pair of
// copies.
inline void cBerechnung::Satzgruppe::kopieren(double* w, int von, int nach) const
{
    const double* const quelle = w + von;
    double* const ziel = w + nach;
    const int* k = Zellen.data();
    const int* const ende = k + Zellen.size();
    // Four at a time: a chain of many scalars is a long list.
    for (; ende - k >= 4; k += 4) {
        ziel[k[0]] = quelle[k[0]];
        ziel[k[1]] = quelle[k[1]];
        ziel[k[2]] = quelle[k[2]];
        ziel[k[3]] = quelle[k[3]];
    }
    for (; k != ende; ++k)
        ziel[*k] = quelle[*k];
}

void cBerechnung::AlleUmkopieren(int von, int nach)
{
    if (WerteGebunden_) {
        // When unbound, the quantities are copied one by one through their own cells instead.
        AlleSätze_.kopieren(Speicher_.data(), von, nach);
        return;
    }
    for (std::size_t k = 0; k < Größen_.size(); ++k)
        Umkopieren(k, von, nach);
}

// ---- Compiled formulas -----------------------------------------------------------------------

void cBerechnung::FormelnKompilieren()
{
    using Applikation::Schrittprogramm;
    // Each rebuild starts from empty blocks, with no formula compiled; a block whose end equals
    // its start means the general evaluator computes that element.
    Befehle_.clear();
    GrößenBlöcke_.assign(Größen_.size(), Formelblock{});
    ÄnderungsBlöcke_.assign(Änderungen_.size(), Formelblock{});
    KompilierteFormeln_ = 0;
    std::vector<double> konstanten;
    int temporäre = 0;
    // The quantities' records, the zero vector, the temporaries, then the constants. The kinds
    // compiled for are noted: a step whose quantities have other kinds compiles again.
    const std::size_t anzahl = Größen_.size();
    // Example: with three quantities and Z cells each, the zero vector starts at 3Z, temporaries
    // at 3Z + 3, and constants at 3Z + 3 + TemporäreSlots.
    const int null = cGröße::Zellen * static_cast<int>(anzahl);
    const int anfangKonstanten = null + 3 + Applikation::TemporäreSlots;
    // Skalar_ records the kinds compiled for, and SätzeWieKompiliert compares them later.
    Skalar_.resize(anzahl);
    for (std::size_t k = 0; k < anzahl; ++k)
        Skalar_[k] = Größen_[k]->Vektoriell != cGröße::Vektor;
    // Operands are read from their quantities' records in the store.
    auto basis = [this, anzahl](int i, bool& skalar, auto&&) {
        // Operand numbers are 1-based; one out of range gives -1.
        if (i < 1 || static_cast<std::size_t>(i) > anzahl)
            return -1;
        skalar = Skalar_[static_cast<std::size_t>(i - 1)] != 0;
        return cGröße::Zellen * (i - 1);
    };
    auto kompilieren = [&](const Formelcode& code, short nummer, bool rate) {
        Formelblock f;
        f.Anfang = static_cast<int>(Befehle_.size());
        int quelle = 0, art = 0;
        // Tells the compiler where the zero vector, the temporaries and this formula's first new
        // constant lie.
        const Applikation::Formelziel ort{null, null + 3, anfangKonstanten + static_cast<int>(konstanten.size())};
        if (!Applikation::FormelKompilieren(code, Applikation::RegelnBibliothek, ort, basis, Befehle_, konstanten,
                                            temporäre, quelle, art))
            return Formelblock{};
        const bool vektor = art == 1;
        // A rate may give either kind (1 vector, 2 scalar), while a quantity's result must match
        // its declared kind.
        const bool passt = rate ? art == 1 || art == 2
                                : (Größen_[static_cast<std::size_t>(nummer - 1)]->Vektoriell == cGröße::Vektor) == vektor;
        if (!passt) {
            // A result of the wrong kind is reported by the general evaluator.
            Befehle_.resize(static_cast<std::size_t>(f.Anfang));
            return Formelblock{};
        }
        // A quantity's result goes to its copy 1 (the passes' stage). A scalar that the last
        // instruction computes is written there by that instruction: the formula needs no end,
        // since the general evaluator, should the flag be set, writes x of that copy in any
        // case and no formula reads it.
        const int ziel = rate ? 0 : cGröße::Zellen * (nummer - 1) + cGröße::Kopie(1);
        Applikation::Schrittbefehl* letzter = Befehle_.size() > static_cast<std::size_t>(f.Anfang) ? &Befehle_.back() : nullptr;
        // The direct write needs a quantity (not a rate), a scalar result, and a last instruction
        // that computes rather than loads, with width 1 and writing the result cell. Rates always
        // get an end instruction, with target 0.
        if (!rate && !vektor && letzter && letzter->Code < Schrittprogramm::LADEN && letzter->Breite == 1
            && letzter->Ziel == quelle) {
            letzter->Ziel = ziel;
            f.Direkt = nummer;
        } else {
            Befehle_.push_back({rate ? Schrittprogramm::RATE_ENDE : Schrittprogramm::FORMEL_ENDE,
                                static_cast<std::uint16_t>(vektor ? 3 : 1), nummer, ziel, quelle, 0});
        }
        f.Ende = static_cast<int>(Befehle_.size());
        ++KompilierteFormeln_;
        return f;
    };
    // With NurAllgemein_ set, nothing is compiled and every element goes to the general evaluator.
    if (!NurAllgemein_) {
        for (std::size_t k = 0; k < Größen_.size(); ++k) {
            const cGröße& g = *Größen_[k];
            if (g.Typ == cGröße::Zwischengröße && g.ZwischengrößenVariante == cGröße::VarianteFormel)
                GrößenBlöcke_[k] = kompilieren(g, static_cast<short>(k + 1), false);
        }
        for (std::size_t j = 0; j < Änderungen_.size(); ++j)
            ÄnderungsBlöcke_[j] = kompilieren(*Änderungen_[j], static_cast<short>(j + 1), true);
    }
    Befehle_.shrink_to_fit();
    // Dependents in their order; neighbours compiled one after the other run as one stretch.
    Abschnitte_.clear();
    for (std::size_t p = 0; p < Abhängige_.size(); ++p) {
        const auto [i, wie] = Abhängige_[p];
        const Formelblock& f = GrößenBlöcke_[static_cast<std::size_t>(i - 1)];
        const int q = static_cast<int>(p);
        Abschnitt* letzter = Abschnitte_.empty() ? nullptr : &Abschnitte_.back();
        // Example: dependents 0 and 1 with blocks [0,5) and [5,9) become one stretch {0, 9, 0, 2};
        // a table at position 2 then gets its own empty section {0, 0, 2, 3}.
        if (wie == 0 && f.Ende > f.Anfang && letzter && letzter->Ende > letzter->Anfang && letzter->Ende == f.Anfang) {
            letzter->Ende = f.Ende;
            letzter->Bis = q + 1;
        } else if (wie == 0 && f.Ende > f.Anfang) {
            Abschnitte_.push_back({f.Anfang, f.Ende, q, q + 1});
        } else {
            Abschnitte_.push_back({0, 0, q, q + 1});
        }
    }
    // The groups of records the stage copies move.
    AlleSätze_ = {};
    AbhängigeSätze_ = {};
    ZustandsSätze_ = {};
    for (std::size_t k = 0; k < anzahl; ++k)
        AlleSätze_.hinzufügen(static_cast<int>(k), Skalar_[k] != 0);
    for (const auto& [i, wie] : Abhängige_)
        AbhängigeSätze_.hinzufügen(i - 1, Skalar_[static_cast<std::size_t>(i - 1)] != 0);
    for (const short i : Zustände_)
        ZustandsSätze_.hinzufügen(i - 1, Skalar_[static_cast<std::size_t>(i - 1)] != 0);
    // Every quantity goes home before the store is laid out again, then into its record.
    for (const auto& g : Größen_)
        g->setZellen(nullptr);
    // Size is records, zero vector, temporaries and constants; everything but the constants starts
    // at zero.
    Speicher_.assign(static_cast<std::size_t>(anfangKonstanten) + konstanten.size(), 0.0);
    std::copy(konstanten.begin(), konstanten.end(), Speicher_.begin() + anfangKonstanten);
    for (std::size_t k = 0; k < anzahl; ++k)
        Größen_[k]->setZellen(Speicher_.data() + cGröße::Zellen * static_cast<std::ptrdiff_t>(k));
}

bool cBerechnung::FormelblockAusführen(const Formelblock& f, int s)
{
    // A return of false tells the caller to use the general evaluator, either because nothing is
    // compiled or because values are not bound.
    if (f.Ende == f.Anfang || !WerteGebunden_)
        return false;
    bool fehler = false;
    BefehleAusführen(f.Anfang, f.Ende, s, true, fehler);
    // A result written in place has no end to test the flag: the general evaluator computes it
    // again over what was written.
    if (fehler && f.Direkt != 0)
        FormelgrößeBerechnen(f.Direkt, s);
    return true;
}

bool cBerechnung::BefehleAusführen(int anfang, int ende, int s, bool einzeln, bool& fehler)
{
    using Applikation::Schrittbefehl;
    // Formula by formula (einzeln), each end that finds the flag set hands its formula to the
    // general evaluator: nothing was written before, so it starts from the same values, and
    // the flag starts clear for the next formula. When that evaluator reported, a handler may
    // have changed the model: the run stops after this formula. Over a whole stretch, an end
    // that finds the flag set stops the run at once, and it is run again formula by formula.
    struct Motor {
        cBerechnung& e;
        double* const w;
        const int s;
        const bool einzeln;

        // Operands are read from the records directly.
        void laden(const Schrittbefehl&, bool&) {}
        // Returning false stops the run; after a fallback the run continues only while values stay
        // bound.
        bool formelEnde(const Schrittbefehl& b, bool& fehler)
        {
            if (fehler) {
                if (!einzeln)
                    return false;
                fehler = false;
                e.FormelgrößeBerechnen(static_cast<short>(b.Nummer), s);
                return e.WerteGebunden_;
            }
            // Quantities are computed in the passes, into copy 1.
            double* q = w + b.Ziel;
            // Moves the result from its source cell to the target copy, three cells for width 3.
            q[0] = w[b.A];
            if (b.Breite == 3) {
                q[1] = w[b.A + 1];
                q[2] = w[b.A + 2];
            }
            return true;
        }
        bool rateEnde(const Schrittbefehl& b, bool& fehler)
        {
            if (fehler) {
                fehler = false;
                e.RateBerechnen(static_cast<short>(b.Nummer), s);
                return e.WerteGebunden_;
            }
            cÄnderung& r = *e.Änderungen_[static_cast<std::size_t>(b.Nummer - 1)];
            const bool vektor = b.Breite == 3;
            // A rate's result goes to its copy s. Kind 1 marks a vector and kind 2 a scalar, as
            // RateAnwenden reads them.
            r.setKopieX(s, w[b.A]);
            // A scalar row holds 0 in y and z.
            r.setKopieY(s, vektor ? w[b.A + 1] : 0.0);
            r.setKopieZ(s, vektor ? w[b.A + 2] : 0.0);
            r.setKopieV(s, vektor ? 1 : 2);
            return true;
        }
        // The library compiles formulas only: the phases stay with its time step.
        bool allgemein(const Schrittbefehl&) { return true; }
        bool anwendenSkalar(const Schrittbefehl&) { return true; }
        void anwendenVektor(const Schrittbefehl&) {}
    };
    Motor m{*this, Speicher_.data(), s, einzeln};
    // The zero vector's offset, the same as in the compiled layout.
    const int null = cGröße::Zellen * static_cast<int>(Skalar_.size());
    return Applikation::Schrittrechnung::ausführen(Befehle_.data() + anfang, Befehle_.data() + ende, m.w, null, m,
                                                   fehler);
}

void cBerechnung::Teilwert(const cGröße* q, short Teil, double& x, double& y, double& z)
{
    // No quantity gives a zero vector.
    if (!q) {
        x = y = z = 0.0;
        return;
    }
    // Applikation::Operandteil picks the part named by Teil, using Betrag for the magnitude, under
    // the library's rules.
    const Raumvektor v = Applikation::Operandteil(
        Teil, q->Vektoriell != cGröße::Vektor, [q](int k) { return q->Werte()[k]; },
        [q]() { return q->Betrag(); }, Applikation::RegelnBibliothek);
    x = v.x;
    y = v.y;
    z = v.z;
}

void cBerechnung::GrößenWert(double Nummer, short Teil, double& x, double& y, double& z) const
{
    // A number that is not positive (NaN included), or part -1, is a constant: x takes the number
    // itself.
    if (!(Nummer > 0.0) || Teil == -1) {
        x = Nummer;
        y = 0.0;
        z = 0.0;
        return;
    }
    // Example: Nummer 2.0 with part 0 reads quantity 2.
    const double g = Nummer == std::floor(Nummer) ? Nummer : Plattform::rundeGerade(Nummer);
    Teilwert(g <= 32767.0 ? größeNr(static_cast<int>(g)) : nullptr, Teil, x, y, z);
}

int cBerechnung::FormelAuswerten(const Formelcode& code, const Plan& p, const QString& ArtOperand, const QString& Art,
                                 const QString& Name, short Typ, short Nummer)
{
    const int n = p.Elemente;
    // Rows 0 and n + 1 are cleared before use, as planErstellen lets steps and end rows refer to
    // them.
    Werttabelle_[0] = Wertzeile{};
    Werttabelle_[static_cast<std::size_t>(n + 1)] = Wertzeile{};
    const Planelement* el = PlanElemente_.data() + p.ElAnfang;
    for (int d = 1; d <= n; ++d) {
        const Planelement& e = el[d - 1];
        Wertzeile& w = Werttabelle_[static_cast<std::size_t>(d)];
        w.Art = e.Art;
        w.Code = e.Code;
        // Only a literal (class 1) puts its value in x; operators and unknown classes start at
        // zero.
        w.x = e.Klasse == 1 ? e.Wert : 0.0;
        w.y = 0.0;
        w.z = 0.0;
        if (e.Klasse == 2) {
            if (e.Wert > 0.0)
                Teilwert(e.Q, e.Teil, w.x, w.y, w.z);
            else
                FehlerEintragen(ArtOperand, code.Codierung(d, 3).toString(), QStringLiteral("hat einen Fehler verursacht"),
                                Typ, Nummer);
        }
    }
    const auto* schritt = PlanSchritte_.data() + p.SchrittAnfang;
    // Steps run in plan order, each writing its result into row o; the return value is the end
    // row, not a value.
    for (int s = 0; s < p.SchrittAnzahl; ++s)
        RechenschrittAusführen(schritt[s][0], schritt[s][1], schritt[s][2], Art, Name, Typ, Nummer);
    return p.Endwert;
}

void cBerechnung::RechenschrittAusführen(int o, int l, int r, const QString& Art, const QString& Name, short Typ,
                                         short Nummer)
{
    // Errors from the operator are recorded under the element being evaluated.
    Applikation::OperatorAnwenden(Werttabelle_[static_cast<std::size_t>(o)].Code, Werttabelle_[static_cast<std::size_t>(o)],
                                  Werttabelle_[static_cast<std::size_t>(l)], Werttabelle_[static_cast<std::size_t>(r)],
                                  Applikation::RegelnBibliothek,
                                  [&](const QString& text) { FehlerEintragen(Art, Name, text, Typ, Nummer); });
}

// ---- Elements ------------------------------------------------------------------------------

void cBerechnung::FormelgrößeBerechnen(short i, int s)
{
    cGröße& g = *Größen_[static_cast<std::size_t>(i - 1)];
    const int e = FormelAuswerten(g, GrößenPläne_[static_cast<std::size_t>(i - 1)], QStringLiteral("Größe"),
                                  QStringLiteral("Zwischengröße"), g.Name, 1, i);
    const Wertzeile& w = Werttabelle_[static_cast<std::size_t>(e)];
    // A kind mismatch is reported, but the value is still written.
    if (g.Vektoriell == cGröße::Vektor && w.Art != 1)
        FehlerEintragen(ArtWort(g.Typ), g.Name,
                        QStringLiteral("wurde als Vektor definiert, die Formel `") + g.Formel
                            + QStringLiteral("´ ergibt aber ein Skalar"),
                        1, i);
    else if (g.Vektoriell != cGröße::Vektor && w.Art == 1)
        FehlerEintragen(ArtWort(g.Typ), g.Name,
                        QStringLiteral("wurde als Skalar definiert, die Formel `") + g.Formel
                            + QStringLiteral("´ ergibt aber einen Vektor"),
                        1, i);
    // x is always written; y and z only for a vector result, so a scalar result leaves them as
    // they were in copy s.
    g.setKopieX(s, w.x);
    if (w.Art == 1) {
        g.setKopieY(s, w.y);
        g.setKopieZ(s, w.z);
    }
}

void cBerechnung::TabellengrößeBerechnen(short i, int s)
{
    cGröße& g = *Größen_[static_cast<std::size_t>(i - 1)];
    const cGröße* k = größeNr(g.TabellenGrößenNummer);
    if (!k) {
        FehlerEintragen(QStringLiteral("Zwischengröße"), g.Name,
                        QStringLiteral("referiert die unbekannte Größe `") + g.TabellenGröße + QStringLiteral("´"), 1, i);
        return;
    }
    // Looks up the referenced quantity's current value (not a copy) multiplied by its SI factor.
    g.setKopieX(s, g.TabellenWert(k->X * k->SIFaktor));
    if (g.Vektoriell == cGröße::Vektor) {
        g.setKopieY(s, g.TabellenWert(k->Y * k->SIFaktor));
        g.setKopieZ(s, g.TabellenWert(k->z * k->SIFaktor));
    }
}

void cBerechnung::ReferenzgrößeBerechnen(short i, int s)
{
    cGröße& g = *Größen_[static_cast<std::size_t>(i - 1)];
    const cGröße* k = größeNr(g.ReferenzGrößeNummer);
    // A missing referenced quantity leaves copy s unchanged and records nothing.
    if (!k)
        return;
    g.setKopieX(s, k->X);
    if (g.Vektoriell == cGröße::Vektor) {
        g.setKopieY(s, k->Y);
        g.setKopieZ(s, k->z);
    }
}

void cBerechnung::VerzweigungBerechnen(short i, int s)
{
    cGröße& g = *Größen_[static_cast<std::size_t>(i - 1)];
    double a1 = 0.0, a2 = 0.0, y = 0.0, z = 0.0;
    // Only the x parts are compared; y and z are overwritten by each call, so only the last one's
    // survive.
    GrößenWert(g.ArgumentNummer1(), g.ArgumentTeil1, a1, y, z);
    GrößenWert(g.ArgumentNummer2(), g.ArgumentTeil2, a2, y, z);
    bool gilt = false;
    // Example: a1 = 3, a2 = 5 with comparison 3 (<) takes the first reference. An unknown
    // comparison never holds and takes the second.
    switch (g.Vergleich) {
    case 0: gilt = a1 == a2; break;
    case 1: gilt = a1 != a2; break;
    case 2: gilt = a1 > a2; break;
    case 3: gilt = a1 < a2; break;
    case 4: gilt = a1 >= a2; break;
    case 5: gilt = a1 <= a2; break;
    default: break;
    }
    const double nummer = gilt ? g.VerweisNummer1() : g.VerweisNummer2();
    const short teil = gilt ? g.VerweisTeil1 : g.VerweisTeil2;
    double x = 0.0;
    GrößenWert(nummer, teil, x, y, z);
    g.setKopieX(s, x);
    // The target quantity is looked up by truncating the number. y and z are written unless the
    // chosen target is a scalar quantity, so a constant writes zero there.
    const cGröße* q = nummer >= 1.0 && teil >= 0 ? größeNr(static_cast<int>(nummer)) : nullptr;
    if (!(q && q->Vektoriell != cGröße::Vektor)) {
        g.setKopieY(s, y);
        g.setKopieZ(s, z);
    }
}

void cBerechnung::RateBerechnen(short j, int s)
{
    cÄnderung& r = *Änderungen_[static_cast<std::size_t>(j - 1)];
    const QString art = QStringLiteral("Änderungsrate");
    const int e = FormelAuswerten(r, ÄnderungsPläne_[static_cast<std::size_t>(j - 1)], art, art, r.Name, 2, j);
    const Wertzeile& w = Werttabelle_[static_cast<std::size_t>(e)];
    // All three parts and the kind are stored, whatever the result's kind.
    r.setKopieX(s, w.x);
    r.setKopieY(s, w.y);
    r.setKopieZ(s, w.z);
    r.setKopieV(s, w.Art);
}

void cBerechnung::ListenOrdnen()
{
    const void* erste = Größen_.empty() ? nullptr : Größen_.front().get();
    // Rebuilds only when the count, the first quantity object or a type changed. Invalidating
    // PlanStand_ makes PläneAktualisieren compile again.
    if (GeordnetAnzahl_ == Größen_.size() && GeordnetErste_ == erste && !TypGeändert_)
        return;
    PlanStand_ = ~std::uint64_t{0};
    TypGeändert_ = false;
    GeordnetAnzahl_ = Größen_.size();
    GeordnetErste_ = erste;
    Abhängige_.clear();
    Zustände_.clear();
    for (std::size_t k = 0; k < Größen_.size(); ++k) {
        const cGröße& g = *Größen_[k];
        const int t = g.Typ;
        // Each pair is (number, how): 3 for a branch; 0, 1, 2 for formula, table, reference; -1
        // otherwise, which AbhängigeBerechnen skips. Parameters are in neither list.
        if (t == cGröße::Verzweigung)
            Abhängige_.emplace_back(static_cast<short>(k + 1), 3);
        else if (t == cGröße::Zwischengröße)
            Abhängige_.emplace_back(static_cast<short>(k + 1),
                                    g.ZwischengrößenVariante >= 0 && g.ZwischengrößenVariante <= 2
                                        ? static_cast<short>(g.ZwischengrößenVariante)
                                        : short(-1));
        else if (t == cGröße::Zustand)
            Zustände_.push_back(static_cast<short>(k + 1));
    }
}

void cBerechnung::AbhängigeBerechnen()
{
    // Results go to copy 1 and become values only at the end, so each dependent reads the values
    // of the previous pass.
    for (const Abschnitt& a : Abschnitte_) {
        if (a.Ende > a.Anfang && WerteGebunden_) {
            bool fehler = false;
            // The stretch counts as done only if it ran to its end and left the flag clear.
            if (BefehleAusführen(a.Anfang, a.Ende, 1, false, fehler) && !fehler)
                continue;
            // A formula failed: the stretch again, formula by formula. No formula reads what
            // another wrote, so those before compute the same once more.
            for (int p = a.Von; p < a.Bis; ++p) {
                const short i = Abhängige_[static_cast<std::size_t>(p)].first;
                if (!FormelblockAusführen(GrößenBlöcke_[static_cast<std::size_t>(i - 1)], 1))
                    FormelgrößeBerechnen(i, 1);
            }
            continue;
        }
        // Empty sections, or any section while values are unbound, go element by element to the
        // general evaluators.
        for (int p = a.Von; p < a.Bis; ++p) {
            const auto [i, wie] = Abhängige_[static_cast<std::size_t>(p)];
            switch (wie) {
            case 0: FormelgrößeBerechnen(i, 1); break;
            case 1: TabellengrößeBerechnen(i, 1); break;
            case 2: ReferenzgrößeBerechnen(i, 1); break;
            case 3: VerzweigungBerechnen(i, 1); break;
            default: break;
            }
        }
    }
    // Unbound values have no copy groups, so each dependent is copied through its own cells.
    if (!WerteGebunden_) {
        for (const auto& [i, wie] : Abhängige_)
            Umkopieren(static_cast<std::size_t>(i - 1), cGröße::Kopie(1), 0);
        return;
    }
    // The results of the pass become the values together.
    AbhängigeSätze_.kopieren(Speicher_.data(), cGröße::Kopie(1), 0);
}

// ---- Values ----------------------------------------------------------------------------------

bool cBerechnung::SätzeWieKompiliert() const
{
    // Checks that every quantity still lives in its record and has the kind compiled for.
    const std::size_t anzahl = Größen_.size();
    if (Skalar_.size() != anzahl)
        return false;
    for (std::size_t k = 0; k < anzahl; ++k) {
        const cGröße& g = *Größen_[k];
        if (g.Werte() != Speicher_.data() + cGröße::Zellen * static_cast<std::ptrdiff_t>(k)
            || (g.Vektoriell != cGröße::Vektor) != (Skalar_[k] != 0))
            return false;
    }
    return true;
}

void cBerechnung::WerteBinden()
{
    // Nothing the layout or the kinds depend on has changed since the last check: every
    // quantity is still in its record, of the kind compiled for.
    if (GebundenerStand_ == Applikation::Strukturstand && Skalar_.size() == Größen_.size()) {
        // Checking builds (the workbench's switch serves both engines) make sure: a change
        // that did not count would give wrong values.
        if (Applikation::cBerechnung::AbdruckPrüfen && !SätzeWieKompiliert())
            qFatal("Eine Änderung der Größenart hat den Strukturstand nicht erhöht");
        WerteGebunden_ = true;
        return;
    }
    if (!SätzeWieKompiliert()) {
        // Another kind or a quantity outside its record: compile and lay out again.
        PlanStand_ = ~std::uint64_t{0};
        PläneAktualisieren();
    }
    GebundenerStand_ = Applikation::Strukturstand;
    WerteGebunden_ = true;
}

// ---- Time step -----------------------------------------------------------------------------

void cBerechnung::ZustandsKopien(bool erzeugen)
{
    // When erzeugen is set, values are copied into copy 1; otherwise copy 1 is committed back to
    // the values. Only states are moved.
    const int von = erzeugen ? 0 : cGröße::Kopie(1);
    const int nach = erzeugen ? cGröße::Kopie(1) : 0;
    if (WerteGebunden_) {
        ZustandsSätze_.kopieren(Speicher_.data(), von, nach);
        return;
    }
    for (const short i : Zustände_)
        Umkopieren(static_cast<std::size_t>(i - 1), von, nach);
}

bool cBerechnung::RateAnwenden(short j, double h, int n, int m)
{
    const cÄnderung& r = *Änderungen_[static_cast<std::size_t>(j - 1)];
    // A rate without a state is passed over without an error.
    cGröße* g = größeNr(r.Zustandsnummer);
    if (!g)
        return true;
    const double rx = r.KopieX(n);
    const int art = r.KopieV(n);
    const bool positiv = g->NurPositiv == -1;
    // Clamps only states marked positive; a value that is not at least zero (NaN included) becomes
    // 0. Example: x = 1, rate -3, h = 0.5 gives -0.5, stored as 0.
    auto klemmen = [positiv](double v) { return positiv && !(v >= 0.0) ? 0.0 : v; };
    double x = g->KopieX(m);
    if (g->Vektoriell == cGröße::Vektor) {
        double y = g->KopieY(m), z = g->KopieZ(m);
        if (art == 1) {
            x += rx * h;
            y += r.KopieY(n) * h;
            z += r.KopieZ(n) * h;
        } else {
            // A scalar rate on a vector state adds the same amount to all three parts.
            x += rx * h;
            y += rx * h;
            z += rx * h;
        }
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
            FehlerEintragen(QStringLiteral("Änderungsrate"), r.Name, TextBerechnung(), 2, j);
            // A non-finite result is reported, leaves the state unchanged and stops the step.
            return false;
        }
        g->setKopieX(m, klemmen(x));
        g->setKopieY(m, klemmen(y));
        g->setKopieZ(m, klemmen(z));
        return true;
    }
    // Any kind but 2 on a scalar state is reported; the state stays unchanged, and the step goes
    // on.
    if (art != 2) {
        FehlerEintragen(ArtWort(g->Typ), g->Name,
                        QStringLiteral("ist ein Skalar, die Änderungsrate `") + r.Name
                            + QStringLiteral("´ ergibt aber einen Vektor"),
                        1, r.Zustandsnummer);
        return true;
    }
    x += rx * h;
    if (!std::isfinite(x)) {
        FehlerEintragen(QStringLiteral("Änderungsrate"), r.Name, TextBerechnung(), 2, j);
        return false;
    }
    g->setKopieX(m, klemmen(x));
    return true;
}

void cBerechnung::Zeitschritt(double dt)
{
    // Only methods 0 and 1 are known, and a step that is already running (Beschäftigt_) is not
    // entered again.
    if ((IterationsVerfahren_ != 0 && IterationsVerfahren_ != 1) || Beschäftigt_ != 0)
        return;
    const Beschäftigung beschäftigt(Beschäftigt_);
    // The order matters: lists first, then plans (which compile and lay out the store), then
    // binding.
    ListenOrdnen();
    PläneAktualisieren();
    WerteBinden();
    if (IterationsVerfahren_ == 0)
        EulerCauchySchritt(dt);
    else
        RungeKuttaSchritt(dt);
    // Values are unbound after each step, so the next step checks again.
    WerteGebunden_ = false;
}

void cBerechnung::EulerCauchySchritt(double dt)
{
    // Dependents are computed from the current values; each rate is then computed and applied at
    // once to the state copy 1.
    AbhängigeBerechnen();
    ZustandsKopien(true);
    const int raten = AnzahlÄnderungen();
    for (int j = 1; j <= raten; ++j) {
        if (!FormelblockAusführen(ÄnderungsBlöcke_[static_cast<std::size_t>(j - 1)], 1))
            RateBerechnen(j, 1);
        // A failure returns before the commit, so the states keep their values from before the
        // step.
        if (!RateAnwenden(j, dt, 1, 1))
            return;
    }
    ZustandsKopien(false);
    AbhängigeBerechnen();
}

void cBerechnung::RungeKuttaSchritt(double h)
{
    // Copy 2 of every quantity holds the start values; each stage applies its slope to them and
    // recomputes the dependents.
    const int raten = AnzahlÄnderungen();
    // One slope: rates of stage n applied with interval w to the start values.
    auto stufe = [&](int n, double w, bool mitteln) {
        ZustandsKopien(true);
        for (int j = 1; j <= raten; ++j)
            if (!FormelblockAusführen(ÄnderungsBlöcke_[static_cast<std::size_t>(j - 1)], n))
                RateBerechnen(j, n);
        if (mitteln) {
            for (int j = 1; j <= raten; ++j) {
                cÄnderung& r = *Änderungen_[static_cast<std::size_t>(j - 1)];
                // Stage 4 averages the four slopes as (k1 + 2k2 + 2k3 + k4) / 6 into rate copy 5,
                // taking the kind from stage 1. Example: a constant rate of 2 with h = 0.1
                // averages to 2 and adds 0.2 to the state.
                r.setKopieX(5, (r.KopieX(1) + 2.0 * r.KopieX(2) + 2.0 * r.KopieX(3) + r.KopieX(4)) / 6.0);
                r.setKopieV(5, r.KopieV(1));
                if (r.KopieV(1) == 1) {
                    r.setKopieY(5, (r.KopieY(1) + 2.0 * r.KopieY(2) + 2.0 * r.KopieY(3) + r.KopieY(4)) / 6.0);
                    r.setKopieZ(5, (r.KopieZ(1) + 2.0 * r.KopieZ(2) + 2.0 * r.KopieZ(3) + r.KopieZ(4)) / 6.0);
                }
            }
            n = 5;
        }
        // For every stage after the first, copy 1 restarts from the start values, because the
        // values now hold the previous stage's result.
        if (n != 1)
            AlleUmkopieren(cGröße::Kopie(2), cGröße::Kopie(1));
        for (int j = 1; j <= raten; ++j)
            if (!RateAnwenden(j, w, n, 1))
                return false;
        // After applying, all values return to the start values before the states take their new
        // ones from copy 1.
        if (n != 1)
            AlleUmkopieren(cGröße::Kopie(2), 0);
        ZustandsKopien(false);
        AbhängigeBerechnen();
        return true;
    };
    AbhängigeBerechnen();
    AlleUmkopieren(0, cGröße::Kopie(2));
    // Stages 1 and 2 apply half the interval and stage 3 the whole one; a failing stage stops the
    // step with the values it left.
    if (!stufe(1, h / 2.0, false) || !stufe(2, h / 2.0, false) || !stufe(3, h, false))
        return;
    stufe(4, h, true);
}

} // namespace Quindel
