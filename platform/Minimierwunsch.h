#pragma once
// Requests of other programs (a task bar, a pager, a window list) to minimise one of this
// program's windows. Such a request goes to the window manager, not to the program, and the
// states the window manager then gives the windows do not tell which window was meant: one that
// minimises a window together with the window it belongs to minimises both alike. On X11 the
// request is sent to the screen's root window, where a connection of the program's own watches
// for it; a request is reported as it passes, before or after the window manager has acted on
// it. On other platforms nothing is reported.
#include <functional>

class QWindow;

namespace Plattform::Minimierwunsch {

// From now on `gemeldet` is called, in the program's event loop, with the window of this
// program that a request to minimise names. A later call replaces the receiver.
void beobachten(std::function<void(QWindow&)> gemeldet);

} // namespace Plattform::Minimierwunsch
