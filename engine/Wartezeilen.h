#pragma once
// A rate of change whose state quantity is missing (its state name is empty, or no quantity of
// its sub-model bears it) takes no part in the model. Its line is not lost with it: a misspelt
// state line would otherwise cost the user the rates of that state on the next save. The rate
// waits among the kept lines (engine/Behaltenezeilen.h) as the user wrote it, so that every
// write-back gives it back unchanged, and once a quantity of that name exists again the next
// reading takes it in as usual. An assignment that ends at a waiting rate waits with it.
// Waiting lines cause no write-back of their own: they stand in the store as they are.
// Both editions of the engine set their waiting elements aside through this one rule.
#include <cstddef>
#include <utility>
#include <vector>

namespace Applikation::Wartezeilen {

// Takes every element of `liste` (a list of owning pointers of element kind `art`: 2 rate,
// 3 assignment) for which wartet(number) is true out of the list, numbers 1-based as read.
// A kept line tied to a waiting element is the element's own line as the user wrote it: it
// stays, tied to no element now. A waiting element without one gets zeile(number) among the
// kept lines `behalten`. Kept lines tied to the other elements of the list follow their new
// numbers. Gives the number of elements taken out.
template <class Liste, class Behalten, class Wartet, class Zeile>
int zurückstellen(Liste& liste, short art, Behalten& behalten, Wartet wartet, Zeile zeile)
{
    const std::size_t anzahl = liste.size();
    // The new number of each element; 0 for one that waits.
    std::vector<int> neu(anzahl, 0);
    int nächste = 0;
    int wartende = 0;
    for (std::size_t k = 0; k < anzahl; ++k) {
        if (wartet(static_cast<short>(k + 1)))
            ++wartende;
        else
            neu[k] = ++nächste;
    }
    if (wartende == 0)
        return 0;
    std::vector<bool> hatZeile(anzahl, false);
    for (auto& roh : behalten) {
        if (roh.Elementart != art || roh.Elementnummer < 1 || static_cast<std::size_t>(roh.Elementnummer) > anzahl)
            continue;
        const auto k = static_cast<std::size_t>(roh.Elementnummer - 1);
        if (neu[k] != 0) {
            roh.Elementnummer = static_cast<decltype(roh.Elementnummer)>(neu[k]);
            continue;
        }
        roh.Elementart = 0;
        roh.Elementnummer = 0;
        roh.Abbild.clear();
        hatZeile[k] = true;
    }
    for (std::size_t k = 0; k < anzahl; ++k)
        if (neu[k] == 0 && !hatZeile[k])
            behalten.push_back(zeile(static_cast<short>(k + 1)));
    std::size_t bleibend = 0;
    for (std::size_t k = 0; k < anzahl; ++k)
        if (neu[k] != 0)
            liste[bleibend++] = std::move(liste[k]);
    liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(bleibend), liste.end());
    return wartende;
}

} // namespace Applikation::Wartezeilen
