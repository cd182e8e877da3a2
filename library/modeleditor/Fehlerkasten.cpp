#include "library/modeleditor/Fehlerkasten.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quindel::Fehlerkasten {

namespace {

// The geometry a widget had when the box first showed a text.
QRect entwurf(QWidget& w)
{
    const QVariant gemerkt = w.property("Fehlerkasten.Entwurf");
    if (gemerkt.isValid())
        return gemerkt.toRect();
    w.setProperty("Fehlerkasten.Entwurf", w.geometry());
    return w.geometry();
}

const char* const ansichtName = "Fehlerkasten.Ansicht";

// The scrolling view of a text the label cannot show whole, made the first time one comes. It
// draws nothing of its own: the text stands on the box's text frame as the label's does, and a
// word longer than a line is broken where the line ends.
QTextEdit* ansicht(QWidget& kasten, QLabel& feld, bool anlegen)
{
    auto* t = kasten.findChild<QTextEdit*>(QLatin1String(ansichtName), Qt::FindDirectChildrenOnly);
    if (t || !anlegen)
        return t;
    t = new QTextEdit(&kasten);
    t->setObjectName(QLatin1String(ansichtName));
    t->setReadOnly(true);
    t->setFrameShape(QFrame::NoFrame);
    t->setAutoFillBackground(false);
    t->viewport()->setAutoFillBackground(false);
    t->setLineWrapMode(QTextEdit::WidgetWidth);
    t->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    t->document()->setDocumentMargin(0);
    t->stackUnder(&feld);
    t->hide();
    return t;
}

// The height the view's text needs at a width.
int texthöhe(QTextEdit& t, int breite)
{
    t.document()->setTextWidth(breite);
    return static_cast<int>(std::ceil(t.document()->size().height()));
}

} // namespace

void textSetzen(QWidget& kasten, QLabel& feld, const QString& text)
{
    QTextEdit* t = ansicht(kasten, feld, false);
    const QRect box = entwurf(kasten);
    const QRect fläche = entwurf(feld);
    for (QWidget* kind : kasten.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (kind != t)
            entwurf(*kind);
    feld.setText(text);

    // The box stays inside its control, so that its button can always be reached.
    int raum = std::numeric_limits<int>::max();
    if (const QWidget* eltern = kasten.parentWidget())
        raum = std::max(0, eltern->height() - kasten.y() - box.height());
    int nötig = std::max(0, feld.heightForWidth(fläche.width()) - fläche.height());
    // The label shows a text whole when its lines fit into the room and none is wider than the
    // label (it breaks lines between words only); any other text goes to the view, which scrolls.
    const bool label = nötig <= raum && feld.minimumSizeHint().width() <= fläche.width();
    if (!label) {
        t = ansicht(kasten, feld, true);
        t->setFont(feld.font());
        QPalette farben = t->palette();
        farben.setColor(QPalette::Text, feld.palette().color(QPalette::WindowText));
        farben.setColor(QPalette::Base, Qt::transparent);
        t->setPalette(farben);
        t->setPlainText(text);
        nötig = std::max(0, texthöhe(*t, fläche.width()) - fläche.height());
    }
    const int mehr = std::min(nötig, raum);

    kasten.resize(box.width(), box.height() + mehr);
    for (QWidget* kind : kasten.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (kind == t)
            continue;
        const QRect r = entwurf(*kind);
        if (r.top() > fläche.bottom())
            kind->setGeometry(r.translated(0, mehr));
        else if (r.bottom() >= fläche.bottom())
            kind->setGeometry(r.adjusted(0, 0, 0, mehr));
        else
            kind->setGeometry(r);
    }
    feld.setVisible(label);
    if (label) {
        if (t)
            t->hide();
        return;
    }
    t->setGeometry(fläche.adjusted(0, 0, 0, mehr));
    t->verticalScrollBar()->setValue(0);
    t->show();
}

} // namespace Quindel::Fehlerkasten
