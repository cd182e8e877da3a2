// Properties of rates of change, assignments and sub-models by number, a few questions about
// single quantities, and the main model's name, whose write reads the model anew.
// Every numbered property reads 0 or the empty text outside its list and writes nothing there.
#include "engine/cBerechnung.h"

#include "engine/Eigenschaftsfeld.h"
#include "engine/mBerechnung.h"
#include "platform/Zahlen.h"

namespace Applikation {

namespace {

using Eigenschaftsfeld::lies;
using Eigenschaftsfeld::schreib;

// A number given as any numeric value names element 1..anzahl, rounded as every index is
// rounded (halves to even); anything else names none.
int elementNummer(double wert, int anzahl)
{
    // The test is written negated so that NaN, which fails both comparisons, is rejected along
    // with values outside 1..anzahl. For example, with anzahl 5, the values 0.9 and 5.6 both name
    // no element, even though rounding would bring them into range. With anzahl 0 every value is
    // rejected.
    if (!(wert >= 1.0 && wert <= anzahl))
        return 0;
    // Rounding cannot leave the range, because both limits are whole numbers. With anzahl 5, a
    // value of 4.6 gives 5, and the largest accepted value, 5.0, stays 5.
    return Plattform::CInt(wert);
}

} // namespace

// ---- Main model ------------------------------------------------------------------------------------

QString cBerechnung::HauptModellName() const { return HauptModellName_; }

// The sequence is: save the individual values, change the name, read the model anew, then restore
// the values. The save comes first so that the values are taken from the model still loaded, not
// from the one read under the new name.
void cBerechnung::setHauptModellName(const QString& name)
{
    // Names are compared exactly. Setting the same name again skips the whole save, reread and
    // restore cycle.
    if (name == HauptModellName_)
        return;
    IndividualWerteSichern(true, true);
    HauptModellName_ = name;
    // The name must already be stored at this point, because the reread goes by HauptModellName_.
    ModellNeuEinlesen();
    IndividualWerteZurücklesen(true);
}

// ---- Assignments -----------------------------------------------------------------------------------

double cBerechnung::ZuordnungMitteXN(short N) const { return lies(zuordnungNr(N), &cZuordnung::MitteX, 0.0); }
// Each getter resolves N through zuordnungNr and lets lies fall back to the given default when no
// assignment is found. Double fields therefore read 0.0 outside the list.
double cBerechnung::ZuordnungMitteYN(short N) const { return lies(zuordnungNr(N), &cZuordnung::MitteY, 0.0); }
double cBerechnung::ZuordnungRelMitteXN(short N) const { return lies(zuordnungNr(N), &cZuordnung::RelMitteX, 0.0); }
double cBerechnung::ZuordnungRelMitteYN(short N) const { return lies(zuordnungNr(N), &cZuordnung::RelMitteY, 0.0); }
// The numbers of the start and target quantities are stored independently of the name fields
// below; reading one does not consult the other.
short cBerechnung::ZuordnungsStartgrößeN(short N) const { return lies(zuordnungNr(N), &cZuordnung::GrößenNummerStart, 0); }
short cBerechnung::ZuordnungsZielgrößeN(short N) const { return lies(zuordnungNr(N), &cZuordnung::GrößenNummerZiel, 0); }
// Names read as an empty QString when N is outside the list.
QString cBerechnung::ZuordnungsStartNameN(short N) const { return lies(zuordnungNr(N), &cZuordnung::GrößenNameStart, QString()); }
QString cBerechnung::ZuordnungsZielNameN(short N) const { return lies(zuordnungNr(N), &cZuordnung::GrößenNameZiel, QString()); }
short cBerechnung::ZuordnungsZielartN(short N) const { return lies(zuordnungNr(N), &cZuordnung::GrößenArtZiel, 0); }

// Each setter hands zuordnungNr(N) to schreib, so an out-of-range N stores nothing. Only the named
// field changes.
void cBerechnung::setZuordnungMitteXN(short N, double w) { schreib(zuordnungNr(N), &cZuordnung::MitteX, w); }
void cBerechnung::setZuordnungMitteYN(short N, double w) { schreib(zuordnungNr(N), &cZuordnung::MitteY, w); }
void cBerechnung::setZuordnungRelMitteXN(short N, double w) { schreib(zuordnungNr(N), &cZuordnung::RelMitteX, w); }
void cBerechnung::setZuordnungRelMitteYN(short N, double w) { schreib(zuordnungNr(N), &cZuordnung::RelMitteY, w); }
void cBerechnung::setZuordnungsStartgrößeN(short N, short w) { schreib(zuordnungNr(N), &cZuordnung::GrößenNummerStart, w); }
void cBerechnung::setZuordnungsZielgrößeN(short N, short w) { schreib(zuordnungNr(N), &cZuordnung::GrößenNummerZiel, w); }
void cBerechnung::setZuordnungsStartNameN(short N, const QString& w) { schreib(zuordnungNr(N), &cZuordnung::GrößenNameStart, w); }
void cBerechnung::setZuordnungsZielNameN(short N, const QString& w) { schreib(zuordnungNr(N), &cZuordnung::GrößenNameZiel, w); }
void cBerechnung::setZuordnungsZielartN(short N, short w) { schreib(zuordnungNr(N), &cZuordnung::GrößenArtZiel, w); }

// Reads the sub-model name held by assignment N, or empty text outside the list.
QString cBerechnung::ZuordnungModell(short N) const { return lies(zuordnungNr(N), &cZuordnung::TeilModellName, QString()); }

// ---- Rates of change -------------------------------------------------------------------------------

QString cBerechnung::ÄnderungsNameN(short N) const { return lies(änderungNr(N), &cÄnderung::Name, QString()); }
// The rate getters follow the same pattern as the assignment getters, with änderungNr resolving N.
QString cBerechnung::ÄnderungsFormelzeichenN(short N) const { return lies(änderungNr(N), &cÄnderung::Formelzeichen, QString()); }
// The rate text is returned as it was stored, which is after the reformatting done by
// setÄnderungsRateN.
QString cBerechnung::ÄnderungsRateN(short N) const { return lies(änderungNr(N), &cÄnderung::Rate, QString()); }
double cBerechnung::ÄnderungsSymbolXN(short N) const { return lies(änderungNr(N), &cÄnderung::SymbolX, 0.0); }
double cBerechnung::ÄnderungsSymbolYN(short N) const { return lies(änderungNr(N), &cÄnderung::SymbolY, 0.0); }
double cBerechnung::ÄnderungsSymbol2XN(short N) const { return lies(änderungNr(N), &cÄnderung::Symbol2X, 0.0); }
double cBerechnung::ÄnderungsSymbol2YN(short N) const { return lies(änderungNr(N), &cÄnderung::Symbol2Y, 0.0); }
short cBerechnung::ÄnderungsZielgrößeN(short N) const { return lies(änderungNr(N), &cÄnderung::Zustandsnummer, 0); }
QString cBerechnung::ÄnderungsZielNameN(short N) const { return lies(änderungNr(N), &cÄnderung::ZustandsName, QString()); }

void cBerechnung::setÄnderungsNameN(short N, const QString& w) { schreib(änderungNr(N), &cÄnderung::Name, w); }
void cBerechnung::setÄnderungsFormelzeichenN(short N, const QString& w) { schreib(änderungNr(N), &cÄnderung::Formelzeichen, w); }
// Only the rate text is passed through FormelTextAufbereiten. A rate read back may therefore
// differ in spacing from the text that was written, while the other texts are stored as given.
void cBerechnung::setÄnderungsRateN(short N, const QString& w) { schreib(änderungNr(N), &cÄnderung::Rate, mBerechnung::FormelTextAufbereiten(w)); }
void cBerechnung::setÄnderungsSymbolXN(short N, double w) { schreib(änderungNr(N), &cÄnderung::SymbolX, w); }
void cBerechnung::setÄnderungsSymbolYN(short N, double w) { schreib(änderungNr(N), &cÄnderung::SymbolY, w); }
void cBerechnung::setÄnderungsSymbol2XN(short N, double w) { schreib(änderungNr(N), &cÄnderung::Symbol2X, w); }
void cBerechnung::setÄnderungsSymbol2YN(short N, double w) { schreib(änderungNr(N), &cÄnderung::Symbol2Y, w); }
// Only the target number changes here; ZustandsName is left as it was, and the reverse holds for
// the setter below.
void cBerechnung::setÄnderungsZielgrößeN(short N, short w) { schreib(änderungNr(N), &cÄnderung::Zustandsnummer, w); }
void cBerechnung::setÄnderungsZielNameN(short N, const QString& w) { schreib(änderungNr(N), &cÄnderung::ZustandsName, w); }

// Reads the sub-model name of rate N, or empty text outside the list.
QString cBerechnung::ÄnderungModell(short N) const { return lies(änderungNr(N), &cÄnderung::TeilModellName, QString()); }

// Unlike the short-indexed properties, this takes a double. The number goes through elementNummer,
// so 2.5 names rate 2 and 0.4 names none.
short cBerechnung::ÄnderungFehlerZahl(double ÄnderungsNummer) const
{
    const cÄnderung* a = änderungNr(elementNummer(ÄnderungsNummer, AnzahlÄnderungen()));
    // A number that elementNummer rejects becomes 0, which lies outside the list, so the count
    // reads 0.
    return a ? a->FehlerZahl() : short(0);
}

// ---- Single quantities ------------------------------------------------------------------------------

short cBerechnung::GrößeFehlerZahl(double GrößenNummer) const
{
    // The quantity number is rounded and range-checked against AnzahlGrößen() in the same way as
    // the rate number above.
    const cGröße* g = größeNr(elementNummer(GrößenNummer, AnzahlGrößen()));
    return g ? g->FehlerZahl() : short(0);
}

// This takes a short directly and performs no rounding or range check of its own beyond the null
// result of größeNr.
short cBerechnung::GrößeAnzahlExterneLinks(short N) const
{
    const cGröße* g = größeNr(N);
    return g ? g->AnzahlExterneLinks() : short(0);
}

// TeilModellNameN returns exactly what GrößeModell returns for the same N.
QString cBerechnung::GrößeModell(short N) const { return lies(größeNr(N), &cGröße::TeilModellName, QString()); }
QString cBerechnung::TeilModellNameN(short N) const { return GrößeModell(N); }

// The quantity is found by name through GrößenNummer. A name that matches none gives 0.0 without
// consulting any table.
double cBerechnung::TabellenAbfrage(const QString& GrößenName, double EingangsWert) const
{
    const cGröße* g = größeNr(GrößenNummer(GrößenName));
    // The lookup of EingangsWert in the table is left entirely to cGröße::TabellenWert.
    return g ? g->TabellenWert(EingangsWert) : 0.0;
}

// ---- Sub-models -------------------------------------------------------------------------------------

QString cBerechnung::TeilModellName(short ModellNummer) const
{
    // Model numbers are 1-based. Both 0 and anything above AnzahlModelle() read as empty text.
    if (ModellNummer < 1 || ModellNummer > AnzahlModelle())
        return QString();
    // Model 1 is element 0, so ModellNummer 3 reads TeilModelle_[2].
    return TeilModelle_[static_cast<std::size_t>(ModellNummer - 1)];
}

// Both lookups delegate to AbfrageModellNummer, so they give the same number for the same name.
short cBerechnung::TeilModellNummer(const QString& ModellName) const { return AbfrageModellNummer(ModellName); }
short cBerechnung::BakModellDateiNummer(const QString& wModellName) const { return AbfrageModellNummer(wModellName); }

// The model counts as changed exactly when a change note has been recorded, that is, when
// Änderungsvermerk_ is not empty.
bool cBerechnung::ModellGeändert() const { return !Änderungsvermerk_.isEmpty(); }

} // namespace Applikation
