#pragma once
// The compiled step program of one engine: every value a time step works on in one packed
// array of doubles, and every formula as a row of instructions whose operand kinds were settled
// when the program was built. It computes exactly what the general evaluator computes (same
// operations, same order); a formula that fails, and every element the compiler does not
// specialise, is handed to the general evaluator, which reports as it always does.
//
// Layout of the value store (offsets in doubles):
//   X    stored values of the quantities: intermediate quantities and branches, then state
//        quantities, then parameters, then any other kind, each group in list order; a vector
//        takes three slots, a scalar one;
//   W    the read view: states and parameters through their limits, formed once per pass;
//   C1   stage copy 1 of the quantities, C2 stage copy 2 (same offsets as X);
//   R1…R5 stage copies 1 to 5 of the rates of change, three slots per rate;
//   K    constants of the formulas (three slots each: the value, 0, 0) and the zero vector;
//   T    temporaries of the formula being evaluated.
#include <cstdint>
#include <cstring>
#include <vector>

namespace Applikation {

// Program-wide count of changes to what step programs are compiled from: element lists,
// Typ, ZwischengrößenVariante, Vektoriell, limits, a rate's state quantity. Every such
// write calls StrukturGeändert(); a program built at another count is out of date. (Coded
// forms carry their own count, Formelcode::LetzterStand().)
inline std::uint64_t Strukturstand = 0;
inline void StrukturGeändert() { ++Strukturstand; }

class cGröße;
class cÄnderung;

struct Schrittbefehl {
    std::uint16_t Code = 0;
    // 1 or 3: width of the result an end instruction stores.
    std::uint16_t Breite = 0;
    // Number of the quantity or rate the instruction belongs to.
    std::int32_t Nummer = 0;
    std::int32_t Ziel = 0;
    std::int32_t A = 0;
    std::int32_t B = 0;
};

struct Schrittprogramm {
    enum Code : std::uint16_t {
        // Scalar operators (x of A and B into x of Ziel).
        SADD, SSUB, SMUL, SDIV, SNEG, SPOW, SSQRT, SABS, SSIN, SCOS, STAN, SATN, SPOS,
        // Vector operators.
        VADD, VSUB, VNEG, VDOT, VMULS, VDIVS, VKREUZ, VNULL, VPOTSUM, VBETRAG,
        // Unit vectors of an angle in the x-z and in the x-y plane.
        VWINKEL_XZ, VWINKEL_XY,
        // Operand parts computed at the start of a formula: magnitude, unit vector, and the
        // unit vector turned a quarter in the ground plane with y or with z pointing up.
        QBETRAG, QEINHEIT, QSENKRECHT_Y, QSENKRECHT_Z,
        // Everything above is arithmetic (Schrittrechnung.h); what follows each engine runs.
        // A quantity's value read into temporaries (an engine whose values stay in its elements).
        LADEN,
        // End of a quantity formula: the result into copy 1 of quantity Nummer (at Ziel).
        FORMEL_ENDE,
        // End of a rate formula: the result into the stage's copy of rate Nummer.
        RATE_ENDE,
        // Elements evaluated by the general evaluator.
        ALLG_FORMEL, ALLG_TABELLE, ALLG_VERZWEIGUNG, ALLG_RATE,
        // Applying a rate to copy 1 of its state quantity.
        ANW_SKALAR, ANW_VEKTOR, ANW_ALLG, ANW_NICHTS,
    };

    std::vector<double> Werte;
    // Kinds of the rate copies: stage n (1..5), rate j at (n - 1) * AnzahlRaten + j - 1.
    std::vector<int> Arten;
    int AnzahlSlots = 0;
    int AnzahlRaten = 0;
    int X = 0, W = 0, C1 = 0, C2 = 0, R1 = 0, K = 0, T = 0;
    // Slot ranges (relative to a block) of the groups.
    int ZwischenEnde = 0, ZustandAnfang = 0, ZustandEnde = 0, ParameterEnde = 0;
    // Limits of the states and parameters, per slot from ZustandAnfang.
    std::vector<double> Minimum, Maximum;

    std::vector<Schrittbefehl> Durchgang;
    std::vector<Schrittbefehl> Raten;
    // Instructions of rate j: [RatenAnfang[j - 1], RatenAnfang[j]).
    std::vector<int> RatenAnfang;
    std::vector<Schrittbefehl> Anwenden;

    // What the compiler read of every element, to tell when the program is out of date.
    struct Abdruck {
        const void* Element = nullptr;
        const double* Zelle = nullptr;
        std::uint64_t Stand = 0;
        double Grenzen[6] = {};
        int Typ = 0, Variante = 0, Vektoriell = 0, Zustand = 0;
        short Elemente = 0, Operationen = 0;
        bool operator==(const Abdruck&) const = default;
    };
    // Kept only when the engine checks its programs (cBerechnung::AbdruckPrüfen).
    std::vector<Abdruck> Abdrücke;
    bool MitAbdrücken = false;
    // Number of quantities and rates the program was built for.
    std::size_t Elementzahl = 0;

    // The counts it was built at.
    std::uint64_t Struktur = 0;
    std::uint64_t Formeln = 0;

    // Set when the program was given up inside a step: its values are back in the elements.
    bool Aufgegeben = false;

    // Absolute index of the stage copy of rate j (1-based) in stage n (1..5).
    int rate(int n, int j) const { return R1 + (n - 1) * 3 * AnzahlRaten + 3 * (j - 1); }
    int& art(int n, int j) { return Arten[static_cast<std::size_t>((n - 1) * AnzahlRaten + j - 1)]; }

    // W = the limited X of states and parameters, with the same two comparisons as a read.
    void SichtBilden()
    {
        double* w = Werte.data();
        const double* lo = Minimum.data();
        const double* hi = Maximum.data();
        for (int k = ZustandAnfang; k < ParameterEnde; ++k) {
            double v = w[X + k];
            const double a = lo[k - ZustandAnfang];
            const double b = hi[k - ZustandAnfang];
            if (v < a)
                v = a;
            if (v > b)
                v = b;
            w[W + k] = v;
        }
    }

    void Kopieren(int von, int nach, int anfang, int ende)
    {
        double* w = Werte.data();
        if (ende > anfang)
            std::memcpy(w + nach + anfang, w + von + anfang, static_cast<std::size_t>(ende - anfang) * sizeof(double));
    }
};

} // namespace Applikation
