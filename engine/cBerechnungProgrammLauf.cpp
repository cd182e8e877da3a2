// Running the compiled step program. Every instruction computes the general evaluator's
// expression for its case, through the same vector functions, in the same order. An
// instruction whose result is not finite (or, for ^ and Wurzel, whose operands lie outside
// the domain) sets the flag of the running formula; its end then discards the fast result and
// evaluates the formula once more with the general evaluator, from the same operands, so the
// reports are exactly the general path's.
#include "engine/cBerechnung.h"

#include "engine/mBerechnung.h"

#include <cmath>

namespace Applikation {

using B = Schrittprogramm;

namespace {

inline Raumvektor vektor(const double* w, int k) { return {w[k], w[k + 1], w[k + 2]}; }

inline void schreiben(double* w, int k, const Raumvektor& v, bool& fehler)
{
    fehler |= !(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    w[k] = v.x;
    w[k + 1] = v.y;
    w[k + 2] = v.z;
}

inline void schreiben(double* w, int k, double v, bool& fehler)
{
    fehler |= !std::isfinite(v);
    w[k] = v;
}

} // namespace

bool cBerechnung::AllgemeinAuswerten(const Schrittbefehl& b, int stufe, double h)
{
    const std::uint64_t vorher = Meldungen_;
    const short nummer = static_cast<short>(b.Nummer);
    switch (b.Code) {
    case B::FORMEL_ENDE:
    case B::ALLG_FORMEL: FormelBerechnen(nummer, 1); break;
    case B::ALLG_TABELLE: TabellenwertBerechnen(nummer, 1); break;
    case B::ALLG_VERZWEIGUNG: VerzweigungBerechnen(nummer, 1); break;
    case B::RATE_ENDE:
    case B::ALLG_RATE: ÄnderungsrateBerechnen(nummer, static_cast<short>(stufe)); break;
    default: ÄnderungsrateAnwenden(nummer, h, static_cast<short>(stufe), 1); break;
    }
    // A report may have run a handler that changed values (the read view is formed again)
    // or the model (the program is given up).
    if (Meldungen_ == vorher)
        return true;
    Schrittprogramm& p = *Programm_;
    if (!p.Aufgegeben && ProgrammAktuell()) {
        p.SichtBilden();
        return true;
    }
    ProgrammAufgeben();
    return false;
}

bool cBerechnung::BefehleAusführen(const Schrittbefehl* anfang, const Schrittbefehl* ende, int stufe, double h,
                                   const Schrittbefehl** halt)
{
    Schrittprogramm& p = *Programm_;
    double* const w = p.Werte.data();
    bool fehler = false;
    auto allgemein = [this, stufe, h, halt](const Schrittbefehl* b) {
        if (AllgemeinAuswerten(*b, stufe, h))
            return true;
        *halt = b;
        return false;
    };

    for (const Schrittbefehl* b = anfang; b != ende; ++b) {
        const int z = b->Ziel, a = b->A, c = b->B;
        switch (b->Code) {
        case B::SADD: schreiben(w, z, w[a] + w[c], fehler); break;
        case B::SSUB: schreiben(w, z, w[a] - w[c], fehler); break;
        case B::SMUL: schreiben(w, z, w[a] * w[c], fehler); break;
        case B::SDIV: schreiben(w, z, w[c] == 0.0 ? 0.0 : w[a] / w[c], fehler); break;
        case B::SNEG: schreiben(w, z, -w[a], fehler); break;
        case B::SPOW: {
            const double l = w[a], r = w[c];
            // A negative base with a broken exponent has no real power.
            fehler |= l < 0.0 && r != std::floor(r);
            schreiben(w, z, mBerechnung::Potenz(l, r), fehler);
            break;
        }
        case B::SSQRT:
            fehler |= w[a] < 0.0;
            schreiben(w, z, std::sqrt(w[a]), fehler);
            break;
        case B::SABS: schreiben(w, z, std::fabs(w[a]), fehler); break;
        case B::SSIN: schreiben(w, z, std::sin(w[a]), fehler); break;
        case B::SCOS: schreiben(w, z, std::cos(w[a]), fehler); break;
        case B::STAN: schreiben(w, z, std::tan(w[a]), fehler); break;
        case B::SATN: schreiben(w, z, std::atan(w[a]), fehler); break;
        case B::SPOS: schreiben(w, z, w[a] >= 0.0 ? w[a] : 0.0, fehler); break;
        case B::VADD: schreiben(w, z, mBerechnung::VektorSumme(vektor(w, a), vektor(w, c)), fehler); break;
        case B::VSUB: schreiben(w, z, mBerechnung::VektorDifferenz(vektor(w, a), vektor(w, c)), fehler); break;
        case B::VNEG:
            schreiben(w, z, mBerechnung::VektorDifferenz(vektor(w, p.K), vektor(w, a)), fehler);
            break;
        case B::VDOT: schreiben(w, z, mBerechnung::Skalarprodukt(vektor(w, a), vektor(w, c)), fehler); break;
        case B::VMULS: schreiben(w, z, mBerechnung::VektorMalSkalar(vektor(w, a), w[c]), fehler); break;
        case B::VDIVS: schreiben(w, z, mBerechnung::VektorDurchSkalar(vektor(w, a), w[c]), fehler); break;
        case B::VKREUZ: schreiben(w, z, mBerechnung::Kreuzprodukt(vektor(w, a), vektor(w, c)), fehler); break;
        case B::VNULL: schreiben(w, z, Raumvektor{}, fehler); break;
        case B::VPOTSUM: schreiben(w, z, mBerechnung::PotenzSumme(vektor(w, a), w[c]), fehler); break;
        case B::VBETRAG: schreiben(w, z, mBerechnung::VektorBetrag(vektor(w, a)), fehler); break;
        case B::VWINKEL13: schreiben(w, z, Raumvektor{std::cos(w[a]), 0.0, std::sin(w[a])}, fehler); break;
        case B::VWINKEL14: schreiben(w, z, Raumvektor{std::cos(w[a]), std::sin(w[a]), 0.0}, fehler); break;
        // Operand parts are read values, not results: they set no flag.
        case B::QBETRAG: w[z] = mBerechnung::VektorBetrag(vektor(w, a)); break;
        case B::QEINHEIT:
        case B::QSENKRECHT: {
            const double x = w[a], y = w[a + 1], zz = w[a + 2];
            const double betrag = mBerechnung::VektorBetrag({x, y, zz});
            if (betrag == 0.0) {
                w[z] = 1.0, w[z + 1] = 0.0, w[z + 2] = 0.0;
            } else if (b->Code == B::QEINHEIT) {
                w[z] = x / betrag, w[z + 1] = y / betrag, w[z + 2] = zz / betrag;
            } else {
                w[z] = zz / betrag, w[z + 1] = y / betrag, w[z + 2] = -x / betrag;
            }
            break;
        }
        case B::FORMEL_ENDE:
            if (!fehler) {
                w[z] = w[a];
                if (b->Breite == 3) {
                    w[z + 1] = w[a + 1];
                    w[z + 2] = w[a + 2];
                }
            } else {
                fehler = false;
                if (!allgemein(b))
                    return false;
            }
            break;
        case B::RATE_ENDE:
            if (!fehler) {
                const int ziel = p.rate(stufe, 1) + z;
                w[ziel] = w[a];
                // A scalar row holds 0 in y and z.
                w[ziel + 1] = b->Breite == 3 ? w[a + 1] : 0.0;
                w[ziel + 2] = b->Breite == 3 ? w[a + 2] : 0.0;
                p.art(stufe, b->Nummer) = b->Breite == 3 ? 1 : 2;
            } else {
                fehler = false;
                if (!allgemein(b))
                    return false;
            }
            break;
        case B::ALLG_FORMEL:
        case B::ALLG_TABELLE:
        case B::ALLG_VERZWEIGUNG:
        case B::ALLG_RATE:
        case B::ANW_ALLG:
            if (!allgemein(b))
                return false;
            break;
        case B::ANW_SKALAR: {
            const int r = p.rate(stufe, b->Nummer);
            if (p.art(stufe, b->Nummer) == 2) {
                w[z] = w[r] * h + w[z];
            } else if (!allgemein(b)) {
                return false;
            }
            break;
        }
        case B::ANW_VEKTOR: {
            const int r = p.rate(stufe, b->Nummer);
            if (p.art(stufe, b->Nummer) == 1) {
                w[z] = w[r] * h + w[z];
                w[z + 1] = w[r + 1] * h + w[z + 1];
                w[z + 2] = w[r + 2] * h + w[z + 2];
            } else {
                const double d = w[r] * h;
                w[z] = d + w[z];
                w[z + 1] = d + w[z + 1];
                w[z + 2] = d + w[z + 2];
            }
            break;
        }
        default:
            break;
        }
    }
    return true;
}

} // namespace Applikation
