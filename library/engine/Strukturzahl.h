#pragma once
// A whole number of a quantity that the compiled formulas are built on (its kind code): it
// reads and writes like a plain int field, and a write that changes it counts as a change of
// the model's structure, so that the next time step lays out and compiles again instead of
// checking every quantity.
#include "engine/Schrittprogramm.h"

namespace Quindel {

class Strukturzahl {
public:
    Strukturzahl(int wert = 0) : Wert_(wert) {}
    Strukturzahl(const Strukturzahl&) = default;

    operator int() const { return Wert_; }
    Strukturzahl& operator=(int wert)
    {
        if (wert != Wert_) {
            Wert_ = wert;
            Applikation::StrukturGeändert();
        }
        return *this;
    }
    Strukturzahl& operator=(const Strukturzahl& andere) { return *this = andere.Wert_; }

private:
    int Wert_;
};

} // namespace Quindel
