#pragma once
// A quantity's table of values as both editions keep it: inputs in rising order beside their
// outputs. Insertion, the piecewise linear lookup and the extremes; the editions differ only in
// the two rules of the lookup and in where the search for an extreme starts.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace Applikation::Wertetabelle {

// Where the lookup divides: the slope first, then its product with the distance from the
// interval's start, or the product of distance and rise first, then divided by the run.
enum class Rundung { SteigungZuerst, ProduktZuerst };

// The value at the last input when the table ends in rows of equal input (an interval of no
// width): the earlier or the later row's output.
enum class GleicheEingänge { FrühereZeile, SpätereZeile };

// Inserts the row after any row of equal input; false, with nothing changed, when the table
// already holds `höchstens` rows.
inline bool Einfügen(std::vector<double>& ein, std::vector<double>& aus, double eingang, double wert,
                     std::size_t höchstens)
{
    if (ein.size() >= höchstens)
        return false;
    const auto stelle = std::upper_bound(ein.begin(), ein.end(), eingang);
    const auto index = stelle - ein.begin();
    ein.insert(stelle, eingang);
    aus.insert(aus.begin() + index, wert);
    return true;
}

// The output at `eingang`, linear between rows; of two intervals that hold it, the later one.
// 0 outside the table (and for a value that is not a number); a table of one row holds only
// its own input.
inline double Wert(const std::vector<double>& ein, const std::vector<double>& aus, double eingang, Rundung rundung,
                   GleicheEingänge gleiche)
{
    const std::size_t n = ein.size();
    if (n == 0)
        return 0.0;
    if (n == 1)
        return eingang == ein[0] ? aus[0] : 0.0;
    if (!(eingang >= ein.front() && eingang <= ein.back()))
        return 0.0;
    const auto stelle = std::upper_bound(ein.begin(), ein.end(), eingang);
    const std::size_t links = std::min(static_cast<std::size_t>(stelle - ein.begin()) - 1, n - 2);
    const double x0 = ein[links];
    const double x1 = ein[links + 1];
    const double y0 = aus[links];
    const double y1 = aus[links + 1];
    if (x1 == x0)
        return gleiche == GleicheEingänge::FrühereZeile ? y0 : y1;
    if (rundung == Rundung::SteigungZuerst)
        return y0 + (eingang - x0) * ((y1 - y0) / (x1 - x0));
    return y0 + (eingang - x0) * (y1 - y0) / (x1 - x0);
}

// What an empty table gives as its smallest value; the negative as its largest.
inline constexpr double Leergrenze = 1e21;

// Where the search for an extreme starts: at the bound itself, so that a table whose values all
// lie beyond it still gives the bound, or at the table's first row, so that it gives its own
// extreme. An empty table gives the bound either way.
enum class Extremstart { Grenze, ErsteZeile };

// The smallest and the largest of `werte`, searched from `start`.
inline double Kleinster(const std::vector<double>& werte, Extremstart start)
{
    double m = start == Extremstart::ErsteZeile && !werte.empty() ? werte.front() : Leergrenze;
    for (double w : werte)
        m = std::min(m, w);
    return m;
}

inline double Größter(const std::vector<double>& werte, Extremstart start)
{
    double m = start == Extremstart::ErsteZeile && !werte.empty() ? werte.front() : -Leergrenze;
    for (double w : werte)
        m = std::max(m, w);
    return m;
}

} // namespace Applikation::Wertetabelle
