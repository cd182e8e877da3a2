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
// A minimise aimed at the window while it belongs to the main window (its own minimise button,
// another program's request that names it: a task bar's, a pager's) closes it instead, as its
// close button closes it (a question box is so answered as its Escape answers it), and the main
// window stays on the screen. A minimise aimed at the main window takes the window with it, open
// as it is (a question still unanswered), and it comes back with the main window. Which window a
// minimise was aimed at is told by the window its button or the request was for, whatever the
// window manager then does with the others; where the window system does not tell (a key of the
// window manager's, other platforms), by the window that had the keyboard last.
void binden(QWidget& fenster);

// Shows the window, or brings it back when it is open already: out of its minimised state, to the
// front, and with the keyboard.
void vorholen(QWidget& fenster);

} // namespace Applikation::Hauptfensterbindung
