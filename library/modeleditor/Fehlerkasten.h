#pragma once
// The error boxes of the library's controls ("Fehlerreport": title band, text, button) have the
// size of their design. A text longer than the design's text area, as a save's message with its
// reason, makes the box grow downward instead of being cut, as far as its control reaches; what
// is longer still scrolls in the text area.
class QLabel;
class QString;
class QWidget;

namespace Quindel::Fehlerkasten {

// Shows `text` in `feld`, a label of the box `kasten`, which keeps the text in any case. The box
// and every child that spans the label's foot grow by what the text needs beyond the label's
// design height; children below it move down by as much. The box grows no further than its
// parent's foot, so its button stays inside the control. A text that the label cannot show
// whole there (too many lines, or a word wider than a line) is shown instead in a read-only
// view in the label's place, which breaks such a word at the line's end and scrolls with a
// vertical scroll bar, from its first line. Each call starts again from the design, so a
// shorter text shrinks the box back and shows the label again.
void textSetzen(QWidget& kasten, QLabel& feld, const QString& text);

} // namespace Quindel::Fehlerkasten
