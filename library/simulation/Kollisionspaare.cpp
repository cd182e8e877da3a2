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
    anfänge_.resize(z(m));
    for (int l = 0; l < m; ++l) {
        rang_[z(reihe_[z(l)])] = l;
        anfänge_[z(l)] = von_[z(reihe_[z(l)])];
    }
    baumBauen();
}

void Suche::baumBauen()
{
    const int m = static_cast<int>(reihe_.size());
    blätter_ = 1;
    while (blätter_ < m)
        blätter_ *= 2;
    weiteste_.assign(z(2 * blätter_), -HUGE_VAL);
    for (int l = 0; l < m; ++l)
        weiteste_[z(blätter_ + l)] = bis_[z(reihe_[z(l)])];
    for (int k = blätter_ - 1; k >= 1; --k)
        weiteste_[z(k)] = std::max(weiteste_[z(2 * k)], weiteste_[z(2 * k + 1)]);
    herausgenommen_ = 0;
}

void Suche::sammeln(int a, int knoten, int von, int bis, int ende, std::vector<int>& liste) const
{
    // The objects in the tree at places below ende whose reach ends at or behind the start of a's
    // reach; those before a in the sweep start no later than a, those from ende on start behind
    // a's end.
    const double anfang = von_[z(a)];
    if (von >= ende || weiteste_[z(knoten)] < anfang)
        return;
    if (bis - von <= 16) {
        // A few leaves are looked at one by one.
        const int letzte = std::min(bis, ende);
        for (int l = von; l < letzte; ++l) {
            const int b = reihe_[z(l)];
            if (b > a && weiteste_[z(blätter_ + l)] >= anfang)
                liste.push_back(b);
        }
        return;
    }
    const int mitte = von + (bis - von) / 2;
    sammeln(a, 2 * knoten, von, mitte, ende, liste);
    sammeln(a, 2 * knoten + 1, mitte, bis, ende, liste);
}

void Suche::kandidaten(int a, std::vector<int>& liste)
{
    liste.clear();
    const int n = static_cast<int>(rang_.size());
    if (a < 0 || a >= n)
        return;
    if (a < herausgenommen_)
        baumBauen();
    for (; herausgenommen_ <= a; ++herausgenommen_) {
        const int rang = rang_[z(herausgenommen_)];
        if (rang < 0)
            continue;
        int k = blätter_ + rang;
        weiteste_[z(k)] = -HUGE_VAL;
        for (k /= 2; k >= 1; k /= 2)
            weiteste_[z(k)] = std::max(weiteste_[z(2 * k)], weiteste_[z(2 * k + 1)]);
    }
    if (rang_[z(a)] < 0) {
        for (int b = a + 1; b < n; ++b)
            liste.push_back(b);
        return;
    }
    // The objects whose reach overlaps a's, and those without a reach.
    const int ende = static_cast<int>(std::upper_bound(anfänge_.begin(), anfänge_.end(), bis_[z(a)]) - anfänge_.begin());
    sammeln(a, 1, 0, blätter_, ende, liste);
    liste.insert(liste.end(), std::upper_bound(besondere_.begin(), besondere_.end(), a), besondere_.end());
    if (!std::is_sorted(liste.begin(), liste.end()))
        std::sort(liste.begin(), liste.end());
}

} // namespace Quindel::Kollisionspaare
