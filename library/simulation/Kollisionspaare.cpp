#include "library/simulation/Kollisionspaare.h"

#include <algorithm>
#include <cmath>

namespace Quindel::Kollisionspaare {

bool berühren(const Körper& a, const Körper& b)
{
    const double d = std::hypot(b.x - a.x, b.y - a.y);
    const double r = (a.ax + b.ax + b.ay + a.ay) / 4.0;
    return d <= r;
}

void finden(const std::vector<Körper>& körper, std::vector<std::pair<int, int>>& paare, Puffer& puffer)
{
    paare.clear();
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

    puffer.reihe.clear();
    puffer.besondere.clear();
    puffer.istBesonders.assign(static_cast<std::size_t>(n), 0);
    puffer.von.resize(static_cast<std::size_t>(n));
    puffer.bis.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const Körper& k = körper[static_cast<std::size_t>(i)];
        const double p = längsX ? k.x : k.y;
        // The reach: half the mean extent, never below 0, widened far beyond any rounding of the
        // touch test, so that no touching pair is missed; the touch test itself decides.
        const double reich = std::max((k.ax + k.ay) / 4.0, 0.0);
        const double rand = 1e-9 * ((std::abs(k.ax) + std::abs(k.ay)) / 4.0 + std::abs(p) + reich);
        const double von = p - reich - rand, bis = p + reich + rand;
        if (!std::isfinite(von) || !std::isfinite(bis)) {
            // Infinite or undefined values: no reach to sort by.
            puffer.besondere.push_back(i);
            puffer.istBesonders[static_cast<std::size_t>(i)] = 1;
            continue;
        }
        puffer.von[static_cast<std::size_t>(i)] = von;
        puffer.bis[static_cast<std::size_t>(i)] = bis;
        puffer.reihe.push_back(i);
    }
    const auto& von = puffer.von;
    const auto& bis = puffer.bis;
    std::sort(puffer.reihe.begin(), puffer.reihe.end(), [&](int a, int b) {
        const double va = von[static_cast<std::size_t>(a)], vb = von[static_cast<std::size_t>(b)];
        return va < vb || (va == vb && a < b);
    });

    const auto prüfen = [&](int i, int j) {
        const int a = std::min(i, j), b = std::max(i, j);
        if (berühren(körper[static_cast<std::size_t>(a)], körper[static_cast<std::size_t>(b)]))
            paare.emplace_back(a, b);
    };
    const std::size_t m = puffer.reihe.size();
    for (std::size_t k = 0; k < m; ++k) {
        const int i = puffer.reihe[k];
        const double ende = bis[static_cast<std::size_t>(i)];
        for (std::size_t l = k + 1; l < m && von[static_cast<std::size_t>(puffer.reihe[l])] <= ende; ++l)
            prüfen(i, puffer.reihe[l]);
    }
    for (const int s : puffer.besondere)
        for (int o = 0; o < n; ++o)
            if (o != s && !(puffer.istBesonders[static_cast<std::size_t>(o)] && o < s))
                prüfen(s, o);
    std::sort(paare.begin(), paare.end());
}

} // namespace Quindel::Kollisionspaare
