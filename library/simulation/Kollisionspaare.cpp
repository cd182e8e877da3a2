#include "library/simulation/Kollisionspaare.h"

#include <algorithm>
#include <cmath>

namespace Quindel::Kollisionspaare {

namespace {

std::size_t z(int i) { return static_cast<std::size_t>(i); }

} // namespace

bool berühren(const Körper& a, const Körper& b)
{
    const double d = std::hypot(b.x - a.x, b.y - a.y);
    const double r = (a.ax + b.ax + b.ay + a.ay) / 4.0;
    return d <= r;
}

void Suche::vorbereiten(const std::vector<Körper>& körper)
{
    körper_ = körper;
    const int n = static_cast<int>(körper.size());
    // The sweep runs along the axis on which the objects spread wider.
    double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
    for (const Körper& k : körper) {
        if (std::isfinite(k.x)) {
            minX = std::min(minX, k.x);
            maxX = std::max(maxX, k.x);
        }
        if (std::isfinite(k.y)) {
            minY = std::min(minY, k.y);
            maxY = std::max(maxY, k.y);
        }
    }
    const bool längsX = !(maxY - minY > maxX - minX);

    reihe_.clear();
    besondere_.clear();
    rang_.assign(z(n), -1);
    von_.resize(z(n));
    bis_.resize(z(n));
    for (int i = 0; i < n; ++i) {
        const Körper& k = körper[z(i)];
        const double p = längsX ? k.x : k.y;
        // The reach: half the mean extent, never below 0, widened far beyond any rounding of the
        // touch test, so that no touching pair is missed; the touch test itself decides.
        const double reich = std::max((k.ax + k.ay) / 4.0, 0.0);
        const double rand = 1e-9 * ((std::abs(k.ax) + std::abs(k.ay)) / 4.0 + std::abs(p) + reich);
        const double von = p - reich - rand, bis = p + reich + rand;
        if (!std::isfinite(von) || !std::isfinite(bis)) {
            // Infinite or undefined values: no reach to sort by.
            besondere_.push_back(i);
            continue;
        }
        von_[z(i)] = von;
        bis_[z(i)] = bis;
        reihe_.push_back(i);
    }
    std::sort(reihe_.begin(), reihe_.end(), [this](int a, int b) {
        const double va = von_[z(a)], vb = von_[z(b)];
        return va < vb || (va == vb && a < b);
    });
    const int m = static_cast<int>(reihe_.size());
    blätter_ = 1;
    while (blätter_ < m)
        blätter_ *= 2;
    weiteste_.assign(z(2 * blätter_), -HUGE_VAL);
    for (int l = 0; l < m; ++l) {
        rang_[z(reihe_[z(l)])] = l;
        weiteste_[z(blätter_ + l)] = bis_[z(reihe_[z(l)])];
    }
    for (int k = blätter_ - 1; k >= 1; --k)
        weiteste_[z(k)] = std::max(weiteste_[z(2 * k)], weiteste_[z(2 * k + 1)]);
}

void Suche::früherePartner(int a, int knoten, int von, int bis, std::vector<int>& liste) const
{
    // The objects before a in the sweep whose reach ends at or behind the start of a's reach.
    const int rang = rang_[z(a)];
    if (von >= rang || weiteste_[z(knoten)] < von_[z(a)])
        return;
    if (bis - von == 1) {
        const int b = reihe_[z(von)];
        if (b > a && berühren(körper_[z(a)], körper_[z(b)]))
            liste.push_back(b);
        return;
    }
    const int mitte = von + (bis - von) / 2;
    früherePartner(a, 2 * knoten, von, mitte, liste);
    früherePartner(a, 2 * knoten + 1, mitte, bis, liste);
}

void Suche::partner(int a, std::vector<int>& liste) const
{
    liste.clear();
    const int n = static_cast<int>(körper_.size());
    if (a < 0 || a >= n)
        return;
    const Körper& A = körper_[z(a)];
    const int rang = rang_[z(a)];
    if (rang < 0) {
        for (int b = a + 1; b < n; ++b)
            if (berühren(A, körper_[z(b)]))
                liste.push_back(b);
        return;
    }
    // The later objects in the sweep whose reach starts before a's ends ...
    const double ende = bis_[z(a)];
    for (std::size_t l = z(rang) + 1; l < reihe_.size() && von_[z(reihe_[l])] <= ende; ++l) {
        const int b = reihe_[l];
        if (b > a && berühren(A, körper_[z(b)]))
            liste.push_back(b);
    }
    // ... the earlier ones that reach a, and those without a reach.
    früherePartner(a, 1, 0, blätter_, liste);
    for (auto s = std::upper_bound(besondere_.begin(), besondere_.end(), a); s != besondere_.end(); ++s)
        if (berühren(A, körper_[z(*s)]))
            liste.push_back(*s);
    if (!std::is_sorted(liste.begin(), liste.end()))
        std::sort(liste.begin(), liste.end());
}

} // namespace Quindel::Kollisionspaare
