// The tick step of a diagram axis.
#include "diagram/Skalenteil.h"

#include "platform/Zahlen.h"

#include <cmath>

namespace Applikation {

double SkalenteilBerechnen(double maßstab)
{
    using Plattform::rundeGerade;
    if (!(maßstab > 0.0) || !std::isfinite(maßstab))
        return 0.0;
    const double a = 1.0 / maßstab; // data units per centimetre
    if (!std::isfinite(a))
        return 0.0;
    if (a >= 10.0) {
        // The largest power of ten that still leaves a whole multiple of at least 1; a below
        // the largest double keeps the power finite.
        double p = 1.0;
        while (rundeGerade(a / (p * 10.0)) != 0.0)
            p *= 10.0;
        return rundeGerade(a / p) * p;
    }
    if (a >= 5.0)
        return rundeGerade(a / 5.0) * 5.0;
    if (a >= 1.0)
        return rundeGerade(a);
    // Fine scales: multiples of 5 over ever larger powers of ten, at most 100 of them and no
    // further than 1e20; a scale so fine that none fits gives 0.
    double p = 1.0, r = 0.0;
    for (int i = 0; i < 100; ++i) {
        p *= 10.0;
        r = rundeGerade(p * a / 5.0) * 5.0;
        if (r >= 1.0 || p > 1e20)
            break;
    }
    return r >= 1.0 ? r / p : 0.0;
}

} // namespace Applikation
