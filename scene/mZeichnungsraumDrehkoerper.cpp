// The round shapes of a drawing line: discs, cylinders and cones inscribed in a box, springs and
// thick rings. Every angle grows by repeated addition of its step, as the shapes have always been
// built, while the loops run fixed counts.
#include "scene/mZeichnungsraumIntern.h"

#include "platform/Zahlen.h"

#include <array>
#include <cmath>

namespace Applikation::mZeichnungsraum::intern {

namespace {

constexpr int Segmente = 20; // the full turn of a disc, cylinder or cone

// The axis point of a disc, cylinder or cone: the third point, or (1, 0, 0) when the line has
// two; points after the third are not used.
const Raumvektor& achsenPunkt(Linie& l, std::size_t nummer)
{
    if (l.P.size() < nummer)
        l.P.push_back({1.0, 0.0, 0.0});
    return l.P[nummer - 1];
}

// The ring of a disc, cylinder or cone at level t along the frame's axis.
struct Rund {
    Box b;
    Rahmen r;

    Raumvektor punkt(double a, double t) const
    {
        switch (r) {
        case Rahmen::X: return {t, std::sin(a) * b.h.y + b.c.y, std::cos(a) * b.h.z + b.c.z};
        case Rahmen::Y: return {std::sin(a) * b.h.x + b.c.x, t, std::cos(a) * b.h.z + b.c.z};
        default: return {std::sin(a) * b.h.x + b.c.x, std::cos(a) * b.h.y + b.c.y, t};
        }
    }
    double mitte() const { return r == Rahmen::X ? b.c.x : (r == Rahmen::Y ? b.c.y : b.c.z); }
    double halb() const { return r == Rahmen::X ? b.h.x : (r == Rahmen::Y ? b.h.y : b.h.z); }

