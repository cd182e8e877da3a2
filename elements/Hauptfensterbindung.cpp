#include "elements/Hauptfensterbindung.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace Applikation::Hauptfensterbindung {

namespace {

QPointer<QWidget> haupt;
// The last of the program's windows that had the keyboard: the window manager gives it to a
// window whose minimise button is pressed.
QPointer<QWindow> zuletztAktiv;

void anschließen(QWidget& w)
{
    QWindow* fenster = w.windowHandle();
    if (!fenster || !w.isWindow())
        return;
    QWindow* eltern = haupt && haupt != &w && haupt->isVisible() ? haupt->windowHandle() : nullptr;
    if (fenster->transientParent() != eltern)
        fenster->setTransientParent(eltern);
}

void aktivesFensterVerfolgen()
{
    static bool verbunden = false;
    if (verbunden || !qGuiApp)
        return;
    verbunden = true;
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, [](QWindow* w) {
        if (w)
            zuletztAktiv = w;
    });
}

// Some window managers minimise a window together with the window it is transient for, and a
// desktop without a task bar then shows nothing of the program. So a bound window the user
// minimises is closed instead, as its close button closes it (the table window asks its closing
// question), and the main window comes back; where the window stays open, it comes back too.
// Minimising the main window still takes the bound windows with it.
void stattMinimiertGeschlossen(QWidget& w)
{
    if (haupt && (haupt->windowState() & Qt::WindowMinimized))
        haupt->setWindowState(haupt->windowState() & ~Qt::WindowMinimized);
    w.close();
    if (w.isVisible())
        vorholen(w);
}

// Lives as a child of the bound window and goes with it. The show event comes after the native
// window was made and before it is mapped.
class Bindung : public QObject {
public:
    explicit Bindung(QWidget& fenster) : QObject(&fenster)
    {
        fenster.installEventFilter(this);
        aktivesFensterVerfolgen();
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt != parent())
            return false;
        auto& w = *static_cast<QWidget*>(objekt);
        if (ereignis->type() == QEvent::Show)
            anschließen(w);
        else if (ereignis->type() == QEvent::WindowStateChange
                 && !(static_cast<QWindowStateChangeEvent*>(ereignis)->oldState() & Qt::WindowMinimized)
                 && vomBenutzerMinimiert(w))
            // Closing may ask a question, which waits for the answer: not inside the window
            // system's report.
            QMetaObject::invokeMethod(this, [&w] { stattMinimiertGeschlossen(w); }, Qt::QueuedConnection);
        return false;
    }

private:
    // Minimised while it belonged to the main window and had the keyboard last.
    static bool vomBenutzerMinimiert(const QWidget& w)
    {
        const QWindow* fenster = w.windowHandle();
        return (w.windowState() & Qt::WindowMinimized) && fenster && haupt && haupt != &w
            && fenster->transientParent() == haupt->windowHandle() && zuletztAktiv == fenster;
    }
};

} // namespace

void setzen(QWidget* fenster) { haupt = fenster; }

QWidget* fenster() { return haupt; }

void binden(QWidget& fenster)
{
    for (QObject* kind : fenster.children())
        if (dynamic_cast<Bindung*>(kind))
            return;
    new Bindung(fenster);
}

void vorholen(QWidget& fenster)
{
    if (fenster.windowState() & Qt::WindowMinimized)
        fenster.setWindowState(fenster.windowState() & ~Qt::WindowMinimized);
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
}

} // namespace Applikation::Hauptfensterbindung
