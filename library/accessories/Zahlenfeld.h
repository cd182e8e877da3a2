#pragma once
// The number box of a property page: a line edit that takes what every other number field
// takes as it is typed (Applikation::Zahlzeichen), so a "." from the keyboard or the number
// pad becomes the decimal comma instead of a text the page cannot read as a number. The
// characters come from the key event's text, which carries the layout's meaning of the key.
#include <QLineEdit>

namespace Quindel {

class Zahlenfeld : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace Quindel