    // The angles a_0 … a_19 of the ring, a_(k+1) = a_k + s.
    static std::array<double, Segmente> winkel()
    {
        std::array<double, Segmente> a{};
        for (int k = 1; k < Segmente; ++k)
            a[k] = a[k - 1] + Pi / 10;
        return a;
    }
    bool ring(const Linie& l, double t) const
    {
        std::array<Raumvektor, Segmente> p;
        const auto a = winkel();
        for (int k = 0; k < Segmente; ++k)
            p[k] = punkt(a[k], t);
        return fläche(l, p);
    }
};

Rund rund(Linie& l)
{
    const Raumvektor& achse = achsenPunkt(l, 3);
    return {box(l.P[0], l.P[1]), rahmen(achsenText(achse))};
}

} // namespace

QString achsenText(const Raumvektor& achse)
{
    return Plattform::CStr(achse.x) + QLatin1Char(';') + Plattform::CStr(achse.y)
           + QLatin1Char(';') + Plattform::CStr(achse.z);
}

Rahmen rahmen(const QString& text)
{
    if (text == QLatin1String("1;0;0") || text == QLatin1String("-1;0;0"))
        return Rahmen::X;
    if (text == QLatin1String("0;1;0") || text == QLatin1String("0;-1;0"))
        return Rahmen::Y;
    return Rahmen::Z;
}

void Kreis(Linie& l)
{
    const Rund r = rund(l);
    r.ring(l, r.mitte());
}

void Zylinder(Linie& l)
{
    const Rund r = rund(l);
    const double e1 = r.mitte() - r.halb();
    const double e2 = r.mitte() + r.halb();
    if (!r.ring(l, e1) || !r.ring(l, e2))
        return;
    const double s = Pi / 10;
    for (double a : Rund::winkel()) {
        const std::array<Raumvektor, 4> f{r.punkt(a, e1), r.punkt(a, e2), r.punkt(a + s, e2),
                                          r.punkt(a + s, e1)};
        if (!fläche(l, f))
            return;
    }
}

void Kegel(Linie& l)
{
    const QString text = achsenText(achsenPunkt(l, 3));
    const Rund r = rund(l);
    const Box& b = r.b;
    // A negative direction puts the base at point 2's end and the apex at point 1's.
    const bool umgekehrt = text == QLatin1String("-1;0;0") || text == QLatin1String("0;-1;0")
                           || text == QLatin1String("0;0;-1");
    const double basis = umgekehrt ? r.mitte() + r.halb() : r.mitte() - r.halb();
    const double spitzenHöhe = umgekehrt ? r.mitte() - r.halb() : r.mitte() + r.halb();
    Raumvektor spitze = b.c;
    switch (r.r) {
    case Rahmen::X: spitze.x = spitzenHöhe; break;
    case Rahmen::Y: spitze.y = spitzenHöhe; break;
    default: spitze.z = spitzenHöhe; break;
    }
    if (!r.ring(l, basis))
        return;
    const double s = Pi / 10;
    for (double a : Rund::winkel()) {
        const std::array<Raumvektor, 3> f{r.punkt(a, basis), r.punkt(a + s, basis), spitze};
        if (!fläche(l, f))
            return;
    }
}

void Feder(const Linie& l)
{
    const Box b = box(l.P[0], l.P[1]);
    const double E = 6 * Pi;
    const double s = Pi / 10;
    auto X = [&](double u) { return b.h.x * u / E + b.c.x; };
    auto O = [&](double u) {
        return Raumvektor{X(u), std::sin(u) * b.h.y + b.c.y, std::cos(u) * b.h.z + b.c.z};
    };
    auto I = [&](double u) {
        return Raumvektor{X(u), std::sin(u) * b.h.y * 0.75 + b.c.y,
                          std::cos(u) * b.h.z * 0.75 + b.c.z};
    };
    // From −6π on, 121 steps: the last starts just below 6π.
    std::array<Raumvektor, 4> f;
    double t = -E;
    for (int k = 0; k <= 120; ++k) {
        f = {I(t), O(t), O(t + s), I(t + s)};
        if (!fläche(l, f))
            return;
        t += s;
    }
}

void Ring(Linie& l)
{
    const Raumvektor& achse = achsenPunkt(l, 5);
    const Rahmen r = rahmen(achsenText(achse));
    const std::array<Box, 2> boxen{box(l.P[0], l.P[1]), box(l.P[2], l.P[3])};
    // Rim point of box k at angle u, at the + end (vorn) or the − end.
    auto R = [&](int k, double u, bool vorn) {
        const Box& b = boxen[k];
        switch (r) {
        case Rahmen::X:
            return Raumvektor{vorn ? b.c.x + b.h.x : b.c.x - b.h.x, b.h.y * std::sin(u) + b.c.y,
                              b.h.z * std::cos(u) + b.c.z};
        case Rahmen::Y:
            return Raumvektor{b.h.x * std::sin(u) + b.c.x, vorn ? b.c.y + b.h.y : b.c.y - b.h.y,
                              b.h.z * std::cos(u) + b.c.z};
        default:
            return Raumvektor{b.h.x * std::cos(u) + b.c.x, b.h.y * std::sin(u) + b.c.y,
                              vorn ? b.c.z + b.h.z : b.c.z - b.h.z};
        }
    };
    const double s = Pi / 8;
    // 0, π/8, …, 2π: seventeen steps, the last covering the first again.
    double t = 0.0;
    for (int k = 0; k <= 16; ++k) {
        const double u = t + s;
        const std::array<std::array<Raumvektor, 4>, 4> seiten{{
            {R(0, t, false), R(0, t, true), R(0, u, true), R(0, u, false)},
            {R(1, t, false), R(1, t, true), R(1, u, true), R(1, u, false)},
            {R(0, t, true), R(1, t, true), R(1, u, true), R(0, u, true)},
            {R(0, t, false), R(1, t, false), R(1, u, false), R(0, u, false)},
        }};
        for (const auto& seite : seiten)
            if (!fläche(l, seite))
                return;
        t += s;
    }
}

} // namespace Applikation::mZeichnungsraum::intern
