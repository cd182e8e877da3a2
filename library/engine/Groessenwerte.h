#pragma once
// The current value and the stage copies of a quantity, as one record of doubles that lives
// either in the quantity itself or, while an engine steps it, in the engine's packed value
// store. X, Y and z read and write like plain double fields.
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
    static constexpr int Stufen = 6;
    // Doubles per record: x, y, z of the current value, then x, y, z of each stage copy.
    static constexpr int Zellen = 3 + 3 * Stufen;
    static constexpr int Kopie(int stufe) { return 3 + 3 * stufe; }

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

    const double* Werte() const { return Werte_; }
    double* Werte() { return Werte_; }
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
    }

    double Zellen_[Zellen] = {};
    double* Werte_ = Zellen_;
};

} // namespace Quindel
