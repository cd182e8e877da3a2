/*
 * Keeps the groups of coupled objects as union-find trees for one collision test. beginnen must
 * run first: it gives each object a node, hangs every later object with a positive number directly
 * under the first object with that number, and starts a new test number in lauf_. koppeln joins
 * two roots and stores the group's values by its number, lösen moves an object onto a fresh lone
 * node, and kopplung and werte read through the roots. Values count only when marked with the
 * current lauf_, so groups from earlier tests give no values.
 */
#include "library/simulation/Kopplungsbuch.h"

#include <algorithm>
#include <utility>

namespace Quindel {

namespace {

std::size_t z(int i) { return static_cast<std::size_t>(i); }

} // namespace

int Kopplungsbuch::neuerKnoten(short nummer)
{
    const int k = static_cast<int>(eltern_.size());
    eltern_.push_back(k);
    größe_.push_back(1);
    nummer_.push_back(nummer);
    return k;
}

bool Kopplungsbuch::beginnen(const std::vector<short>& kopplungen, short anzahl)
{
    for (const short k : kopplungen)
        if (k > anzahl)
            return false;
    // When the counter wraps to 0, both mark lists are cleared and counting restarts at 1. No old
    // mark can then equal the current test.
    if (++lauf_ == 0) {
        // After 2^32 tests the marks of old tests could look new.
        std::fill(nummerGesehen_.begin(), nummerGesehen_.end(), 0u);
        std::fill(nummerGemacht_.begin(), nummerGemacht_.end(), 0u);
        lauf_ = 1;
    }
    // One slot per number 0 to anzahl; for example, anzahl 5 gives 6 slots. The check above keeps
    // every k at most anzahl, so k indexes inside this range.
    const std::size_t grenze = static_cast<std::size_t>(std::max<short>(anzahl, 0)) + 1;
    if (wurzelDerNummer_.size() < grenze) {
        wurzelDerNummer_.resize(grenze);
        nummerGesehen_.resize(grenze, 0);
    }
    knoten_.resize(kopplungen.size());
    eltern_.clear();
    größe_.clear();
    nummer_.clear();
    for (std::size_t i = 0; i < kopplungen.size(); ++i) {
        const short k = kopplungen[i];
        // A later object with an already seen number hangs directly under that number's root, and
        // the root's size grows by one. The group's tree is then never deeper than one step.
        if (k > 0 && nummerGesehen_[z(k)] == lauf_) {
            const int w = wurzelDerNummer_[z(k)];
            knoten_[i] = static_cast<int>(eltern_.size());
            eltern_.push_back(w);
            größe_.push_back(1);
            nummer_.push_back(k);
            ++größe_[z(w)];
            continue;
        }
        // Couplings 0 or below always get a lone root. The first object with a positive number
        // becomes that number's root.
        knoten_[i] = neuerKnoten(k);
        if (k > 0) {
            nummerGesehen_[z(k)] = lauf_;
            wurzelDerNummer_[z(k)] = knoten_[i];
        }
    }
    return true;
}

// Walks up to the root, then points every node on the path straight at it. Later lookups take one
// step, which is the case kopplung answers without calling here.
int Kopplungsbuch::wurzel(int knoten)
{
    int w = knoten;
    while (eltern_[z(w)] != w)
        w = eltern_[z(w)];
    while (eltern_[z(knoten)] != w) {
        const int weiter = eltern_[z(knoten)];
        eltern_[z(knoten)] = w;
        knoten = weiter;
    }
    return w;
}

void Kopplungsbuch::koppeln(int i, int j, short n, const Werte& w)
{
    int a = wurzel(knoten_[z(i)]);
    int b = wurzel(knoten_[z(j)]);
    // Union by size: the smaller tree goes under the larger one. For example, roots of size 3 and
    // 5 give one root of size 8. When both are already one group, only the number and values
    // change.
    if (a != b) {
        if (größe_[z(a)] < größe_[z(b)])
            std::swap(a, b);
        eltern_[z(b)] = a;
        größe_[z(a)] += größe_[z(b)];
    }
    // The surviving root carries the new number. The value lists grow on demand to index n, and
    // the mark ties the values to this test.
    nummer_[z(a)] = n;
    if (werte_.size() <= z(n)) {
        werte_.resize(z(n) + 1);
        nummerGemacht_.resize(z(n) + 1, 0);
    }
    werte_[z(n)] = w;
    nummerGemacht_[z(n)] = lauf_;
}

void Kopplungsbuch::lösen(int i, short k)
{
    // The old node stays in its group's tree; the object goes on alone.
    knoten_[z(i)] = neuerKnoten(k);
}

// None for a coupling of 0 or below, for a number never given values, or for values left from an
// earlier test.
const Kopplungsbuch::Werte* Kopplungsbuch::werte(int i)
{
    const short n = kopplung(i);
    return n > 0 && z(n) < werte_.size() && nummerGemacht_[z(n)] == lauf_ ? &werte_[z(n)] : nullptr;
}

} // namespace Quindel
