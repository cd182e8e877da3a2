// Element attributes of the engine: single members of a quantity (by name or by number), of a
// rate of change or of an assignment (by number), read and written without the element object.
//
// Every attribute has one of a few shapes, built from the templates below:
// - a plain member, passed unchanged;
// - a scaled value: read as the stored value times SIFaktor, written divided by it (ignored
//   while SIFaktor is 0);
// - a normalised text: stored with the spacing of formula texts ("km/h" becomes "km / h").
// An element that is not found reads the attribute's neutral value and ignores a write.
#include "library/engine/cBerechnung.h"

#include "library/engine/mBerechnung.h"

namespace Quindel {

namespace {

// Reads a member through a pointer to member. The neutral value is converted to the member's type,
// so an int 0 serves a short field and cGröße::Unbekannt serves Vektoriell.
template <typename E, typename T, typename N>
T lies(const E* e, T E::*feld, N neutral)
{
    return e ? e->*feld : T(neutral);
}

// The value is converted with static_cast to the field's type. An int passed for a short field is
// therefore narrowed, with no range check.
template <typename E, typename T, typename W>
void schreib(E* e, T E::*feld, const W& wert)
{
    if (e)
        e->*feld = static_cast<T>(wert);
}

// The field is a double or a value cell.
template <class T, class K>
double liesSkaliert(const cGröße* g, T K::*feld)
{
    // The stored value is multiplied by SIFaktor. For example, a stored X of 2 with SIFaktor 1000
    // reads 2000. A missing quantity reads 0.0.
    return g ? g->*feld * g->SIFaktor : 0.0;
}

template <class T, class K>
void schreibSkaliert(cGröße* g, T K::*feld, double wert)
{
    // The write is the inverse of the read: 2000 with SIFaktor 1000 stores 2. While SIFaktor is 0,
    // the write is dropped, which avoids a division by zero.
    if (g && g->SIFaktor != 0.0)
        g->*feld = wert / g->SIFaktor;
}

double liesBetrag(const cGröße* g)
{
    // Betrag comes from the quantity's getter and is then scaled like X, Y and z.
    return g ? g->Betrag() * g->SIFaktor : 0.0;
}

void schreibBetrag(cGröße* g, double wert)
{
    // setBetrag receives the value already divided by SIFaktor, so it works in stored units. With
    // SIFaktor 0 it is not called.
    if (g && g->SIFaktor != 0.0)
        g->setBetrag(wert / g->SIFaktor);
}

template <typename E, typename T>
void schreibNormal(E* e, T E::*feld, const QString& wert)
{
    // The stored text is the normalised one, so reading it back can differ from what was written.
    if (e)
        e->*feld = mBerechnung::FormelTextAufbereiten(wert);
}

// Members reached through a getter and a setter of the quantity.
template <typename T>
using Lesen = T (cGröße::*)() const;
template <typename T>
using Setzen = void (cGröße::*)(T);

template <typename T, typename N>
auto liesÜber(const cGröße* g, T (cGröße::*get)() const, N neutral)
{
    using R = std::decay_t<T>;
    // R is the getter's return type without reference or const, so the result is returned by
    // value, and the neutral value is converted to that same type.
    return g ? R((g->*get)()) : R(neutral);
}

template <typename T, typename W>
void schreibÜber(cGröße* g, void (cGröße::*set)(T), const W& wert)
{
    // The value is converted to the setter's parameter type at the call. A missing quantity
    // ignores the write.
    if (g)
        (g->*set)(wert);
}

} // namespace

// QG finds the quantity by name through GrößenNummer, from the parameter n. The match ignores
// case, takes the first quantity of that name and does not accept symbols.
#define QG größeNr(GrößenNummer(n))
// QN finds the quantity directly by its number i.
#define QN größeNr(i)

// ---- Quantity by name ----------------------------------------------------------------------------

int cBerechnung::ZwischengrößenVariante(const QString& n) const { return lies(QG, &cGröße::ZwischengrößenVariante, 0); }
void cBerechnung::setZwischengrößenVariante(const QString& n, int w)
{
    // TypGeändert_ is set even when no quantity of that name exists, because it does not depend on
    // the write succeeding.
    schreib(QG, &cGröße::ZwischengrößenVariante, w);
    TypGeändert_ = true;
}
// Unlike GrößenAbfrage, X, Y and z read by name are scaled by SIFaktor.
double cBerechnung::X(const QString& n) const { return liesSkaliert(QG, &cGröße::X); }
void cBerechnung::setX(const QString& n, double w) { schreibSkaliert(QG, &cGröße::X, w); }
double cBerechnung::Y(const QString& n) const { return liesSkaliert(QG, &cGröße::Y); }
void cBerechnung::setY(const QString& n, double w) { schreibSkaliert(QG, &cGröße::Y, w); }
double cBerechnung::z(const QString& n) const { return liesSkaliert(QG, &cGröße::z); }
void cBerechnung::setz(const QString& n, double w) { schreibSkaliert(QG, &cGröße::z, w); }
// Angles go through the quantity's getter and setter without SIFaktor.
double cBerechnung::Richtungswinkel(const QString& n) const { return liesÜber(QG, &cGröße::Richtungswinkel, 0.0); }
void cBerechnung::setRichtungswinkel(const QString& n, double w) { schreibÜber(QG, &cGröße::setRichtungswinkel, w); }
double cBerechnung::Höhenwinkel(const QString& n) const { return liesÜber(QG, &cGröße::Höhenwinkel, 0.0); }
void cBerechnung::setHöhenwinkel(const QString& n, double w) { schreibÜber(QG, &cGröße::setHöhenwinkel, w); }
// NurPositiv, Erforderlich and DateiReferenziert are plain short fields with no scaling or
// normalisation.
short cBerechnung::NurPositiv(const QString& n) const { return lies(QG, &cGröße::NurPositiv, 0); }
void cBerechnung::setNurPositiv(const QString& n, short w) { schreib(QG, &cGröße::NurPositiv, w); }
short cBerechnung::Erforderlich(const QString& n) const { return lies(QG, &cGröße::Erforderlich, 0); }
void cBerechnung::setErforderlich(const QString& n, short w) { schreib(QG, &cGröße::Erforderlich, w); }
short cBerechnung::DateiReferenziert(const QString& n) const { return lies(QG, &cGröße::DateiReferenziert, 0); }
void cBerechnung::setDateiReferenziert(const QString& n, short w) { schreib(QG, &cGröße::DateiReferenziert, w); }
// Betrag is scaled like X, Y and z.
double cBerechnung::Betrag(const QString& n) const { return liesBetrag(QG); }
void cBerechnung::setBetrag(const QString& n, double w) { schreibBetrag(QG, w); }
QString cBerechnung::Einheit(const QString& n) const { return lies(QG, &cGröße::Einheit, QString()); }
// setEinheit normalises the text, while Einheit returns it as stored. For example, writing "km/h"
// reads back as "km / h".
void cBerechnung::setEinheit(const QString& n, const QString& w) { schreibNormal(QG, &cGröße::Einheit, w); }
QString cBerechnung::Name(const QString& n) const { return lies(QG, &cGröße::Name, QString()); }
void cBerechnung::setName(const QString& n, const QString& w)
{
    // NamenGeändert runs after the write, even if n found no quantity. After a rename, the old
    // name no longer reaches this quantity through QG.
    schreib(QG, &cGröße::Name, w);
    NamenGeändert();
}
QString cBerechnung::Formelzeichen(const QString& n) const { return lies(QG, &cGröße::Formelzeichen, QString()); }
void cBerechnung::setFormelzeichen(const QString& n, const QString& w)
{
    // A symbol change also calls NamenGeändert, because symbols share the name index with the
    // names.
    schreib(QG, &cGröße::Formelzeichen, w);
    NamenGeändert();
}
QString cBerechnung::ReferenzModell(const QString& n) const { return lies(QG, &cGröße::ReferenzModell, QString()); }
void cBerechnung::setReferenzModell(const QString& n, const QString& w) { schreib(QG, &cGröße::ReferenzModell, w); }
QString cBerechnung::ReferenzGrößeName(const QString& n) const { return lies(QG, &cGröße::ReferenzGrößeName, QString()); }
void cBerechnung::setReferenzGrößeName(const QString& n, const QString& w) { schreib(QG, &cGröße::ReferenzGrößeName, w); }
short cBerechnung::ReferenzGrößeNummer(const QString& n) const { return lies(QG, &cGröße::ReferenzGrößeNummer, 0); }
void cBerechnung::setReferenzGrößeNummer(const QString& n, short w) { schreib(QG, &cGröße::ReferenzGrößeNummer, w); }
// The table file name and chapter go through the quantity's getter and setter. The table quantity
// name and number are plain fields.
QString cBerechnung::TabellenDateiName(const QString& n) const { return liesÜber(QG, &cGröße::TabellenDateiName, QString()); }
void cBerechnung::setTabellenDateiName(const QString& n, const QString& w) { schreibÜber(QG, &cGröße::setTabellenDateiName, w); }
QString cBerechnung::TabellenKapitel(const QString& n) const { return liesÜber(QG, &cGröße::TabellenKapitel, QString()); }
void cBerechnung::setTabellenKapitel(const QString& n, const QString& w) { schreibÜber(QG, &cGröße::setTabellenKapitel, w); }
QString cBerechnung::TabellenGröße(const QString& n) const { return lies(QG, &cGröße::TabellenGröße, QString()); }
void cBerechnung::setTabellenGröße(const QString& n, const QString& w) { schreib(QG, &cGröße::TabellenGröße, w); }
short cBerechnung::TabellenGrößenNummer(const QString& n) const { return lies(QG, &cGröße::TabellenGrößenNummer, 0); }
void cBerechnung::setTabellenGrößenNummer(const QString& n, short w) { schreib(QG, &cGröße::TabellenGrößenNummer, w); }
// When no quantity is found, SIFaktor reads the neutral factor 1.0. Changing SIFaktor leaves
// stored values alone and rescales every scaled read. For example, a stored X of 2 reads 2000 at
// factor 1000 and 2 after the factor is set to 1.
double cBerechnung::SIFaktor(const QString& n) const { return lies(QG, &cGröße::SIFaktor, 1.0); }
// The factor is stored as given, and 0 is accepted. While it is 0, the scaled writers and
// setBetrag do nothing.
void cBerechnung::setSIFaktor(const QString& n, double w) { schreib(QG, &cGröße::SIFaktor, w); }
// When no quantity is found, reading by name returns cGröße::Unbekannt, while VektoriellN returns
// 0.
int cBerechnung::Vektoriell(const QString& n) const { return lies(QG, &cGröße::Vektoriell, cGröße::Unbekannt); }
void cBerechnung::setVektoriell(const QString& n, int w) { schreib(QG, &cGröße::Vektoriell, w); }
int cBerechnung::Größentyp(const QString& n) const { return lies(QG, &cGröße::Typ, 0); }
void cBerechnung::setGrößentyp(const QString& n, int w)
{
    // Writing the type sets TypGeändert_, just as the variant setters do.
    schreib(QG, &cGröße::Typ, w);
    TypGeändert_ = true;
}
// Start values are scaled by SIFaktor like X, Y and z.
double cBerechnung::StartX(const QString& n) const { return liesSkaliert(QG, &cGröße::StartX); }
void cBerechnung::setStartX(const QString& n, double w) { schreibSkaliert(QG, &cGröße::StartX, w); }
double cBerechnung::StartY(const QString& n) const { return liesSkaliert(QG, &cGröße::StartY); }
void cBerechnung::setStartY(const QString& n, double w) { schreibSkaliert(QG, &cGröße::StartY, w); }
double cBerechnung::StartZ(const QString& n) const { return liesSkaliert(QG, &cGröße::StartZ); }
void cBerechnung::setStartZ(const QString& n, double w) { schreibSkaliert(QG, &cGröße::StartZ, w); }

// ---- Quantity by number --------------------------------------------------------------------------

double cBerechnung::BetragN(short i) const { return liesBetrag(QN); }
// The by-number members use the same helpers as the by-name ones, so scaling and neutral values
// match except where noted.
void cBerechnung::setBetragN(short i, double w) { schreibBetrag(QN, w); }
short cBerechnung::NurPositivN(short i) const { return lies(QN, &cGröße::NurPositiv, 0); }
void cBerechnung::setNurPositivN(short i, short w) { schreib(QN, &cGröße::NurPositiv, w); }
short cBerechnung::ErforderlichN(short i) const { return lies(QN, &cGröße::Erforderlich, 0); }
void cBerechnung::setErforderlichN(short i, short w) { schreib(QN, &cGröße::Erforderlich, w); }
short cBerechnung::DateiReferenziertN(short i) const { return lies(QN, &cGröße::DateiReferenziert, 0); }
void cBerechnung::setDateiReferenziertN(short i, short w) { schreib(QN, &cGröße::DateiReferenziert, w); }
double cBerechnung::XN(short i) const { return liesSkaliert(QN, &cGröße::X); }
void cBerechnung::setXN(short i, double w) { schreibSkaliert(QN, &cGröße::X, w); }
double cBerechnung::YN(short i) const { return liesSkaliert(QN, &cGröße::Y); }
void cBerechnung::setYN(short i, double w) { schreibSkaliert(QN, &cGröße::Y, w); }
double cBerechnung::ZN(short i) const { return liesSkaliert(QN, &cGröße::z); }
void cBerechnung::setZN(short i, double w) { schreibSkaliert(QN, &cGröße::z, w); }
double cBerechnung::StartXN(short i) const { return liesSkaliert(QN, &cGröße::StartX); }
void cBerechnung::setStartXN(short i, double w) { schreibSkaliert(QN, &cGröße::StartX, w); }
double cBerechnung::StartYN(short i) const { return liesSkaliert(QN, &cGröße::StartY); }
void cBerechnung::setStartYN(short i, double w) { schreibSkaliert(QN, &cGröße::StartY, w); }
double cBerechnung::StartZN(short i) const { return liesSkaliert(QN, &cGröße::StartZ); }
void cBerechnung::setStartZN(short i, double w) { schreibSkaliert(QN, &cGröße::StartZ, w); }
QString cBerechnung::EinheitN(short i) const { return lies(QN, &cGröße::Einheit, QString()); }
void cBerechnung::setEinheitN(short i, const QString& w) { schreibNormal(QN, &cGröße::Einheit, w); }
QString cBerechnung::TabellenDateiNameN(short i) const { return liesÜber(QN, &cGröße::TabellenDateiName, QString()); }
void cBerechnung::setTabellenDateiNameN(short i, const QString& w) { schreibÜber(QN, &cGröße::setTabellenDateiName, w); }
QString cBerechnung::TabellenKapitelN(short i) const { return liesÜber(QN, &cGröße::TabellenKapitel, QString()); }
void cBerechnung::setTabellenKapitelN(short i, const QString& w) { schreibÜber(QN, &cGröße::setTabellenKapitel, w); }
QString cBerechnung::TabellenGrößeN(short i) const { return lies(QN, &cGröße::TabellenGröße, QString()); }
void cBerechnung::setTabellenGrößeN(short i, const QString& w) { schreib(QN, &cGröße::TabellenGröße, w); }
short cBerechnung::TabellenGrößenNummerN(short i) const { return lies(QN, &cGröße::TabellenGrößenNummer, 0); }
void cBerechnung::setTabellenGrößenNummerN(short i, short w) { schreib(QN, &cGröße::TabellenGrößenNummer, w); }
// The reference number is returned as decimal text, and as empty text when no quantity has number
// i.
QString cBerechnung::ReferenzGrößeNummerN(short i) const
{
    const cGröße* g = QN;
    return g ? QString::number(g->ReferenzGrößeNummer) : QString();
}
void cBerechnung::setReferenzGrößeNummerN(short i, const QString& w)
{
    bool ok = false;
    // The text is trimmed and must be a whole decimal number within short range. For example, " 12
    // " stores 12, while "1.5", "abc" and "40000" are ignored.
    const int zahl = w.trimmed().toInt(&ok);
    if (ok && zahl >= -32768 && zahl <= 32767)
        schreib(QN, &cGröße::ReferenzGrößeNummer, zahl);
}
QString cBerechnung::ReferenzGrößeNameN(short i) const { return lies(QN, &cGröße::ReferenzGrößeName, QString()); }
void cBerechnung::setReferenzGrößeNameN(short i, const QString& w) { schreib(QN, &cGröße::ReferenzGrößeName, w); }
QString cBerechnung::ReferenzModellN(short i) const { return lies(QN, &cGröße::ReferenzModell, QString()); }
void cBerechnung::setReferenzModellN(short i, const QString& w) { schreib(QN, &cGröße::ReferenzModell, w); }
int cBerechnung::ZwischengrößenVarianteN(short i) const { return lies(QN, &cGröße::ZwischengrößenVariante, 0); }
void cBerechnung::setZwischengrößenVarianteN(short i, int w)
{
    schreib(QN, &cGröße::ZwischengrößenVariante, w);
    TypGeändert_ = true;
}
int cBerechnung::VektoriellN(short i) const { return lies(QN, &cGröße::Vektoriell, 0); }
void cBerechnung::setVektoriellN(short i, int w) { schreib(QN, &cGröße::Vektoriell, w); }
double cBerechnung::SIFaktorN(short i) const { return lies(QN, &cGröße::SIFaktor, 1.0); }
void cBerechnung::setSIFaktorN(short i, double w) { schreib(QN, &cGröße::SIFaktor, w); }
// Symbol positions are stored and read unscaled.
double cBerechnung::SymbolXN(short i) const { return lies(QN, &cGröße::SymbolX, 0.0); }
void cBerechnung::setSymbolXN(short i, double w) { schreib(QN, &cGröße::SymbolX, w); }
double cBerechnung::SymbolYN(short i) const { return lies(QN, &cGröße::SymbolY, 0.0); }
void cBerechnung::setSymbolYN(short i, double w) { schreib(QN, &cGröße::SymbolY, w); }
int cBerechnung::GrößenTypN(short i) const { return lies(QN, &cGröße::Typ, 0); }
void cBerechnung::setGrößenTypN(short i, int w)
{
    schreib(QN, &cGröße::Typ, w);
    TypGeändert_ = true;
}
QString cBerechnung::FormelzeichenN(short i) const { return lies(QN, &cGröße::Formelzeichen, QString()); }
void cBerechnung::setFormelzeichenN(short i, const QString& w)
{
    schreib(QN, &cGröße::Formelzeichen, w);
    NamenGeändert();
}
// Namen takes a number and returns the name. setNamen calls NamenGeändert like setName.
QString cBerechnung::Namen(short i) const { return lies(QN, &cGröße::Name, QString()); }
void cBerechnung::setNamen(short i, const QString& w)
{
    schreib(QN, &cGröße::Name, w);
    NamenGeändert();
}
QString cBerechnung::Formeln(short i) const { return lies(QN, &cGröße::Formel, QString()); }
// The formula is normalised when written and read back as stored.
void cBerechnung::setFormeln(short i, const QString& w) { schreibNormal(QN, &cGröße::Formel, w); }
QString cBerechnung::VerweisName1N(short i) const { return lies(QN, &cGröße::VerweisName1, QString()); }
void cBerechnung::setVerweisName1N(short i, const QString& w) { schreib(QN, &cGröße::VerweisName1, w); }
QString cBerechnung::VerweisName2N(short i) const { return lies(QN, &cGröße::VerweisName2, QString()); }
void cBerechnung::setVerweisName2N(short i, const QString& w) { schreib(QN, &cGröße::VerweisName2, w); }
QString cBerechnung::ArgumentName1N(short i) const { return lies(QN, &cGröße::ArgumentName1, QString()); }
void cBerechnung::setArgumentName1N(short i, const QString& w) { schreib(QN, &cGröße::ArgumentName1, w); }
QString cBerechnung::ArgumentName2N(short i) const { return lies(QN, &cGröße::ArgumentName2, QString()); }
void cBerechnung::setArgumentName2N(short i, const QString& w) { schreib(QN, &cGröße::ArgumentName2, w); }
// The reference and argument numbers go through getter and setter as doubles. The names and parts
// are plain fields.
double cBerechnung::VerweisNummer1N(short i) const { return liesÜber(QN, &cGröße::VerweisNummer1, 0.0); }
void cBerechnung::setVerweisNummer1N(short i, double w) { schreibÜber(QN, &cGröße::setVerweisNummer1, w); }
double cBerechnung::VerweisNummer2N(short i) const { return liesÜber(QN, &cGröße::VerweisNummer2, 0.0); }
void cBerechnung::setVerweisNummer2N(short i, double w) { schreibÜber(QN, &cGröße::setVerweisNummer2, w); }
double cBerechnung::ArgumentNummer1N(short i) const { return liesÜber(QN, &cGröße::ArgumentNummer1, 0.0); }
void cBerechnung::setArgumentNummer1N(short i, double w) { schreibÜber(QN, &cGröße::setArgumentNummer1, w); }
double cBerechnung::ArgumentNummer2N(short i) const { return liesÜber(QN, &cGröße::ArgumentNummer2, 0.0); }
void cBerechnung::setArgumentNummer2N(short i, double w) { schreibÜber(QN, &cGröße::setArgumentNummer2, w); }
short cBerechnung::VerweisTeil1N(short i) const { return lies(QN, &cGröße::VerweisTeil1, 0); }
void cBerechnung::setVerweisTeil1N(short i, short w) { schreib(QN, &cGröße::VerweisTeil1, w); }
short cBerechnung::VerweisTeil2N(short i) const { return lies(QN, &cGröße::VerweisTeil2, 0); }
void cBerechnung::setVerweisTeil2N(short i, short w) { schreib(QN, &cGröße::VerweisTeil2, w); }
short cBerechnung::ArgumentTeil1N(short i) const { return lies(QN, &cGröße::ArgumentTeil1, 0); }
void cBerechnung::setArgumentTeil1N(short i, short w) { schreib(QN, &cGröße::ArgumentTeil1, w); }
short cBerechnung::ArgumentTeil2N(short i) const { return lies(QN, &cGröße::ArgumentTeil2, 0); }
void cBerechnung::setArgumentTeil2N(short i, short w) { schreib(QN, &cGröße::ArgumentTeil2, w); }
int cBerechnung::VergleichN(short i) const { return lies(QN, &cGröße::Vergleich, 0); }
void cBerechnung::setVergleichN(short i, int w) { schreib(QN, &cGröße::Vergleich, w); }

#undef QG
#undef QN

// ---- Rate of change and assignment by number -----------------------------------------------------

#define RN änderungNr(i)
#define ZN_ zuordnungNr(i)

// The fields of a rate of change are plain values. None of them is scaled by a SIFaktor.
QString cBerechnung::ÄnderungsNameN(short i) const { return lies(RN, &cÄnderung::Name, QString()); }
void cBerechnung::setÄnderungsNameN(short i, const QString& w) { schreib(RN, &cÄnderung::Name, w); }
QString cBerechnung::ÄnderungsFormelzeichenN(short i) const { return lies(RN, &cÄnderung::Formelzeichen, QString()); }
void cBerechnung::setÄnderungsFormelzeichenN(short i, const QString& w) { schreib(RN, &cÄnderung::Formelzeichen, w); }
QString cBerechnung::ÄnderungsRateN(short i) const { return lies(RN, &cÄnderung::Rate, QString()); }
// The rate text is normalised when written, as units and formulas are.
void cBerechnung::setÄnderungsRateN(short i, const QString& w) { schreibNormal(RN, &cÄnderung::Rate, w); }
double cBerechnung::ÄnderungsSymbolXN(short i) const { return lies(RN, &cÄnderung::SymbolX, 0.0); }
void cBerechnung::setÄnderungsSymbolXN(short i, double w) { schreib(RN, &cÄnderung::SymbolX, w); }
double cBerechnung::ÄnderungsSymbolYN(short i) const { return lies(RN, &cÄnderung::SymbolY, 0.0); }
void cBerechnung::setÄnderungsSymbolYN(short i, double w) { schreib(RN, &cÄnderung::SymbolY, w); }
double cBerechnung::ÄnderungsSymbol2XN(short i) const { return lies(RN, &cÄnderung::Symbol2X, 0.0); }
void cBerechnung::setÄnderungsSymbol2XN(short i, double w) { schreib(RN, &cÄnderung::Symbol2X, w); }
double cBerechnung::ÄnderungsSymbol2YN(short i) const { return lies(RN, &cÄnderung::Symbol2Y, 0.0); }
void cBerechnung::setÄnderungsSymbol2YN(short i, double w) { schreib(RN, &cÄnderung::Symbol2Y, w); }
// The target number and the target name are separate fields, and each setter writes only its own.
short cBerechnung::ÄnderungsZielgrößeN(short i) const { return lies(RN, &cÄnderung::Zustandsnummer, 0); }
void cBerechnung::setÄnderungsZielgrößeN(short i, short w) { schreib(RN, &cÄnderung::Zustandsnummer, w); }
QString cBerechnung::ÄnderungsZielNameN(short i) const { return lies(RN, &cÄnderung::ZustandsName, QString()); }
void cBerechnung::setÄnderungsZielNameN(short i, const QString& w) { schreib(RN, &cÄnderung::ZustandsName, w); }

// The fields of an assignment are plain values. A number that finds no assignment reads 0 or the
// empty text and ignores writes.
double cBerechnung::ZuordnungMitteXN(short i) const { return lies(ZN_, &cZuordnung::MitteX, 0.0); }
void cBerechnung::setZuordnungMitteXN(short i, double w) { schreib(ZN_, &cZuordnung::MitteX, w); }
double cBerechnung::ZuordnungMitteYN(short i) const { return lies(ZN_, &cZuordnung::MitteY, 0.0); }
void cBerechnung::setZuordnungMitteYN(short i, double w) { schreib(ZN_, &cZuordnung::MitteY, w); }
double cBerechnung::ZuordnungRelMitteXN(short i) const { return lies(ZN_, &cZuordnung::RelMitteX, 0.0); }
void cBerechnung::setZuordnungRelMitteXN(short i, double w) { schreib(ZN_, &cZuordnung::RelMitteX, w); }
double cBerechnung::ZuordnungRelMitteYN(short i) const { return lies(ZN_, &cZuordnung::RelMitteY, 0.0); }
void cBerechnung::setZuordnungRelMitteYN(short i, double w) { schreib(ZN_, &cZuordnung::RelMitteY, w); }
// The start and target numbers are stored apart from the start and target names, and setting one
// does not update the other.
short cBerechnung::ZuordnungsStartgrößeN(short i) const { return lies(ZN_, &cZuordnung::GrößenNummerStart, 0); }
void cBerechnung::setZuordnungsStartgrößeN(short i, short w) { schreib(ZN_, &cZuordnung::GrößenNummerStart, w); }
short cBerechnung::ZuordnungsZielgrößeN(short i) const { return lies(ZN_, &cZuordnung::GrößenNummerZiel, 0); }
void cBerechnung::setZuordnungsZielgrößeN(short i, short w) { schreib(ZN_, &cZuordnung::GrößenNummerZiel, w); }
QString cBerechnung::ZuordnungsStartNameN(short i) const { return lies(ZN_, &cZuordnung::GrößenNameStart, QString()); }
void cBerechnung::setZuordnungsStartNameN(short i, const QString& w) { schreib(ZN_, &cZuordnung::GrößenNameStart, w); }
QString cBerechnung::ZuordnungsZielNameN(short i) const { return lies(ZN_, &cZuordnung::GrößenNameZiel, QString()); }
void cBerechnung::setZuordnungsZielNameN(short i, const QString& w) { schreib(ZN_, &cZuordnung::GrößenNameZiel, w); }
// The target kind is a plain short field, written without checking.
short cBerechnung::ZuordnungsZielartN(short i) const { return lies(ZN_, &cZuordnung::GrößenArtZiel, 0); }
void cBerechnung::setZuordnungsZielartN(short i, short w) { schreib(ZN_, &cZuordnung::GrößenArtZiel, w); }

#undef RN
#undef ZN_

} // namespace Quindel
