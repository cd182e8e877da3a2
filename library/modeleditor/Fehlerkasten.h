#pragma once
// The error boxes of the library's controls ("Fehlerreport": title band, text, button) have the
// size of their design. A text longer than the design's text area, as a save's message with its
// reason, makes the box grow downward instead of being cut, as far as its control reaches.
class QLabel;
class QString;
class QWidget;

namespace Quindel::Fehlerkasten {

// Shows `text` in `feld`, a label of the box `kasten`. The box and every child that spans the
// label's foot grow by what the text needs beyond the label's design height; children below it
// move down by as much. The box grows no further than its parent's foot, so its button stays
// inside the control; the rest of a longer text is cut. Each call starts again from the design,
// so a shorter text shrinks the box back.
void textSetzen(QWidget& kasten, QLabel& feld, const QString& text);

} // namespace Quindel::Fehlerkasten
