#pragma once
// A wait in which windows are still drawn but the user cannot act: the window system's paint,
// expose and layout work is handled, while keys (menu keys included), mouse clicks and close
// requests that arrive meanwhile are dropped (not kept for later), and timers and sockets wait.
// Input that the window system passed on before the wait ended is dropped too, though it reaches
// the program only after. On X11 a window that was just shown is drawn only when its expose
// events are handled; a plain busy wait would leave it blank.
#include <functional>

namespace Plattform {

// Waits `ms` milliseconds, or less when `bis` (asked after each round of events) returns true.
// Does nothing for `ms` <= 0.
void Zeichenpause(int ms, const std::function<bool()>& bis = {});

} // namespace Plattform
