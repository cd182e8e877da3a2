#pragma once
// The coded form of one formula, shared by quantities and rates of change: the compiler fills
// the cells, ReihenfolgeFestlegen() derives the order in which the operators run, and the
// evaluator walks that order. Storage is fixed (100 elements), so evaluation never allocates.
#include "platform/Festtext.h"

#include <QString>
#include <QVariant>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Applikation {

// A cell of the coded form holds a number, a text, nothing (an invalid QVariant), or the null
// value that marks an element the compiler did not recognise.
QVariant Nullwert();
bool istNullwert(const QVariant& zelle);

// Reading cells as the evaluator reads them.
namespace Formelzelle {
// Two rules turn a cell into a whole number; each caller keeps the one its rule needs.
// Cut toward zero, as the evaluator reads classes, kinds and numbers of elements: 0 for a
// value outside 16 bits or not finite.
inline int ganzAbgeschnitten(double wert)
{
    if (!std::isfinite(wert) || wert > 32767.0 || wert < -32768.0)
        return 0;
    return static_cast<int>(wert);
}

// A whole number cut toward zero from a cell that holds a number; 0 for anything else
// (empty, null, text).
inline int ganzeZahl(const QVariant& zelle)
{
    bool ok = false;
    const double wert = zelle.toDouble(&ok);
    return ok ? ganzAbgeschnitten(wert) : 0;
}

// Rounded half to even, as every index is rounded (the operator order reads status and
// depth so): 0 for anything else and for a value that rounds outside 16 bits.
short ganzeZahlGerundet(const QVariant& zelle);

inline double zahl(const QVariant& zelle)
{
    bool ok = false;
    const double wert = zelle.toDouble(&ok);
    return ok ? wert : 0.0;
}

// Only the exact values 1 to 15 are operator codes.
inline int operatorCode(double wert)
{
    return wert >= 1.0 && wert <= 15.0 && wert == std::floor(wert) ? static_cast<int>(wert) : 0;
}

} // namespace Formelzelle

class Formelcode {
public:
    static constexpr int MaxElemente = 100;
    static constexpr int Spalten = 6;
    static constexpr int ReihenfolgeSpalten = 3;

    // Number of coded elements of the formula (at most 100).
    short AnzahlElemente = 0;
    // Number of operator elements; set by ReihenfolgeFestlegen().
    short AnzahlOperationen = 0;

    // Cell (element 1..100, column 1..6). An element number of 0 or less reads an empty cell;
    // any other index outside the table sets *ok to false and reads an empty cell.
    QVariant Codierung(int element, int spalte, bool* ok = nullptr) const;
    // Writes a cell; false (and nothing written) for an index outside the table.
    bool setCodierung(int element, int spalte, const QVariant& wert);
    // Room for this many elements, so that writing them one by one does not allocate more.
    void PlatzFür(int elemente);
    // What Formelzelle::zahl, Formelzelle::ganzeZahl and an empty-or-null test give for the
    // cell, without building it as a QVariant (the evaluator reads every cell at every step).
    double Zahl(int element, int spalte) const
    {
        if (const Element* e = element_(element, spalte); e && e->istZahl(spalte - 1))
            return e->zahl(spalte - 1);
        return Formelzelle::zahl(Codierung(element, spalte));
    }
    int GanzeZahl(int element, int spalte) const
    {
        if (const Element* e = element_(element, spalte); e && e->istZahl(spalte - 1)) {
            return Formelzelle::ganzAbgeschnitten(e->zahl(spalte - 1));
        }
        return Formelzelle::ganzeZahl(Codierung(element, spalte));
    }
    bool LeerOderNull(int element, int spalte) const
    {
        if (const Element* e = element_(element, spalte))
            return e->art(spalte - 1) == Leer || e->art(spalte - 1) == Null;
        const QVariant zelle = Codierung(element, spalte);
        return !zelle.isValid() || istNullwert(zelle);
    }

    // Step 1..100, column 1..3. A step of 0 or less reads 0; any other index outside the table
    // sets *ok to false and reads 0.
    short Reihenfolge(int schritt, int spalte, bool* ok = nullptr) const;
    bool setReihenfolge(int schritt, int spalte, short wert);

