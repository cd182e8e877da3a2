/*
 * Implements the shared test helpers. They map the scheme's colour texts to the distinct test
 * colours, send left-button mouse events straight to a widget, keep one shown host window, and
 * grab widgets in a fixed pixel format.
 */
#include "ElementTestHilfen.h"

#include "elements/Elementdienste.h"
#include "stores/mDefinitionen.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace ElementTest {

void testFarbenSetzen()
{
    using namespace Applikation;
    // Resetting first means the captured default is the services' own and not a wrapper left by an
    // earlier call.
    mDefinitionen::zurücksetzen();
    Elementdienste::zurücksetzen();
    auto standard = Elementdienste::dienste.FarbeAusText;
    Elementdienste::dienste.FarbeAusText = [standard](const QString& t) -> long {
        // Packs a colour as red + 256·green + 65536·blue; Rahmen1 (0, 0, 128) gives 128·65536 =
        // 8388608. Keys are compared lower-cased.
        auto wert = [](const QColor& c) { return long(c.red()) + 256L * c.green() + 65536L * c.blue(); };
        const QString k = t.toLower();
        if (k == "cc-rahmen1") return wert(Rahmen1);
        if (k == "cc-rahmen2") return wert(Rahmen2);
        if (k == "cc-hintergrund") return wert(Hintergrund);
        if (k == "cc-schalter") return wert(Schalter);
        if (k == "cc-markiert") return wert(Markiert);
        if (k == "cc-anzeige1") return wert(Anzeige1);
        if (k == "cc-anzeige2") return wert(Anzeige2);
        if (k == "weiß") return wert(Qt::white);
        return standard(t);
    };
}

namespace {
void senden(QWidget* w, QEvent::Type art, QPoint p, Qt::MouseButtons tasten)
{
    const QPointF lokal(p);
    // The changed button is Left for a press and a release, and none for a move. tasten is the
    // state after the event, which holds Left only after a press.
    QMouseEvent e(art, lokal, w->mapToGlobal(lokal), art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  tasten, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

void drücken(QWidget* w, QPoint p) { senden(w, QEvent::MouseButtonPress, p, Qt::LeftButton); }
void loslassen(QWidget* w, QPoint p) { senden(w, QEvent::MouseButtonRelease, p, Qt::NoButton); }
void bewegen(QWidget* w, QPoint p) { senden(w, QEvent::MouseMove, p, Qt::NoButton); }
void klicken(QWidget* w, QPoint p)
{
    drücken(w, p);
    loslassen(w, p);
}

void zeigen(QWidget& w)
{
    // Created on the first call and kept for the whole run; every widget passed in becomes its
    // child.
    static QWidget* wirt = [] {
        auto* h = new QWidget;
        h->resize(900, 900);
        h->show();
        return h;
    }();
    w.setParent(wirt);
    w.show();
}

// A fixed format, so pixel colours compare alike whatever format the grab produced.
QImage abbild(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace ElementTest
