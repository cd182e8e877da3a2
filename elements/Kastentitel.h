#pragma once
// Message boxes as wide as their titles need. The window manager writes the title into the frame
// beside the window's icon and buttons and cuts a title wider than the room left there, so a box
// with a short text would show its title cut to a few letters.
class QMessageBox;
class QWidget;

namespace Applikation::Kastentitel {

// The width a window needs for its title: the title in the bold window font, and room for the
// frame's icon and three buttons.
int breite(const QWidget& fenster);

// Widens the box to the width its title needs (at most the screen's width).
void einrichten(QMessageBox& kasten);

} // namespace Applikation::Kastentitel
