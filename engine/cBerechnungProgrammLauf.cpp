// Running the compiled step program: the arithmetic is shared (Schrittrechnung.h); here are
// the ends of formulas, the general elements and the application of rates. A formula whose
// flag is set is evaluated once more by the general evaluator, from the same operands.
#include "engine/cBerechnung.h"

#include "engine/Schrittrechnung.h"

#include <cmath>

namespace Applikation {

using B = Schrittprogramm;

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
    auto allgemein = [this, stufe, h, halt](const Schrittbefehl* b) {
        if (AllgemeinAuswerten(*b, stufe, h))
            return true;
        *halt = b;
        return false;
    };

    return Schrittrechnung::ausführen(anfang, ende, w, p.K, [&](const Schrittbefehl& befehl, bool& fehler) {
        const Schrittbefehl* b = &befehl;
        const int z = b->Ziel, a = b->A;
        switch (b->Code) {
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
        return true;
    });
}

} // namespace Applikation
