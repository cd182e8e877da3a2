#pragma once
// A wait in which windows are still drawn but the user cannot act: the window system's paint,
// expose and layout work is handled, while keys (menu keys included), mouse clicks and close
// requests that reach the program meanwhile are dropped (not kept for later), and timers and
// sockets wait. On X11 a window that was just shown is drawn only when its expose events are
// handled; a plain busy wait would leave it blank.
// On X11 the input that the server passed on before the wait ended is dropped too, though it
// reaches the program only after: a message sent to the program itself through the server comes
// back behind it, and the window manager's answer to a question comes back behind the requests it
// made of input it took itself (its close key) before (two seconds at most are waited for them; a
// server or window manager that does not answer ends the wait without them). On other platforms
// (Wayland) input still on its way when the wait ends acts after it.
#include <functional>

namespace Plattform {

// Waits `ms` milliseconds, or less when `bis` (asked after each round of events) returns true.
// `danach` runs once the wait is over while input is still dropped: what the caller changes on
// the screen there (a window hidden, a title set) is done before any input acts again. For
// `ms` <= 0 there is no wait and `danach` runs at once.
void Zeichenpause(int ms, const std::function<bool()>& bis = {}, const std::function<void()>& danach = {});

} // namespace Plattform
