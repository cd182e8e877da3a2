#include "platform/Zufall.h"

#include <random>

namespace Plattform {

namespace {

std::mt19937& quelle()
{
    static std::mt19937 q;
    return q;
}

} // namespace

float Rnd()
{
    // 24 random bits fill the mantissa of a float exactly, so 1 is never reached.
    return static_cast<float>(quelle()() >> 8) * (1.0f / 16777216.0f);
}

void ZufallSetzen(std::uint32_t saat)
{
    quelle().seed(saat);
}

} // namespace Plattform
