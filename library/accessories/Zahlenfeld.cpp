#include "library/accessories/Zahlenfeld.h"

#include "elements/Zahlzeichen.h"

#include <QKeyEvent>

#include <algorithm>

namespace Quindel {

void Zahlenfeld::keyPressEvent(QKeyEvent* e)
{
    const QString getippt = e->text();
    const bool zeichen = !getippt.isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        && std::all_of(getippt.begin(), getippt.end(), [](QChar c) { return c.isPrint(); });
    if (!zeichen) {
        // Editing keys and shortcuts (arrows, Backspace, Ctrl+Z) work as in any line edit.
        QLineEdit::keyPressEvent(e);
        return;
    }
    for (const QChar c : getippt) {
        // The filter counts positions in a text framed by one blank at each end, as the
        // workbench's inputs hold it; a typed character replaces the selection.
        const QString gerahmt = QLatin1Char(' ') + text() + QLatin1Char(' ');
        const bool alles = hasSelectedText() && selectedText().size() == text().size();
        const QChar z = Applikation::Zahlzeichen::annehmen(c, gerahmt, cursorPosition() + 1, alles,
                                                           Applikation::Zahlzeichen::Minus::NurAmAnfang);
        if (!z.isNull())
            insert(QString(z));
    }
    e->accept();
}

} // namespace Quindel