    // Number of the element that holds the formula's result, as decimal text.
    QString Endwert() const;
    // Takes a text that must be a whole number within 16 bits; false (value kept) otherwise.
    bool setEndwert(const QString& text);
    // The same number without text work, for the evaluator's inner loop.
    short EndwertNummer() const { return Endwert_; }
    void setEndwertNummer(short nummer)
    {
        Endwert_ = nummer;
        neuerStand();
    }

    // Changes with every write of a cell, of the order or of Endwert; numbers are never
    // reused, so whoever keeps a prepared copy of the coded form can tell that it is stale.
    std::uint64_t Stand() const { return Stand_; }
    // The last number given to any coded form: changes with every write anywhere.
    static std::uint64_t LetzterStand() { return letzterStand_; }

    // Computes Reihenfolge, AnzahlOperationen and Endwert from columns 2, 4 and 5.
    void ReihenfolgeFestlegen();

    // Whether nothing was ever coded here (no cell, no order, no counts).
    bool unbeschrieben() const
    {
        return Codierung_.empty() && Reihenfolge_.empty() && !Sonstige_ && AnzahlElemente == 0
            && AnzahlOperationen == 0 && Endwert_ == 0;
    }
    // Whether cells, order, counts and Endwert equal those of b.
    bool gleichCodiert(const Formelcode& b) const;
    // Takes over the whole coded form of quelle, as a write.
    void übernehmen(const Formelcode& quelle);
    // Counts as a write that left everything as it was (a formula coded again to the same form).
    void neuGeschrieben() { neuerStand(); }

private:
    void neuerStand() { Stand_ = ++letzterStand_; }

    static inline std::uint64_t letzterStand_ = 0;
    std::uint64_t Stand_ = 0;
    // As many rows as the highest element and step written: a model holds thousands of
    // formulas, most of a few elements. A cell is kept in a compact form by the kind of its
    // value (what the compiler writes: nothing, the null value, whole numbers, numbers, one
    // text per element); any other value goes to Sonstige_ under its cell index.
    enum : std::uint8_t { Leer, Null, Ganz, Kommazahl, Text, Sonstiges };
    // Whole numbers within 16 bits (what the compiler writes: classes, kinds, numbers of
    // elements and quantities) take 16 bits, others go to Sonstige_; the compiler writes one
    // other number per element (its value), which has the one double of the element, a
    // second one goes to Sonstige_. The kinds of the six cells take three bits each.
    struct Element {
        Plattform::Festtext Text;
        double Komma = 0.0;
        std::int16_t Ganz[Spalten] = {};
        std::uint32_t Arten = 0;
        int art(int c) const { return static_cast<int>((Arten >> (3 * c)) & 7u); }
        void setArt(int c, int art)
        {
            Arten = (Arten & ~(7u << (3 * c))) | (static_cast<std::uint32_t>(art) << (3 * c));
        }
        bool istZahl(int c) const { return art(c) == Formelcode::Ganz || art(c) == Kommazahl; }
        bool hat(int art) const
        {
            for (int c = 0; c < Spalten; ++c)
                if (this->art(c) == art)
                    return true;
            return false;
        }
        double zahl(int c) const { return art(c) == Kommazahl ? Komma : static_cast<double>(Ganz[c]); }
        bool operator==(const Element&) const = default;
    };
    static_assert(Sonstiges < 8, "a cell's kind takes three bits");
    // The element of a cell inside the stored rows; nullptr otherwise.
    const Element* element_(int element, int spalte) const
    {
        if (element < 1 || spalte < 1 || spalte > Spalten || static_cast<std::size_t>(element) > Codierung_.size())
            return nullptr;
        return &Codierung_[static_cast<std::size_t>(element - 1)];
    }
    std::vector<Element> Codierung_;
    // Absent until a cell needs it (rarely).
    std::unique_ptr<std::vector<std::pair<int, QVariant>>> Sonstige_;
    std::vector<std::array<short, ReihenfolgeSpalten>> Reihenfolge_;
    short Endwert_ = 0;
};

} // namespace Applikation
