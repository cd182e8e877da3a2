#pragma once
// The program's one random source: uniform single-precision numbers in [0, 1). It starts from
// a fixed state; tests seed it to get a sequence they can repeat.
#include <cstdint>

namespace Plattform {

// The next number in [0, 1).
float Rnd();
// Restarts the sequence from the given seed.
void ZufallSetzen(std::uint32_t saat);

} // namespace Plattform
