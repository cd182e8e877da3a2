#pragma once
// A vector or a point in space. In the workbench y is the height axis.

namespace Applikation {

struct Raumvektor {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

} // namespace Applikation
