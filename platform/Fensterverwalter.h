#pragma once
// What the program tells the window manager about its windows, and hears of them, beyond what the
// toolkit does. On X11 only; on other platforms nothing is told and nothing reported.
#include <functional>

class QWindow;

namespace Plattform::Fensterverwalter {

// Names `besitzer` as the window that the shown window `fenster` belongs to (transient for). The
// toolkit tells the window system only when it maps a window; the window manager takes the change
// of a window on the screen as it comes.
void besitzerNachtragen(const QWindow& fenster, const QWindow& besitzer);

// Requests of other programs (a task bar, a pager, a window list) to minimise one of this
// program's windows. Such a request goes to the window manager, not to the program, and the
// states the window manager then gives the windows do not tell which window was meant: one that
// minimises a window together with the window it belongs to minimises both alike. The request
// is sent to the screen's root window, where a connection of the program's own watches for it;
// it is reported as it passes, before or after the window manager has acted on it.
// From now on `gemeldet` is called, in the program's event loop, with the window of this program
// that a request to minimise names. A later call replaces the receiver.
void minimierwünscheBeobachten(std::function<void(QWindow&)> gemeldet);

} // namespace Plattform::Fensterverwalter
