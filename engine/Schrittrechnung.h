#pragma once
// The arithmetic instructions of a step program (Schrittprogramm.h), for both engines. Every
// instruction computes the general evaluator's expression for its case, through the same
// vector functions, in the same order. An instruction whose result is not finite (or, for ^
// and Wurzel, whose operands lie outside the domain) sets the flag of the running formula; the
// engine's end instruction then discards the fast result and evaluates the formula once more
// with the general evaluator, from the same operands, so the reports are exactly the general
// path's.
#include "engine/Schrittprogramm.h"
#include "engine/mBerechnung.h"

#include <cmath>

namespace Applikation::Schrittrechnung {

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

// Runs the instructions [anfang, ende) on the value store w (the zero vector at slot null).
// Arithmetic runs here; the engine m runs the rest, each in its own case of the one dispatch:
// m.laden(befehl, fehler), m.formelEnde(befehl, fehler), m.rateEnde(befehl, fehler),
// m.allgemein(befehl), m.anwendenSkalar(befehl), m.anwendenVektor(befehl). fehler is the flag
// of the running formula (an end may clear it): the run leaves it as it stands, so that an
// engine can also test it after a run of formulas without ends. A call that returns false
// stops the run, and then this returns false. The loop is expanded into each engine's caller.
template <class Motor>
[[gnu::always_inline]] inline bool ausführen(const Schrittbefehl* anfang, const Schrittbefehl* ende, double* const w,
                                             const int null, Motor& m, bool& fehler)
{
    using B = Schrittprogramm;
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
        case B::VNEG: schreiben(w, z, mBerechnung::VektorDifferenz(vektor(w, null), vektor(w, a)), fehler); break;
        case B::VDOT: schreiben(w, z, mBerechnung::Skalarprodukt(vektor(w, a), vektor(w, c)), fehler); break;
        case B::VMULS: schreiben(w, z, mBerechnung::VektorMalSkalar(vektor(w, a), w[c]), fehler); break;
        case B::VDIVS: schreiben(w, z, mBerechnung::VektorDurchSkalar(vektor(w, a), w[c]), fehler); break;
        case B::VKREUZ: schreiben(w, z, mBerechnung::Kreuzprodukt(vektor(w, a), vektor(w, c)), fehler); break;
        case B::VNULL: schreiben(w, z, Raumvektor{}, fehler); break;
        case B::VPOTSUM: schreiben(w, z, mBerechnung::PotenzSumme(vektor(w, a), w[c]), fehler); break;
        case B::VBETRAG: schreiben(w, z, mBerechnung::VektorBetrag(vektor(w, a)), fehler); break;
        case B::VWINKEL_XZ: schreiben(w, z, Raumvektor{std::cos(w[a]), 0.0, std::sin(w[a])}, fehler); break;
        case B::VWINKEL_XY: schreiben(w, z, Raumvektor{std::cos(w[a]), std::sin(w[a]), 0.0}, fehler); break;
        // Operand parts are read values, not results: they set no flag.
        case B::QBETRAG: w[z] = mBerechnung::VektorBetrag(vektor(w, a)); break;
        case B::QEINHEIT:
        case B::QSENKRECHT_Y:
        case B::QSENKRECHT_Z: {
            const double x = w[a], y = w[a + 1], zz = w[a + 2];
            const double betrag = mBerechnung::VektorBetrag({x, y, zz});
            if (betrag == 0.0) {
                w[z] = 1.0, w[z + 1] = 0.0, w[z + 2] = 0.0;
            } else if (b->Code == B::QEINHEIT) {
                w[z] = x / betrag, w[z + 1] = y / betrag, w[z + 2] = zz / betrag;
            } else if (b->Code == B::QSENKRECHT_Y) {
                w[z] = zz / betrag, w[z + 1] = y / betrag, w[z + 2] = -x / betrag;
            } else {
                w[z] = y / betrag, w[z + 1] = -x / betrag, w[z + 2] = zz / betrag;
            }
            break;
        }
        case B::LADEN: m.laden(*b, fehler); break;
        case B::FORMEL_ENDE:
            if (!m.formelEnde(*b, fehler))
                return false;
            break;
        case B::RATE_ENDE:
            if (!m.rateEnde(*b, fehler))
                return false;
            break;
        case B::ALLG_FORMEL:
        case B::ALLG_TABELLE:
        case B::ALLG_VERZWEIGUNG:
        case B::ALLG_RATE:
        case B::ANW_ALLG:
            if (!m.allgemein(*b))
                return false;
            break;
        case B::ANW_SKALAR:
            if (!m.anwendenSkalar(*b))
                return false;
            break;
        case B::ANW_VEKTOR: m.anwendenVektor(*b); break;
        default: break;
        }
    }
    return true;
}

// The same with the flag clear at the start.
template <class Motor>
[[gnu::always_inline]] inline bool ausführen(const Schrittbefehl* anfang, const Schrittbefehl* ende, double* const w,
                                             const int null, Motor& m)
{
    bool fehler = false;
    return ausführen(anfang, ende, w, null, m, fehler);
}

} // namespace Applikation::Schrittrechnung
