#pragma once
// Bitwise comparison of what two engines' steps leave in their elements, for the side-by-side
// tests of both engines: the values and stage copies of a quantity, the stage copies and kinds
// of a rate of change (both engines keep their rates as cÄnderung).
#include "engine/cAenderung.h"

#include <QString>
#include <cstring>

namespace Schrittvergleich {

inline bool gleich(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The first difference between quantity k of one engine (values wa) and of the other (wb):
// stored x, y, z, then copies 1 and 2 of x, y, z, then the error counts. Empty when none.
template <class Größe>
QString andererWert(int k, const Größe& ga, const Größe& gb, const double (&wa)[9], const double (&wb)[9])
{
    for (int i = 0; i < 9; ++i)
        if (!gleich(wa[i], wb[i]))
            return QStringLiteral("Größe %1 (%2), Wert %3: %4 statt %5")
                .arg(k).arg(ga.Name).arg(i).arg(wa[i], 0, 'g', 17).arg(wb[i], 0, 'g', 17);
    if (ga.FehlerZahl() != gb.FehlerZahl())
        return QStringLiteral("FehlerZahl der Größe %1").arg(k);
    return {};
}

// The first difference of stage copies 1 to 5, kinds and error counts of rate j; empty when none.
inline QString andereRate(int j, const Applikation::cÄnderung& a, const Applikation::cÄnderung& b)
{
    for (int n = 1; n <= 5; ++n)
        if (!gleich(a.KopieX(n), b.KopieX(n)) || !gleich(a.KopieY(n), b.KopieY(n)) || !gleich(a.KopieZ(n), b.KopieZ(n))
            || a.KopieV(n) != b.KopieV(n))
            return QStringLiteral("Rate %1, Stufe %2").arg(j).arg(n);
    if (a.FehlerZahl() != b.FehlerZahl())
        return QStringLiteral("FehlerZahl der Rate %1").arg(j);
    return {};
}

} // namespace Schrittvergleich
