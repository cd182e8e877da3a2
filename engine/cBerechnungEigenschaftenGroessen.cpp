// Properties of quantities by name and by number, and the origins of the sub-models.
//
// Every property has one of a few shapes, built from the small templates below:
// - a plain field of the quantity, read and written unchanged;
// - a value in the quantity's unit: the stored value times SIFaktor on reading, the given
//   value divided by SIFaktor on writing (ignored while SIFaktor is 0);
// - a text that is stored with the canonical spacing of formula texts.
// A name that matches no quantity and a number outside the list read the neutral value of the
// property and write nothing.
#include "engine/cBerechnung.h"

#include "engine/Eigenschaftsfeld.h"
#include "engine/mBerechnung.h"
#include "platform/Zahlen.h"

namespace Applikation {

namespace {

// ---- Plain fields ------------------------------------------------------------------------------

using Eigenschaftsfeld::lies;
using Eigenschaftsfeld::schreib;

// Stores a formula text after FormelTextAufbereiten has normalised its spacing; a null quantity
// writes nothing. Einheit and Formel go through here, while Name and Formelzeichen use plain
// schreib.
void schreibFormeltext(cGröße* g, Plattform::Festtext cGröße::*feld, const QString& wert)
{
    if (g)
        g->*feld = mBerechnung::FormelTextAufbereiten(wert);
}

// ---- Values in the quantity's unit ----------------------------------------------------------------

struct SIGlied {
    // SIGlied describes one scalable value of a quantity: how to read it, how to store it, and
    // which factor applies on reading. The lambdas below capture nothing, so they convert to plain
    // function pointers, which lets every SIGlied be constexpr.
    double (*lesen)(const cGröße&);
    void (*schreiben)(cGröße&, double);
    // The current value: a reference reads it from its source already in the source's unit.
    bool istWert;
};

// The current values (x, y, z and Betrag) use istWert = true, so reading them is scaled by
// Einheitenfaktor() instead of the stored SIFaktor.
constexpr SIGlied WertX{[](const cGröße& g) { return g.x(); },
                        [](cGröße& g, double v) { g.setX(v); }, true};
constexpr SIGlied WertY{[](const cGröße& g) { return g.y(); },
                        [](cGröße& g, double v) { g.setY(v); }, true};
constexpr SIGlied WertZ{[](const cGröße& g) { return g.z(); },
                        [](cGröße& g, double v) { g.setZ(v); }, true};
constexpr SIGlied WertBetrag{[](const cGröße& g) { return g.Betrag(); },
                             [](cGröße& g, double v) { g.setBetrag(v); }, true};
// Start values use istWert = false, so they are scaled by SIFaktor on reading as well as on
// writing.
constexpr SIGlied StartWertX{[](const cGröße& g) { return g.StartX(); },
                             [](cGröße& g, double v) { g.setStartX(v); }, false};
constexpr SIGlied StartWertY{[](const cGröße& g) { return g.StartY(); },
                             [](cGröße& g, double v) { g.setStartY(v); }, false};
constexpr SIGlied StartWertZ{[](const cGröße& g) { return g.StartZ(); },
                             [](cGröße& g, double v) { g.setStartZ(v); }, false};
// Writing a limit additionally calls StrukturGeändert after storing it, which writing a current or
// start value does not.
constexpr SIGlied GrenzeMinX{[](const cGröße& g) { return g.MinimumX; },
                             [](cGröße& g, double v) { g.MinimumX = v; StrukturGeändert(); }, false};
constexpr SIGlied GrenzeMinY{[](const cGröße& g) { return g.MinimumY; },
                             [](cGröße& g, double v) { g.MinimumY = v; StrukturGeändert(); }, false};
constexpr SIGlied GrenzeMinZ{[](const cGröße& g) { return g.MinimumZ; },
                             [](cGröße& g, double v) { g.MinimumZ = v; StrukturGeändert(); }, false};
constexpr SIGlied GrenzeMaxX{[](const cGröße& g) { return g.MaximumX; },
                             [](cGröße& g, double v) { g.MaximumX = v; StrukturGeändert(); }, false};
constexpr SIGlied GrenzeMaxY{[](const cGröße& g) { return g.MaximumY; },
                             [](cGröße& g, double v) { g.MaximumY = v; StrukturGeändert(); }, false};
constexpr SIGlied GrenzeMaxZ{[](const cGröße& g) { return g.MaximumZ; },
                             [](cGröße& g, double v) { g.MaximumZ = v; StrukturGeändert(); }, false};

// Returns the stored value times the chosen factor. For example, a start value stored as 0.5 with
// SIFaktor 100 reads as 50. A null quantity reads 0.0.
double siLesen(const cGröße* g, const SIGlied& glied)
{
    if (!g)
        return 0.0;
    // The factor depends on the kind of value: istWert selects Einheitenfaktor(), and everything
    // else uses the stored SIFaktor.
    const double faktor = glied.istWert ? g->Einheitenfaktor() : g->SIFaktor;
    return glied.lesen(*g) * faktor;
}

// The write always divides by SIFaktor, including for the current values, whose reads multiply by
// Einheitenfaktor(). For example, writing 2 with SIFaktor 1000 stores 0.002.
void siSchreiben(cGröße* g, const SIGlied& glied, double wert)
{
    // With SIFaktor 0 there is nothing to divide by, so the write is dropped; a null quantity is
    // dropped the same way.
    if (!g || g->SIFaktor == 0.0)
        return;
    glied.schreiben(*g, wert / g->SIFaktor);
}

} // namespace

// ---- Origins of the sub-models and the current sub-model ----------------------------------------
// Names compared exactly. Each sub-model has at most one entry, since a write adds one only
// when none matches; a read takes the last matching entry.

double cBerechnung::NullX(const QString& teilModell) const
{
    // The loop scans every entry and keeps the last match. A sub-model without an entry reads 0.0.
    double ergebnis = 0.0;
    for (std::size_t i = 0; i < NullpunktNamen_.size(); ++i)
        if (NullpunktNamen_[i] == teilModell)
            ergebnis = NullpunktX_[i];
    return ergebnis;
}

double cBerechnung::NullY(const QString& teilModell) const
{
    double ergebnis = 0.0;
    for (std::size_t i = 0; i < NullpunktNamen_.size(); ++i)
        if (NullpunktNamen_[i] == teilModell)
            ergebnis = NullpunktY_[i];
    return ergebnis;
}

// Every matching entry is updated. When none matches, a new entry is appended with this X and a Y
// of 0.0.
void cBerechnung::setNullX(const QString& teilModell, double wert)
{
    bool gefunden = false;
    for (std::size_t i = 0; i < NullpunktNamen_.size(); ++i)
        if (NullpunktNamen_[i] == teilModell) {
            NullpunktX_[i] = wert;
            gefunden = true;
        }
    if (!gefunden) {
        // The three parallel vectors grow together, so that index i refers to the same sub-model
        // in each of them.
        NullpunktNamen_.push_back(teilModell);
        NullpunktX_.push_back(wert);
        NullpunktY_.push_back(0.0);
    }
}

// This mirrors setNullX: a new entry gets X 0.0 and the given Y.
void cBerechnung::setNullY(const QString& teilModell, double wert)
{
    bool gefunden = false;
    for (std::size_t i = 0; i < NullpunktNamen_.size(); ++i)
        if (NullpunktNamen_[i] == teilModell) {
            NullpunktY_[i] = wert;
            gefunden = true;
        }
    if (!gefunden) {
        NullpunktNamen_.push_back(teilModell);
        NullpunktX_.push_back(0.0);
        NullpunktY_.push_back(wert);
    }
}

// A plain stored name with no check against the list of sub-models.
QString cBerechnung::AktuellesTeilModell() const { return AktuellesTeilModell_; }
void cBerechnung::setAktuellesTeilModell(const QString& name) { AktuellesTeilModell_ = name; }

// ---- By name ---------------------------------------------------------------------------------------

int cBerechnung::ZwischengrößenVariante(const QString& n) const { return lies(größeNr(GrößenNummer(n)), &cGröße::ZwischengrößenVariante, 0); }
// By-name properties resolve the name with GrößenNummer and then größeNr, so a name that matches
// no quantity behaves like a number outside the list.
void cBerechnung::setZwischengrößenVariante(const QString& n, int w) { schreib(größeNr(GrößenNummer(n)), &cGröße::ZwischengrößenVariante, w); }

// These current values are scaled through siLesen and siSchreiben; see WertX for the factor used
// on reading.
double cBerechnung::x(const QString& n) const { return siLesen(größeNr(GrößenNummer(n)), WertX); }
double cBerechnung::y(const QString& n) const { return siLesen(größeNr(GrößenNummer(n)), WertY); }
double cBerechnung::z(const QString& n) const { return siLesen(größeNr(GrößenNummer(n)), WertZ); }
void cBerechnung::setX(const QString& n, double w) { siSchreiben(größeNr(GrößenNummer(n)), WertX, w); }
void cBerechnung::setY(const QString& n, double w) { siSchreiben(größeNr(GrößenNummer(n)), WertY, w); }
void cBerechnung::setZ(const QString& n, double w) { siSchreiben(größeNr(GrößenNummer(n)), WertZ, w); }

// The angles are passed on to the numbered versions unchanged; no unit factor applies to them.
double cBerechnung::Richtungswinkel(const QString& n) const { return RichtungswinkelN(GrößenNummer(n)); }
void cBerechnung::setRichtungswinkel(const QString& n, double w) { setRichtungswinkelN(GrößenNummer(n), w); }
double cBerechnung::Höhenwinkel(const QString& n) const { return HöhenwinkelN(GrößenNummer(n)); }
void cBerechnung::setHöhenwinkel(const QString& n, double w) { setHöhenwinkelN(GrößenNummer(n), w); }

// The magnitude is scaled like the components: Einheitenfaktor() on reading, and division by
// SIFaktor on writing.
double cBerechnung::Betrag(const QString& n) const { return siLesen(größeNr(GrößenNummer(n)), WertBetrag); }
void cBerechnung::setBetrag(const QString& n, double w) { siSchreiben(größeNr(GrößenNummer(n)), WertBetrag, w); }

// An unknown name reads the empty text.
QString cBerechnung::Einheit(const QString& n) const { return lies(größeNr(GrößenNummer(n)), &cGröße::Einheit, ""); }
// The unit is stored with the spacing of formula texts, so reading it back may differ from the
// text that was written.
void cBerechnung::setEinheit(const QString& n, const QString& w) { schreibFormeltext(größeNr(GrößenNummer(n)), &cGröße::Einheit, w); }
QString cBerechnung::Name(const QString& n) const { return lies(größeNr(GrößenNummer(n)), &cGröße::Name, ""); }
// The quantity is looked up by its old name before the new one is stored. NamenGeändert runs after
// every call, even when the name matched no quantity.
void cBerechnung::setName(const QString& n, const QString& w) { schreib(größeNr(GrößenNummer(n)), &cGröße::Name, w); NamenGeändert(); }
QString cBerechnung::Formelzeichen(const QString& n) const { return lies(größeNr(GrößenNummer(n)), &cGröße::Formelzeichen, ""); }
// Changing the formula symbol is followed by NamenGeändert in the same way as renaming.
void cBerechnung::setFormelzeichen(const QString& n, const QString& w) { schreib(größeNr(GrößenNummer(n)), &cGröße::Formelzeichen, w); NamenGeändert(); }
QString cBerechnung::ReferenzModell(const QString& n) const { return lies(größeNr(GrößenNummer(n)), &cGröße::Bezüge::ReferenzModell, ""); }
void cBerechnung::setReferenzModell(const QString& n, const QString& w) { schreib(größeNr(GrößenNummer(n)), &cGröße::Bezüge::ReferenzModell, w); }
QString cBerechnung::ReferenzGrößeName(const QString& n) const { return lies(größeNr(GrößenNummer(n)), &cGröße::Bezüge::ReferenzGrößeName, ""); }
void cBerechnung::setReferenzGrößeName(const QString& n, const QString& w) { schreib(größeNr(GrößenNummer(n)), &cGröße::Bezüge::ReferenzGrößeName, w); }
// The reference number is a plain short, unlike ReferenzGrößeNummerN, which reads and writes it as
// text.
short cBerechnung::ReferenzGrößeNummer(const QString& n) const { return lies(größeNr(GrößenNummer(n)), &cGröße::ReferenzGrößeNummer, 0); }
void cBerechnung::setReferenzGrößeNummer(const QString& n, short w) { schreib(größeNr(GrößenNummer(n)), &cGröße::ReferenzGrößeNummer, w); }

// The table chapter goes through the numbered versions, which use accessor methods of cGröße
// rather than a field.
QString cBerechnung::TabellenKapitel(const QString& n) const { return TabellenKapitelN(GrößenNummer(n)); }
void cBerechnung::setTabellenKapitel(const QString& n, const QString& w) { setTabellenKapitelN(GrößenNummer(n), w); }
QString cBerechnung::TabellenGröße(const QString& n) const { return lies(größeNr(GrößenNummer(n)), &cGröße::Bezüge::TabellenGröße, ""); }
void cBerechnung::setTabellenGröße(const QString& n, const QString& w) { schreib(größeNr(GrößenNummer(n)), &cGröße::Bezüge::TabellenGröße, w); }
short cBerechnung::TabellenGrößenNummer(const QString& n) const { return lies(größeNr(GrößenNummer(n)), &cGröße::Bezüge::TabellenGrößenNummer, 0); }
void cBerechnung::setTabellenGrößenNummer(const QString& n, short w) { schreib(größeNr(GrößenNummer(n)), &cGröße::Bezüge::TabellenGrößenNummer, w); }

// An unknown name reads 1.0, the factor that leaves a value unchanged.
double cBerechnung::SIFaktor(const QString& n) const { return lies(größeNr(GrößenNummer(n)), &cGröße::SIFaktor, 1.0); }
// Storing 0 here makes every later siSchreiben on this quantity write nothing until a non-zero
// factor is stored.
void cBerechnung::setSIFaktor(const QString& n, double w) { schreib(größeNr(GrößenNummer(n)), &cGröße::SIFaktor, w); }
// A name that matches no quantity reads cGröße::Unbekannt here, while VektoriellN reads
// cGröße::Vektor for a number outside the list.
int cBerechnung::Vektoriell(const QString& n) const { return lies(größeNr(GrößenNummer(n)), &cGröße::Vektoriell, cGröße::Unbekannt); }
void cBerechnung::setVektoriell(const QString& n, int w) { schreib(größeNr(GrößenNummer(n)), &cGröße::Vektoriell, w); }
int cBerechnung::Größentyp(const QString& n) const { return lies(größeNr(GrößenNummer(n)), &cGröße::Typ, 0); }
void cBerechnung::setGrößentyp(const QString& n, int w) { schreib(größeNr(GrößenNummer(n)), &cGröße::Typ, w); }

// Start values are scaled by SIFaktor in both directions, so a value written and then read comes
// back unchanged while SIFaktor is non-zero.
double cBerechnung::StartX(const QString& n) const { return siLesen(größeNr(GrößenNummer(n)), StartWertX); }
double cBerechnung::StartY(const QString& n) const { return siLesen(größeNr(GrößenNummer(n)), StartWertY); }
double cBerechnung::StartZ(const QString& n) const { return siLesen(größeNr(GrößenNummer(n)), StartWertZ); }
void cBerechnung::setStartX(const QString& n, double w) { siSchreiben(größeNr(GrößenNummer(n)), StartWertX, w); }
void cBerechnung::setStartY(const QString& n, double w) { siSchreiben(größeNr(GrößenNummer(n)), StartWertY, w); }
void cBerechnung::setStartZ(const QString& n, double w) { siSchreiben(größeNr(GrößenNummer(n)), StartWertZ, w); }

// ---- By number -------------------------------------------------------------------------------------

double cBerechnung::RichtungswinkelN(short N) const { const cGröße* g = größeNr(N); return g ? g->Richtungswinkel() : 0.0; }
// The angle is stored through cGröße::setRichtungswinkel, unscaled; an out-of-range N writes
// nothing.
void cBerechnung::setRichtungswinkelN(short N, double w) { if (cGröße* g = größeNr(N)) g->setRichtungswinkel(w); }
double cBerechnung::HöhenwinkelN(short N) const { const cGröße* g = größeNr(N); return g ? g->Höhenwinkel() : 0.0; }
void cBerechnung::setHöhenwinkelN(short N, double w) { if (cGröße* g = größeNr(N)) g->setHöhenwinkel(w); }

// Numbered magnitude access uses the same scaling as Betrag by name.
double cBerechnung::BetragN(short N) const { return siLesen(größeNr(N), WertBetrag); }
void cBerechnung::setBetragN(short N, double w) { siSchreiben(größeNr(N), WertBetrag, w); }
// Outside the list this reads the text "0", not the empty text.
QString cBerechnung::IndividuellN(short N) const { return lies(größeNr(N), &cGröße::Individuell, "0"); }
void cBerechnung::setIndividuellN(short N, const QString& w) { schreib(größeNr(N), &cGröße::Individuell, w); }

// Limits are scaled by SIFaktor, and every write that passes the checks in siSchreiben also calls
// StrukturGeändert.
double cBerechnung::MinimumXN(short N) const { return siLesen(größeNr(N), GrenzeMinX); }
double cBerechnung::MinimumYN(short N) const { return siLesen(größeNr(N), GrenzeMinY); }
double cBerechnung::MinimumZN(short N) const { return siLesen(größeNr(N), GrenzeMinZ); }
double cBerechnung::MaximumXN(short N) const { return siLesen(größeNr(N), GrenzeMaxX); }
double cBerechnung::MaximumYN(short N) const { return siLesen(größeNr(N), GrenzeMaxY); }
double cBerechnung::MaximumZN(short N) const { return siLesen(größeNr(N), GrenzeMaxZ); }
// A write under SIFaktor 0 is dropped before the setter runs, so StrukturGeändert is not called
// either.
void cBerechnung::setMinimumXN(short N, double w) { siSchreiben(größeNr(N), GrenzeMinX, w); }
void cBerechnung::setMinimumYN(short N, double w) { siSchreiben(größeNr(N), GrenzeMinY, w); }
void cBerechnung::setMinimumZN(short N, double w) { siSchreiben(größeNr(N), GrenzeMinZ, w); }
void cBerechnung::setMaximumXN(short N, double w) { siSchreiben(größeNr(N), GrenzeMaxX, w); }
void cBerechnung::setMaximumYN(short N, double w) { siSchreiben(größeNr(N), GrenzeMaxY, w); }
void cBerechnung::setMaximumZN(short N, double w) { siSchreiben(größeNr(N), GrenzeMaxZ, w); }

// These are the numbered counterparts of x, y and z by name, with the same factors.
double cBerechnung::XN(short N) const { return siLesen(größeNr(N), WertX); }
double cBerechnung::YN(short N) const { return siLesen(größeNr(N), WertY); }
double cBerechnung::ZN(short N) const { return siLesen(größeNr(N), WertZ); }
void cBerechnung::setXN(short N, double w) { siSchreiben(größeNr(N), WertX, w); }
void cBerechnung::setYN(short N, double w) { siSchreiben(größeNr(N), WertY, w); }
void cBerechnung::setZN(short N, double w) { siSchreiben(größeNr(N), WertZ, w); }
// These are the numbered start values, scaled by SIFaktor in both directions.
double cBerechnung::StartXN(short N) const { return siLesen(größeNr(N), StartWertX); }
double cBerechnung::StartYN(short N) const { return siLesen(größeNr(N), StartWertY); }
double cBerechnung::StartZN(short N) const { return siLesen(größeNr(N), StartWertZ); }
void cBerechnung::setStartXN(short N, double w) { siSchreiben(größeNr(N), StartWertX, w); }
void cBerechnung::setStartYN(short N, double w) { siSchreiben(größeNr(N), StartWertY, w); }
void cBerechnung::setStartZN(short N, double w) { siSchreiben(größeNr(N), StartWertZ, w); }

QString cBerechnung::EinheitN(short N) const { return lies(größeNr(N), &cGröße::Einheit, ""); }
// The unit is reformatted on writing, as in setEinheit.
void cBerechnung::setEinheitN(short N, const QString& w) { schreibFormeltext(größeNr(N), &cGröße::Einheit, w); }
QString cBerechnung::TabellenGrößeN(short N) const { return lies(größeNr(N), &cGröße::Bezüge::TabellenGröße, ""); }
void cBerechnung::setTabellenGrößeN(short N, const QString& w) { schreib(größeNr(N), &cGröße::Bezüge::TabellenGröße, w); }
short cBerechnung::TabellenGrößenNummerN(short N) const { return lies(größeNr(N), &cGröße::Bezüge::TabellenGrößenNummer, 0); }
void cBerechnung::setTabellenGrößenNummerN(short N, short w) { schreib(größeNr(N), &cGröße::Bezüge::TabellenGrößenNummer, w); }
// An out-of-range N reads empty text without calling the accessor.
QString cBerechnung::TabellenKapitelN(short N) const { const cGröße* g = größeNr(N); return g ? g->TabellenKapitel() : QString(); }
void cBerechnung::setTabellenKapitelN(short N, const QString& w) { if (cGröße* g = größeNr(N)) g->setTabellenKapitel(w); }

// The reference number is returned as decimal text, for example 7 gives "7". Outside the list the
// text is empty, not "0".
QString cBerechnung::ReferenzGrößeNummerN(short N) const
{
    const cGröße* g = größeNr(N);
    return g ? QString::number(g->ReferenzGrößeNummer) : QString();
}

// Returns false only when the text cannot be stored as a number. A missing quantity still returns
// true.
bool cBerechnung::setReferenzGrößeNummerN(short N, const QString& w)
{
    cGröße* g = größeNr(N);
    if (!g)
        return true; // nothing to write to: not a failure of the text
    bool ok = false;
    // CDbl reports through ok whether the text parsed as a number.
    const double zahl = Plattform::CDbl(w, &ok);
    // Text that is not a number, or whose value passpasstInInt16 rejects, is refused, and the
    // stored number is left as it was.
    if (!ok || !Plattform::passtInInt16(zahl))
        return false;
    // CInt rounds the parsed value, so "12.6" is stored as 13.
    g->ReferenzGrößeNummer = static_cast<short>(Plattform::CInt(zahl));
    return true;
}

QString cBerechnung::ReferenzGrößeNameN(short N) const { return lies(größeNr(N), &cGröße::Bezüge::ReferenzGrößeName, ""); }
void cBerechnung::setReferenzGrößeNameN(short N, const QString& w) { schreib(größeNr(N), &cGröße::Bezüge::ReferenzGrößeName, w); }
short cBerechnung::ReferenzObjektNummerN(short N) const { return lies(größeNr(N), &cGröße::ReferenzObjektNummer, 0); }
void cBerechnung::setReferenzObjektNummerN(short N, short w) { schreib(größeNr(N), &cGröße::ReferenzObjektNummer, w); }
QString cBerechnung::ReferenzObjektNameN(short N) const { return lies(größeNr(N), &cGröße::Bezüge::ReferenzObjektName, ""); }
void cBerechnung::setReferenzObjektNameN(short N, const QString& w) { schreib(größeNr(N), &cGröße::Bezüge::ReferenzObjektName, w); }
// Returns false outside the list; otherwise the result is whatever cGröße::ObjektOK reports.
bool cBerechnung::ReferenzObjektOKN(short N) const { const cGröße* g = größeNr(N); return g && g->ObjektOK(); }
QString cBerechnung::ReferenzModellN(short N) const { return lies(größeNr(N), &cGröße::Bezüge::ReferenzModell, ""); }
void cBerechnung::setReferenzModellN(short N, const QString& w) { schreib(größeNr(N), &cGröße::Bezüge::ReferenzModell, w); }

int cBerechnung::ZwischengrößenVarianteN(short N) const { return lies(größeNr(N), &cGröße::ZwischengrößenVariante, 0); }
void cBerechnung::setZwischengrößenVarianteN(short N, int w) { schreib(größeNr(N), &cGröße::ZwischengrößenVariante, w); }
// The default for a number outside the list is cGröße::Vektor, unlike Vektoriell by name.
int cBerechnung::VektoriellN(short N) const { return lies(größeNr(N), &cGröße::Vektoriell, cGröße::Vektor); }
void cBerechnung::setVektoriellN(short N, int w) { schreib(größeNr(N), &cGröße::Vektoriell, w); }
// Reads 1.0 outside the list. Storing 0 here has the same effect on scaled writes as setSIFaktor.
double cBerechnung::SIFaktorN(short N) const { return lies(größeNr(N), &cGröße::SIFaktor, 1.0); }
void cBerechnung::setSIFaktorN(short N, double w) { schreib(größeNr(N), &cGröße::SIFaktor, w); }
// Symbol positions are plain fields and are never scaled.
double cBerechnung::SymbolXN(short N) const { return lies(größeNr(N), &cGröße::SymbolX, 0.0); }
double cBerechnung::SymbolYN(short N) const { return lies(größeNr(N), &cGröße::SymbolY, 0.0); }
void cBerechnung::setSymbolXN(short N, double w) { schreib(größeNr(N), &cGröße::SymbolX, w); }
void cBerechnung::setSymbolYN(short N, double w) { schreib(größeNr(N), &cGröße::SymbolY, w); }
int cBerechnung::GrößenTypN(short N) const { return lies(größeNr(N), &cGröße::Typ, 0); }
void cBerechnung::setGrößenTypN(short N, int w) { schreib(größeNr(N), &cGröße::Typ, w); }
QString cBerechnung::FormelzeichenN(short N) const { return lies(größeNr(N), &cGröße::Formelzeichen, ""); }
// NamenGeändert runs after every call, including for an N outside the list.
void cBerechnung::setFormelzeichenN(short N, const QString& w) { schreib(größeNr(N), &cGröße::Formelzeichen, w); NamenGeändert(); }
// The formula is read as stored; setFormeln stores it with formula spacing.
QString cBerechnung::Formeln(short N) const { return lies(größeNr(N), &cGröße::Formel, ""); }
void cBerechnung::setFormeln(short N, const QString& w) { schreibFormeltext(größeNr(N), &cGröße::Formel, w); }
QString cBerechnung::NameN(short N) const { return lies(größeNr(N), &cGröße::Name, ""); }
// As with setName, NamenGeändert follows the write unconditionally.
void cBerechnung::setNameN(short N, const QString& w) { schreib(größeNr(N), &cGröße::Name, w); NamenGeändert(); }

// The reference and argument names are plain texts, read and written unchanged.
QString cBerechnung::VerweisName1N(short N) const { return lies(größeNr(N), &cGröße::Bezüge::VerweisName1, ""); }
QString cBerechnung::VerweisName2N(short N) const { return lies(größeNr(N), &cGröße::Bezüge::VerweisName2, ""); }
QString cBerechnung::ArgumentName1N(short N) const { return lies(größeNr(N), &cGröße::Bezüge::ArgumentName1, ""); }
QString cBerechnung::ArgumentName2N(short N) const { return lies(größeNr(N), &cGröße::Bezüge::ArgumentName2, ""); }
void cBerechnung::setVerweisName1N(short N, const QString& w) { schreib(größeNr(N), &cGröße::Bezüge::VerweisName1, w); }
void cBerechnung::setVerweisName2N(short N, const QString& w) { schreib(größeNr(N), &cGröße::Bezüge::VerweisName2, w); }
void cBerechnung::setArgumentName1N(short N, const QString& w) { schreib(größeNr(N), &cGröße::Bezüge::ArgumentName1, w); }
void cBerechnung::setArgumentName2N(short N, const QString& w) { schreib(größeNr(N), &cGröße::Bezüge::ArgumentName2, w); }
// The reference and argument numbers are stored as doubles and are not scaled.
double cBerechnung::VerweisNummer1N(short N) const { return lies(größeNr(N), &cGröße::Bezüge::VerweisNummer1, 0.0); }
double cBerechnung::VerweisNummer2N(short N) const { return lies(größeNr(N), &cGröße::Bezüge::VerweisNummer2, 0.0); }
double cBerechnung::ArgumentNummer1N(short N) const { return lies(größeNr(N), &cGröße::Bezüge::ArgumentNummer1, 0.0); }
double cBerechnung::ArgumentNummer2N(short N) const { return lies(größeNr(N), &cGröße::Bezüge::ArgumentNummer2, 0.0); }
void cBerechnung::setVerweisNummer1N(short N, double w) { schreib(größeNr(N), &cGröße::Bezüge::VerweisNummer1, w); }
void cBerechnung::setVerweisNummer2N(short N, double w) { schreib(größeNr(N), &cGröße::Bezüge::VerweisNummer2, w); }
void cBerechnung::setArgumentNummer1N(short N, double w) { schreib(größeNr(N), &cGröße::Bezüge::ArgumentNummer1, w); }
void cBerechnung::setArgumentNummer2N(short N, double w) { schreib(größeNr(N), &cGröße::Bezüge::ArgumentNummer2, w); }
// The part fields are shorts that read 0 outside the list.
short cBerechnung::VerweisTeil1N(short N) const { return lies(größeNr(N), &cGröße::Bezüge::VerweisTeil1, 0); }
short cBerechnung::VerweisTeil2N(short N) const { return lies(größeNr(N), &cGröße::Bezüge::VerweisTeil2, 0); }
short cBerechnung::ArgumentTeil1N(short N) const { return lies(größeNr(N), &cGröße::Bezüge::ArgumentTeil1, 0); }
short cBerechnung::ArgumentTeil2N(short N) const { return lies(größeNr(N), &cGröße::Bezüge::ArgumentTeil2, 0); }
void cBerechnung::setVerweisTeil1N(short N, short w) { schreib(größeNr(N), &cGröße::Bezüge::VerweisTeil1, w); }
void cBerechnung::setVerweisTeil2N(short N, short w) { schreib(größeNr(N), &cGröße::Bezüge::VerweisTeil2, w); }
void cBerechnung::setArgumentTeil1N(short N, short w) { schreib(größeNr(N), &cGröße::Bezüge::ArgumentTeil1, w); }
void cBerechnung::setArgumentTeil2N(short N, short w) { schreib(größeNr(N), &cGröße::Bezüge::ArgumentTeil2, w); }
// Reads 0 outside the list; writes store the int unchanged.
int cBerechnung::VergleichN(short N) const { return lies(größeNr(N), &cGröße::Bezüge::Vergleich, 0); }
void cBerechnung::setVergleichN(short N, int w) { schreib(größeNr(N), &cGröße::Bezüge::Vergleich, w); }

} // namespace Applikation
