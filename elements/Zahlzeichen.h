#pragma once
// The characters a number field takes as they are typed: digits, a leading minus and one decimal
// sign. Every field that takes a number uses this filter: the input element and what is built
// of it (combined input, standard inputs, the model editor's and the library's number fields),
// the table window's cells and the number boxes of the components' property pages. A typed "."
// is the decimal sign as "," is: the number pad's decimal key gives "." on many keyboard
// layouts, and a point dropped silently would turn 2.5 into 25.
#include <QChar>
#include <QString>

namespace Applikation::Zahlzeichen {

// Where a "-" may be typed: at the start of the text with no "-" after the caret, and there
// either not over a whole selected text (the library's fields, the table's cells) or also over
// a whole selected text wherever the caret stands (the workbench's inputs).
enum class Minus { NurAmAnfang, AmAnfangOderÜberAllem };

// The character to insert for the typed one, or a null QChar when the field refuses it.
// `text` is the edited text, `marke` the number of its characters before the caret,
// `allesMarkiert` whether the whole text is selected. A decimal sign ("," or ".") is taken as
// "," while the text holds none of the two yet.
QChar annehmen(QChar getippt, const QString& text, int marke, bool allesMarkiert, Minus regel);

} // namespace Applikation::Zahlzeichen
