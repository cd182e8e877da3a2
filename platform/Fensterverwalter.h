#pragma once
// What the program tells the window manager about its windows, and hears of them, beyond what the
// toolkit does. On X11 only; on other platforms nothing is told and nothing reported.
#include <cstdint>
#include <functional>

class QWindow;
struct xcb_connection_t;

namespace Plattform::Fensterverwalter {

// Names `besitzer` as the window that the shown window `fenster` belongs to (transient for). The
// toolkit tells the window system only when it maps a window; the window manager takes the change
// of a window on the screen as it comes.
void besitzerNachtragen(const QWindow& fenster, const QWindow& besitzer);

// The X server's atom of the name, made where it has none yet; 0 (None) where the server gives no
// answer.
std::uint32_t atom(xcb_connection_t* c, const char* name);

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
