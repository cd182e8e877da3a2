// Formula evaluator: copies the coded elements of one formula into the working table, fetches
// the operand values, runs the operators in their fixed order and leaves the result in a stage
// copy of the quantity or rate. Nothing here allocates or looks up names: every operand is
// reached by its number, every text is built only when an error is recorded.
#include "engine/cBerechnung.h"

#include "engine/Operatoren.h"
#include "engine/mBerechnung.h"
#include "platform/Zahlen.h"

#include <algorithm>
#include <cmath>

namespace Applikation {

using namespace Formelzelle;

Raumvektor cBerechnung::OperandWert(double Nummer, short Suffix) const
{
    // A number that is not positive, including NaN, or suffix -1 is a literal. It is returned in x
    // with y and z set to 0.
    if (!(Nummer > 0.0) || Suffix == -1)
        return {Nummer, 0.0, 0.0};
    // Quantity numbers are whole; only another value needs the rounding.
    const double gerundet = Nummer == std::floor(Nummer) ? Nummer : Plattform::rundeGerade(Nummer);
    // Anything past the short range gives the zero vector.
    if (gerundet > 32767.0)
        return {};
    return GrößenWert(static_cast<int>(gerundet), Suffix);
}

Raumvektor cBerechnung::GrößenWert(int nummer, short Suffix) const
{
    // A number outside 1..count gives the zero vector.
    if (nummer < 1 || static_cast<std::size_t>(nummer) > Größen_.size())
        return {};
    const cGröße* g = Größen_[static_cast<std::size_t>(nummer - 1)].get();
    // Operandteil picks a component by index 0, 1 or 2, or the magnitude, as the suffix asks,
    // taking into account whether the quantity is a scalar.
    return Operandteil(
        Suffix, g->istSkalar(), [g](int k) { return k == 0 ? g->x() : (k == 1 ? g->y() : g->z()); },
        [g]() { return g->Betrag(); }, RegelnWerkbank);
}

bool cBerechnung::ArbeitstabelleFüllen(const Formelcode& code, const QString& Art, short Elementtyp,
                                       short Elementnummer)
{
    const int n = code.AnzahlElemente;
    // An element count outside 0..MaxElemente is rejected before any row is touched.
    if (n < 0 || n > Formelcode::MaxElemente)
        return false;
    // Rows 0 to n+1 are cleared, so the border rows a step may name always start empty.
    for (int k = 0; k <= n + 1; ++k)
        Arbeitstabelle_[k] = Arbeitszeile{};
    for (int k = 1; k <= n; ++k) {
        Arbeitszeile& zeile = Arbeitstabelle_[k];
        // Field 4 is the row's kind. Field 1 selects an operand given by number (2), a literal (1)
        // or an operator (0).
        zeile.Art = code.GanzeZahl(k, 4);
        if (code.LeerOderNull(k, 1))
            continue;
        switch (code.GanzeZahl(k, 1)) {
        case 2: {
            const double nummer = code.Zahl(k, 2);
            if (nummer > 0.0) {
                const Raumvektor v = OperandWert(nummer, static_cast<short>(code.GanzeZahl(k, 6)));
                zeile.x = v.x;
                zeile.y = v.y;
                zeile.z = v.z;
            } else {
                // A non-positive operand number is reported with the coded text from field 3, and
                // the row stays zero.
                FehlerMelden(Art, code.Codierung(k, 3).toString(), QStringLiteral("hat einen Fehler verursacht"),
                             Elementtyp, Elementnummer);
            }
            break;
        }
        case 1:
            zeile.x = code.Zahl(k, 2);
            break;
        case 0:
            zeile.Operator = operatorCode(code.Zahl(k, 2));
            break;
        default:
            break;
        }
    }
    return true;
}

void cBerechnung::ReihenfolgeAbarbeiten(const Formelcode& code, const QString& Art, const QString& Name,
                                        short Elementtyp, short Elementnummer)
{
    const int grenze = code.AnzahlElemente + 1;
    // The number of steps is capped at MaxElemente.
    const int schritte = code.AnzahlOperationen < Formelcode::MaxElemente ? code.AnzahlOperationen
                                                                         : Formelcode::MaxElemente;
    for (int s = 1; s <= schritte; ++s) {
        const int p = code.Reihenfolge(s, 1);
        const int l = code.Reihenfolge(s, 2);
        const int r = code.Reihenfolge(s, 3);
        // A step left over from a longer formula may name rows beyond this one; it is skipped.
        if (p < 0 || p > grenze || l < 0 || l > grenze || r < 0 || r > grenze)
            continue;
        OperationAusführen(p, l, r, Art, Name, Elementtyp, Elementnummer);
    }
}

void cBerechnung::OperationAusführen(int Position, int Links, int Rechts, const QString& Art, const QString& Name,
                                     short Elementtyp, short Elementnummer)
{
    const int code = Arbeitstabelle_[Position].Operator;
    // Operator code 0 marks a row with no operation, which is skipped.
    if (code == 0)
        return;
    OperatorAnwenden(code, Position, Links, Rechts, Art, Name, Elementtyp, Elementnummer);
}

void cBerechnung::OperatorAnwenden(int code, int Position, int Links, int Rechts, const QString& Art,
                                   const QString& Name, short Elementtyp, short Elementnummer)
{
    // Errors raised by an operator are recorded under the caller's Art and Name.
    Applikation::OperatorAnwenden(code, Arbeitstabelle_[Position], Arbeitstabelle_[Links], Arbeitstabelle_[Rechts],
                                  RegelnWerkbank, [&](const QString& text) {
                                      FehlerMelden(Art, Name, text, Elementtyp, Elementnummer);
                                  });
}

// i is the quantity number and n is the stage whose copy receives the result.
void cBerechnung::FormelBerechnen(short i, short n)
{
    cGröße* g = größeNr(i);
    if (!g)
        return;
    const QString art = QStringLiteral("Zwischengröße");
    // Errors while filling the table are recorded under "Größe", while errors from the operators
    // use "Zwischengröße".
    if (!ArbeitstabelleFüllen(*g, QStringLiteral("Größe"), 1, i))
        return;
    ReihenfolgeAbarbeiten(*g, art, g->Name, 1, i);

    const int h = g->EndwertNummer();
    // An end row outside the table leaves the stage copy unwritten.
    if (h < 0 || h > g->AnzahlElemente + 1)
        return;
    const Arbeitszeile& e = Arbeitstabelle_[h];
    // A scalar or vector mismatch is reported, but the result is still written below.
    if (!g->istSkalar() && e.Art != 1)
        FehlerMelden(art, g->Name,
                     QStringLiteral("wurde als Vektor definiert, die Formel `") + g->Formel
                         + QStringLiteral("´ ergibt aber ein Skalar"),
                     1, i);
    else if (g->istSkalar() && e.Art == 1)
        FehlerMelden(art, g->Name,
                     QStringLiteral("wurde als Skalar definiert, die Formel `") + g->Formel
                         + QStringLiteral("´ ergibt aber einen Vektor"),
                     1, i);
    g->setKopieX(n, e.x);
    // Only a vector result sets y and z; a scalar result leaves them as they were.
    if (e.Art == 1) {
        g->setKopieY(n, e.y);
        g->setKopieZ(n, e.z);
    }
}

void cBerechnung::ÄnderungsrateBerechnen(short j, short n)
{
    cÄnderung* r = änderungNr(j);
    if (!r)
        return;
    const QString art = QStringLiteral("Änderungsrate");
    const int h = r->EndwertNummer();
    // The end row is checked before filling, so a bad row never runs the formula.
    if (h < 0 || h > r->AnzahlElemente + 1) {
        FehlerMelden(art, r->Name, QStringLiteral("hat einen Fehler bei der Formelinterpretation verursacht"), 2, j);
        return;
    }
    if (!ArbeitstabelleFüllen(*r, art, 2, j)) {
        FehlerMelden(art, r->Name, QStringLiteral("hat einen Fehler bei der Formelinterpretation verursacht"), 2, j);
        return;
    }
    ReihenfolgeAbarbeiten(*r, art, r->Name, 2, j);
    const Arbeitszeile& e = Arbeitstabelle_[h];
    // All three components and the kind are stored, whatever kind the result has.
    r->setKopieX(n, e.x);
    r->setKopieY(n, e.y);
    r->setKopieZ(n, e.z);
    r->setKopieV(n, e.Art);
}

} // namespace Applikation
