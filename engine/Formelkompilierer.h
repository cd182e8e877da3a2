#pragma once
// Compiling one formula of the coded form into instructions of a step program, for both
// engines. The formula is run once on kinds instead of values, exactly as the general evaluator
// would run it: each operator step becomes one instruction for the case its operand kinds
// select, with every slot fixed. Whatever the general evaluator would report (and whatever the
// compiler cannot settle beforehand) makes it give up: the engine then leaves the formula to
// its general evaluator, which reports as it always does.
#include "engine/Formelcode.h"
#include "engine/Operatoren.h"
#include "engine/Schrittprogramm.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Applikation {

// Room for the temporaries of one formula: three slots per row and per operand part.
inline constexpr int TemporäreSlots = 3 * 2 * (Formelcode::MaxElemente + 2);

// Where the instructions of a formula find their values: the slot of the zero vector, the
// first slot of the temporaries, and the slot that the next constant (three slots: value, 0,
// 0) will take; konstanten holds the constants compiled before.
struct Formelziel {
    int Null = 0;
    int Temporäre = 0;
    int Konstanten = 0;
};

// Compiles code into befehle (appended), its constants into konstanten; temporäre becomes the
// largest number of temporaries any formula needed. quelle is the slot of the result, art its
// kind as the general evaluator would leave it (1 vector, 2 scalar, other: no value). False
// (befehle as before) when the formula must stay general.
//
// basis(i, skalar, neu) gives the slot at which quantity i's value is read (x there, y and z
// after it for a vector) and sets skalar; -1 makes the formula general. neu() takes three
// temporaries for an engine that must load the value first.
template <class Basis>
bool FormelKompilieren(const Formelcode& code, const Operatorregeln& regeln, const Formelziel& ort, Basis&& basis,
                       std::vector<Schrittbefehl>& befehle, std::vector<double>& konstanten, int& temporäre,
                       int& quelle, int& art)
{
    using namespace Formelzelle;
    using B = Schrittprogramm;
    const int n = code.AnzahlElemente;
    if (n < 0 || n > Formelcode::MaxElemente)
        return false;
    const std::size_t anfang = befehle.size();
    const std::size_t konstantenAnfang = konstanten.size();
    auto abbruch = [&]() {
        befehle.resize(anfang);
        konstanten.resize(konstantenAnfang);
        return false;
    };
    // Per row: kind, operator code, where its value is (three slots; a scalar quantity's
    // slot is read as x only), and whether an operator has written it.
    int zeilenArt[Formelcode::MaxElemente + 2] = {};
    int zeilenCode[Formelcode::MaxElemente + 2] = {};
    int zeilenQuelle[Formelcode::MaxElemente + 2];
    bool geschrieben[Formelcode::MaxElemente + 2] = {};
    for (int k = 0; k <= n + 1; ++k)
        zeilenQuelle[k] = ort.Null;
    int frei = ort.Temporäre;
    auto neu = [&]() {
        const int t = frei;
        frei += 3;
        return t;
    };

    for (int k = 1; k <= n; ++k) {
        zeilenArt[k] = ganzeZahl(code.Codierung(k, 4));
        const QVariant& klasse = code.Codierung(k, 1);
        if (!klasse.isValid() || istNullwert(klasse))
            continue;
        switch (ganzeZahl(klasse)) {
        case 2: {
            const double nummer = zahl(code.Codierung(k, 2));
            const int suffix = static_cast<short>(ganzeZahl(code.Codierung(k, 6)));
            if (!(nummer > 0.0) || suffix == -1 || nummer != std::floor(nummer) || nummer > 32767.0)
                return abbruch();
            const int i = static_cast<int>(nummer);
            bool skalar = false;
            const int b = basis(i, skalar, neu);
            if (b < 0)
                return abbruch();
            const int a = zeilenArt[k];
            if (suffix == 0) {
                if (a != (skalar ? 2 : 1))
                    return abbruch();
                zeilenQuelle[k] = b;
            } else if (suffix >= 1 && suffix <= 3) {
                if (a != 2 || (skalar && suffix != 1))
                    return abbruch();
                zeilenQuelle[k] = b + suffix - 1;
            } else if (suffix == 4) {
                if (a != 2)
                    return abbruch();
                if (skalar) {
                    zeilenQuelle[k] = b;
                } else {
                    const int t = neu();
                    befehle.push_back({B::QBETRAG, 1, i, t, b, 0});
                    zeilenQuelle[k] = t;
                }
            } else if (suffix == 5 || suffix == 6) {
                if (a != 1 || skalar)
                    return abbruch();
                const int t = neu();
                const std::uint16_t teil = suffix == 5 ? B::QEINHEIT
                    : regeln.Höhe == Operatorregeln::HöheY ? B::QSENKRECHT_Y
                                                            : B::QSENKRECHT_Z;
                befehle.push_back({teil, 3, i, t, b, 0});
                zeilenQuelle[k] = t;
            } else {
                return abbruch();
            }
            break;
        }
        case 1:
            zeilenQuelle[k] = ort.Konstanten + static_cast<int>(konstanten.size() - konstantenAnfang);
            konstanten.push_back(zahl(code.Codierung(k, 2)));
            konstanten.push_back(0.0);
            konstanten.push_back(0.0);
            break;
        case 0:
            zeilenCode[k] = operatorCode(zahl(code.Codierung(k, 2)));
            break;
        default:
            break;
        }
    }

    // The plane of each angle conversion by the height axis; an operator row that nothing
    // wrote before holds zeros, so keeping what the row held writes zeros as well.
    const bool höheY = regeln.Höhe == Operatorregeln::HöheY;
    const std::uint16_t winkel13 = höheY ? B::VWINKEL_XZ : B::VWINKEL_XY;
    const std::uint16_t winkel14 = höheY ? B::VWINKEL_XY : B::VWINKEL_XZ;
    const int grenze = n + 1;
    const int schritte = code.AnzahlOperationen < Formelcode::MaxElemente ? code.AnzahlOperationen
                                                                         : Formelcode::MaxElemente;
    for (int s = 1; s <= schritte; ++s) {
        const int P = code.Reihenfolge(s, 1), L = code.Reihenfolge(s, 2), R = code.Reihenfolge(s, 3);
        if (P < 0 || P > grenze || L < 0 || L > grenze || R < 0 || R > grenze)
            continue;
        const int c = zeilenCode[P];
        if (c == 0)
            continue;
        // Each operator runs once; anything else is left to the general evaluator.
        if (geschrieben[P] || P == L || P == R)
            return abbruch();
        const int a = 10 * zeilenArt[L] + zeilenArt[R];
        const int l = zeilenQuelle[L], r = zeilenQuelle[R];
        int ergebnis = 0; // 1 vector, 2 scalar, 0 nothing computed
        std::uint16_t befehl = 0;
        int opA = l, opB = r;
        bool beide = true;
        switch (c) {
        case 1:
            if (a == 11) befehl = B::VADD, ergebnis = 1;
            else if (a == 22) befehl = B::SADD, ergebnis = 2;
            else return abbruch();
            break;
        case 2:
            if (a == 1 || a == 31 || a == 41) befehl = B::VNEG, ergebnis = 1, opA = r;
            else if (a == 2 || a == 32 || a == 42) befehl = B::SNEG, ergebnis = 2, opA = r;
            else if (a == 11) befehl = B::VSUB, ergebnis = 1;
            else if (a == 22) befehl = B::SSUB, ergebnis = 2;
            else return abbruch();
            break;
        case 3:
            if (a == 11) befehl = B::VDOT, ergebnis = 2;
            else if (a == 12) befehl = B::VMULS, ergebnis = 1;
            else if (a == 21) befehl = B::VMULS, ergebnis = 1, opA = r, opB = l;
            else if (a == 22) befehl = B::SMUL, ergebnis = 2;
            break;
        case 4:
            befehl = a == 11 ? B::VKREUZ : B::VNULL;
            ergebnis = 1;
            break;
        case 5:
            if (a == 12) befehl = B::VDIVS, ergebnis = 1;
            else if (a == 22) befehl = B::SDIV, ergebnis = 2;
            else return abbruch();
            break;
        case 6:
            if (a == 12) befehl = B::VPOTSUM, ergebnis = 2;
            else if (a == 22) befehl = B::SPOW, ergebnis = 2;
            else return abbruch();
            break;
        default: {
            // Functions take their right neighbour only.
            beide = false;
            opA = r;
            const int rArt = zeilenArt[R];
            if (c == 8 && rArt == 1) {
                befehl = B::VBETRAG, ergebnis = 2;
            } else if (rArt == 2) {
                const std::uint16_t funktionen[] = {B::SSQRT, B::SABS, B::SSIN, B::SCOS, B::STAN,
                                                    B::SATN,  winkel13, winkel14, B::SPOS};
                befehl = funktionen[c - 7];
                ergebnis = c == 13 || c == 14 ? 1 : 2;
            } else {
                return abbruch();
            }
            break;
        }
        }
        if (ergebnis != 0) {
            const int t = neu();
            befehle.push_back({befehl, static_cast<std::uint16_t>(ergebnis == 1 ? 3 : 1), 0, t, opA, opB});
            zeilenQuelle[P] = t;
            zeilenArt[P] = ergebnis;
            geschrieben[P] = true;
        }
        if (beide)
            zeilenArt[L] = 0;
        zeilenArt[R] = 0;
    }
    if (frei - ort.Temporäre > TemporäreSlots)
        return abbruch();
    temporäre = std::max(temporäre, frei - ort.Temporäre);
    const int h = code.EndwertNummer();
    if (h < 0 || h > n + 1)
        return abbruch();
    quelle = zeilenQuelle[h];
    art = zeilenArt[h];
    return true;
}

} // namespace Applikation
