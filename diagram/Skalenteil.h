#pragma once
// The tick step of a diagram axis: about one centimetre's worth of data, rounded to 1, 2 or 5
// times a power of ten. The diagram element and the table window's graph share it.
namespace Applikation {

// The tick step in data units for a scale in centimetres per data unit. A scale of 0 or below,
// or one that is not finite, has no tick step: the result is then 0 and callers keep the step
// they have. Every input ends after a bounded number of steps.
double SkalenteilBerechnen(double maßstab);

} // namespace Applikation
