#pragma once
// Fixture for the vector and drawing registries: every test starts and ends with empty
// registries, stores and default settings.
#include "tests/LeereRaeume.h"

namespace Applikation {

using Szenenräume = LeereRäume;

} // namespace Applikation
