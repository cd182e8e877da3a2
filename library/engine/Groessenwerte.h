#pragma once
// The current value and the stage copies of a quantity. The part a time step works on, the
// value and copies 1 and 2, is one record of doubles that lives either in the quantity itself
// or, while an engine steps it, in the engine's packed value store; copies 0 and 3 to 5 stay
// in the quantity. X, Y and z read and write like plain double fields.
#include "engine/Rechenstufen.h"

#include <utility>

namespace Quindel {

// One value as a cell. Assigning one cell to another copies the value; a cell cannot be copied
// as a cell (that would share the place), nor its address taken (it is not the value's).
class Wertzelle {
public:
    explicit Wertzelle(double* ort) : Ort_(ort) {}
    Wertzelle(const Wertzelle&) = delete;
    void operator&() const = delete;

    operator double() const { return *Ort_; }
    Wertzelle& operator=(double wert)
    {
        *Ort_ = wert;
        return *this;
    }
    Wertzelle& operator=(const Wertzelle& andere)
    {
        *Ort_ = *andere.Ort_;
        return *this;
    }
    Wertzelle& operator+=(double wert)
    {
        *Ort_ += wert;
        return *this;
    }
    Wertzelle& operator-=(double wert)
    {
        *Ort_ -= wert;
        return *this;
    }
    Wertzelle& operator*=(double wert)
    {
        *Ort_ *= wert;
        return *this;
    }
    Wertzelle& operator/=(double wert)
    {
        *Ort_ /= wert;
        return *this;
    }

private:
    friend class Größenwerte;
    double* Ort_;
};

class Größenwerte {
public:
    static constexpr int Stufen = Applikation::Rechenstufen::Anzahl;
    // Doubles per record: x, y, z of the current value, of stage copy 1 and of stage copy 2.
    static constexpr int Zellen = 9;
    // Offset of stage copy 1 or 2 in the record.
    static constexpr int Kopie(int stufe) { return 3 * stufe; }

    Größenwerte() = default;
    // A copy holds the values in itself, wherever the original's are.
    Größenwerte(const Größenwerte& andere) { werteÜbernehmen(andere); }
    Größenwerte& operator=(const Größenwerte& andere)
    {
        if (this != &andere)
            werteÜbernehmen(andere);
        return *this;
    }

    // Current value (SI); the third component is spelled z.
    Wertzelle X{Zellen_ + 0};
    Wertzelle Y{Zellen_ + 1};
    Wertzelle z{Zellen_ + 2};

    // The record: the current value, then copies 1 and 2.
    const double* Werte() const { return Werte_; }
    double* Werte() { return Werte_; }
    // x of stage copy n (0..5; outside, the nearest end), y and z after it.
    const double* Kopiezelle(int stufe) const
    {
        const int n = Applikation::Rechenstufen::begrenzt(stufe);
        return n == 1 || n == 2 ? Werte_ + Kopie(n) : Übrige_ + (n == 0 ? 0 : 3 * (n - 2));
    }
    double* Kopiezelle(int stufe) { return const_cast<double*>(std::as_const(*this).Kopiezelle(stufe)); }
    // Moves the values to ort (a record in an engine's store, which must outlive its use), or
    // with nullptr back into the quantity.
    void setZellen(double* ort)
    {
        double* neu = ort ? ort : Zellen_;
        if (neu == Werte_)
            return;
        for (int k = 0; k < Zellen; ++k)
            neu[k] = Werte_[k];
        Werte_ = neu;
        X.Ort_ = neu;
        Y.Ort_ = neu + 1;
        z.Ort_ = neu + 2;
    }

protected:
    ~Größenwerte() = default;

private:
    void werteÜbernehmen(const Größenwerte& andere)
    {
        for (int k = 0; k < Zellen; ++k)
            Werte_[k] = andere.Werte_[k];
        for (int k = 0; k < ÜbrigeZellen; ++k)
            Übrige_[k] = andere.Übrige_[k];
    }

    // Copies 0, 3, 4 and 5: no step uses them.
    static constexpr int ÜbrigeZellen = 3 * (Stufen - 2);

    double Zellen_[Zellen] = {};
    double* Werte_ = Zellen_;
    double Übrige_[ÜbrigeZellen] = {};
};

} // namespace Quindel
