#pragma once
// Moving the mouse pointer from the program. Some desktops do not let a program move the
// pointer (Wayland sessions, the off-screen platform of the tests); there the request does
// nothing and the program goes on as if the user had not touched the mouse.
#include <QPoint>

namespace Plattform {

// Puts the pointer on the point given in screen coordinates; true when the pointer was moved.
bool ZeigerSetzen(QPoint bildschirmPunkt);

// Whether this desktop lets the program move the pointer at all.
bool ZeigerSetzbar();

} // namespace Plattform
