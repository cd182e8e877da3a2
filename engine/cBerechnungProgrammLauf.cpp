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

// The dispatch loop of every step runs in here. Its speed depends on where it lies relative to
// the processor's fetch blocks: the same machine code ran a chain of formulas 1.2 times slower
// when unrelated code elsewhere in the library moved it by half a cache line. Starting it on a
// cache line keeps its timing independent of what is linked before it.
[[gnu::aligned(64)]] bool cBerechnung::BefehleAusführen(const Schrittbefehl* anfang, const Schrittbefehl* ende,
                                                        int stufe, double h, const Schrittbefehl** halt)
{
    struct Motor {
        cBerechnung& e;
        Schrittprogramm& p;
        double* const w;
        const int stufe;
        const double h;
        const Schrittbefehl** halt;

        bool allgemein(const Schrittbefehl& b)
        {
            if (e.AllgemeinAuswerten(b, stufe, h))
                return true;
            *halt = &b;
            return false;
        }
        // Values are home in the store: nothing to read in.
        void laden(const Schrittbefehl&, bool&) {}
        bool formelEnde(const Schrittbefehl& b, bool& fehler)
        {
            if (fehler) {
                fehler = false;
                return allgemein(b);
            }
            w[b.Ziel] = w[b.A];
            if (b.Breite == 3) {
                w[b.Ziel + 1] = w[b.A + 1];
                w[b.Ziel + 2] = w[b.A + 2];
            }
            return true;
        }
        bool rateEnde(const Schrittbefehl& b, bool& fehler)
        {
            if (fehler) {
                fehler = false;
                return allgemein(b);
            }
            const int ziel = p.rate(stufe, 1) + b.Ziel;
            w[ziel] = w[b.A];
            // A scalar row holds 0 in y and z.
            w[ziel + 1] = b.Breite == 3 ? w[b.A + 1] : 0.0;
            w[ziel + 2] = b.Breite == 3 ? w[b.A + 2] : 0.0;
            p.art(stufe, b.Nummer) = b.Breite == 3 ? 1 : 2;
            return true;
        }
        bool anwendenSkalar(const Schrittbefehl& b)
        {
            if (p.art(stufe, b.Nummer) != 2)
                return allgemein(b);
            const int r = p.rate(stufe, b.Nummer), z = b.Ziel;
            w[z] = w[r] * h + w[z];
            return true;
        }
        void anwendenVektor(const Schrittbefehl& b)
        {
            const int r = p.rate(stufe, b.Nummer), z = b.Ziel;
            if (p.art(stufe, b.Nummer) == 1) {
                w[z] = w[r] * h + w[z];
                w[z + 1] = w[r + 1] * h + w[z + 1];
                w[z + 2] = w[r + 2] * h + w[z + 2];
            } else {
                const double d = w[r] * h;
                w[z] = d + w[z];
                w[z + 1] = d + w[z + 1];
                w[z + 2] = d + w[z + 2];
            }
        }
    };
    Schrittprogramm& p = *Programm_;
    Motor m{*this, p, p.Werte.data(), stufe, h, halt};
    return Schrittrechnung::ausführen(anfang, ende, m.w, p.K, m);
}

} // namespace Applikation
