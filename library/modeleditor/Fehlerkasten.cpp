#include "library/modeleditor/Fehlerkasten.h"

#include <QLabel>
#include <QVariant>

#include <algorithm>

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

} // namespace

void textSetzen(QWidget& kasten, QLabel& feld, const QString& text)
{
    const QRect box = entwurf(kasten);
    const QRect fläche = entwurf(feld);
    for (QWidget* kind : kasten.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        entwurf(*kind);
    feld.setText(text);
    int mehr = std::max(0, feld.heightForWidth(fläche.width()) - fläche.height());
    // The box stays inside its control, so that its button can always be reached; a text taller
    // than that is cut at the box's foot.
    if (const QWidget* eltern = kasten.parentWidget())
        mehr = std::min(mehr, std::max(0, eltern->height() - box.y() - box.height()));
    kasten.resize(box.width(), box.height() + mehr);
    for (QWidget* kind : kasten.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = entwurf(*kind);
        if (r.top() > fläche.bottom())
            kind->setGeometry(r.translated(0, mehr));
        else if (r.bottom() >= fläche.bottom())
            kind->setGeometry(r.adjusted(0, 0, 0, mehr));
        else
            kind->setGeometry(r);
    }
}

} // namespace Quindel::Fehlerkasten
