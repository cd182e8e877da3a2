// Finding the touching objects by their reaches gives exactly the pairs of the plain test of all
// pairs, in its order, also for crowded, far, negative, huge and undefined values.
#include "library/simulation/Kollisionspaare.h"

#include <cmath>
#include <limits>
#include <random>
#include <gtest/gtest.h>

namespace {

using namespace Quindel::Kollisionspaare;

std::vector<std::pair<int, int>> allePaare(const std::vector<Körper>& k)
{
    std::vector<std::pair<int, int>> p;
    for (int a = 0; a < static_cast<int>(k.size()); ++a)
        for (int b = a + 1; b < static_cast<int>(k.size()); ++b)
            if (berühren(k[static_cast<std::size_t>(a)], k[static_cast<std::size_t>(b)]))
                p.emplace_back(a, b);
    return p;
}

// The pairs as the collision test finds them: the candidates of every object in turn that pass
// the touch test; or, as a handler's change can make it ask again, the objects from the last back
// to the first.
std::vector<std::pair<int, int>> gefunden(const std::vector<Körper>& k, Suche& suche, bool rückwärts = false)
{
    suche.vorbereiten(k);
    const int n = static_cast<int>(k.size());
    std::vector<std::vector<int>> partner(k.size());
    for (int i = 0; i < n; ++i) {
        const int a = rückwärts ? n - 1 - i : i;
        suche.kandidaten(a, partner[static_cast<std::size_t>(a)]);
    }
    std::vector<std::pair<int, int>> p;
    for (int a = 0; a < n; ++a)
        for (const int b : partner[static_cast<std::size_t>(a)])
            if (berühren(k[static_cast<std::size_t>(a)], k[static_cast<std::size_t>(b)]))
                p.emplace_back(a, b);
    return p;
}

TEST(Kollisionspaare, SameAsEveryPairOnRandomScenes)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const double seltsam[] = {inf, -inf, nan, 1e308, -1e308, 0.0, -0.0, 1e-320};
    std::mt19937 zufall(4711);
    Suche suche;
    for (int szene = 0; szene < 200; ++szene) {
        const int n = 1 + static_cast<int>(zufall() % 300);
        // Wide or narrow scenes, in one line or spread, with extents that may be negative.
        const double breite = std::pow(10.0, static_cast<double>(zufall() % 7) - 1.0);
        const bool linie = zufall() % 3 == 0;
        std::uniform_real_distribution<double> ort(-breite, breite), maß(-2.0, 8.0);
        std::vector<Körper> k(static_cast<std::size_t>(n));
        for (Körper& e : k) {
            e = {ort(zufall), linie ? 3.0 : ort(zufall), ort(zufall), maß(zufall), maß(zufall), maß(zufall)};
            if (zufall() % 4 == 0) // objects on the same spot, or just at the touch distance
                e.x = std::round(e.x), e.y = std::round(e.y), e.ax = std::round(e.ax), e.ay = std::round(e.ay);
            if (zufall() % 40 == 0) {
                double* feld[] = {&e.x, &e.y, &e.ax, &e.ay};
                *feld[zufall() % 4] = seltsam[zufall() % std::size(seltsam)];
            }
        }
        ASSERT_EQ(gefunden(k, suche, szene % 5 == 4), allePaare(k)) << "Szene " << szene;
    }
}

TEST(Kollisionspaare, TouchingExactlyAtTheDistanceCounts)
{
    // Extents 4 and 2 each: the touch distance is 3.
    const std::vector<Körper> k{{0, 0, 0, 4, 2, 1}, {3, 0, 0, 4, 2, 1}, {6.000001, 0, 0, 4, 2, 1}, {3, 3, 9, 4, 2, 1}};
    Suche suche;
    EXPECT_EQ(gefunden(k, suche), (std::vector<std::pair<int, int>>{{0, 1}, {1, 3}}));
}

} // namespace
