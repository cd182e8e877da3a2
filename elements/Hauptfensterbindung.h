#pragma once
// The program's main window and the top-level windows that belong to it. A bound window is made
// transient for the main window each time it is shown, so the window manager keeps it above the
// main window: a click on the main window cannot bury a smaller window that lies over it. The
// main window registers itself; the folders that create windows below it need not know it.
class QWidget;

namespace Applikation::Hauptfensterbindung {

// The main window, or nullptr when it goes. A window that is destroyed counts as gone. A bound
// window shown before the main window (a message raised while the program starts) belongs to it
// once the main window is on the screen, and is raised above it.
void setzen(QWidget* fenster);
QWidget* fenster();

// From now on the top-level window is transient for the main window whenever it is shown while
// the main window is on the screen (otherwise it belongs to no window). The window system reads
// this only when a window is mapped, so it is set just before, on the window's show event.
// Minimised by the user while it belongs to the main window, the window is closed instead (as
// its close button closes it; a question box is so answered as its Escape answers it) and the
// main window stays on the screen: with its own minimise button, and at another program's
// request (a task bar, a pager) whichever window has the keyboard.
void binden(QWidget& fenster);

// Shows the window, or brings it back when it is open already: out of its minimised state, to the
// front, and with the keyboard.
void vorholen(QWidget& fenster);

} // namespace Applikation::Hauptfensterbindung
