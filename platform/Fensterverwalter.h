#pragma once
// What the program tells the window manager about its windows, and hears of them, beyond what the
// toolkit does. On X11 only; on other platforms nothing is told and nothing reported.
#include <cstdint>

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

// Which of the program's windows a minimise was aimed at. A window manager that minimises a window
// together with the window it belongs to, or with the windows that belong to it, gives them all
// the same state, whichever of them its minimise button or another program's request (a task
// bar's, a pager's, a window list's) was for. Such a request goes to the window manager through
// the screen's root window, not to the program; a connection of the program's own watches for it
// there, and for the window manager's minimised and normal states of the program's windows.
// Starts the watch, once for the application object's life; before the program's windows are
// shown, so that it sees what happens to them.
void minimierenBeobachten();

// The window of this program that the minimise of `fenster`, just reported by the toolkit, was
// aimed at:
// - the window named by the latest request to minimise one of the program's windows that came
//   before the window manager minimised `fenster` and after it last showed a window of the
//   program (requests from before count no more). A request reaches the X server before the
//   window manager acts on it, so it has been read before this answers, however late the watch
//   came to it otherwise;
// - without one, the window on whose frame (with the window manager's title bar) the pointer
//   lies, the top one where frames lie over each other: its minimise button was clicked.
// nullptr where neither tells: the pointer on no window of the program (a key of the window
// manager's, which acts on the window with the keyboard), no stack of windows named by the
// window manager, other platforms than X11.
QWindow* minimierziel(const QWindow& fenster);

} // namespace Plattform::Fensterverwalter
