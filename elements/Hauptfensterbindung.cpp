#include "elements/Hauptfensterbindung.h"

#include "platform/Fensterverwalter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <vector>

namespace Applikation::Hauptfensterbindung {

namespace {

QPointer<QWidget> haupt;
// The last of the program's windows that had the keyboard: a key of the window manager's acts on
// it.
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

// Some window managers minimise a window together with the window it is transient for, and a
// desktop without a task bar then shows nothing of the program. So a bound window the user
// minimises is closed instead, as its close button closes it (the table window asks its closing
// question, a question box is answered as its Escape answers it: "Abbrechen"), and the main
// window comes back; where the window stays open, it comes back too. Minimising the main window
// still takes the bound windows with it, open as they are, and they come back with it.
void stattMinimiertGeschlossen(QWidget& w)
{
    if (haupt && (haupt->windowState() & Qt::WindowMinimized))
        haupt->setWindowState(haupt->windowState() & ~Qt::WindowMinimized);
    w.close();
    if (w.isVisible())
        vorholen(w);
}

class Bindung;
// Every bound window's binding: the main window's showing reaches them.
std::vector<Bindung*> bindungen;

void beobachten();

// Lives as a child of the bound window and goes with it. The show event comes after the native
// window was made and before it is mapped.
class Bindung : public QObject {
public:
    explicit Bindung(QWidget& fenster) : QObject(&fenster), w_(fenster)
    {
        fenster.installEventFilter(this);
        bindungen.push_back(this);
        beobachten();
    }

    ~Bindung() override { std::erase(bindungen, this); }

    // The main window is on the screen. A window shown before it belongs to no window or to the
    // toolkit's hidden leader window, and the main window would cover it: from now on it belongs
    // to the main window, and lies above it.
    void hauptfensterGezeigt()
    {
        QWindow* fenster = w_.windowHandle();
        if (&w_ == haupt || !w_.isVisible() || !fenster || !haupt || !haupt->windowHandle()
            || fenster->transientParent() == haupt->windowHandle())
            return;
        fenster->setTransientParent(haupt->windowHandle());
        Plattform::Fensterverwalter::besitzerNachtragen(*fenster, *haupt->windowHandle());
        w_.raise();
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt != &w_)
            return false;
        if (ereignis->type() == QEvent::Show) {
            anschließen(w_);
            if (&w_ == haupt)
                // Once the main window is mapped: the window manager must know it first.
                QMetaObject::invokeMethod(this, [] {
                    for (Bindung* b : std::vector<Bindung*>(bindungen))
                        b->hauptfensterGezeigt();
                }, Qt::QueuedConnection);
        } else if (ereignis->type() == QEvent::WindowStateChange
                   && !(static_cast<QWindowStateChangeEvent*>(ereignis)->oldState() & Qt::WindowMinimized)) {
            nachsehen();
        }
        return false;
    }

private:
    void nachsehen()
    {
        if (ausstehend_ || !vomBenutzerMinimiert())
            return;
        ausstehend_ = true;
        // Closing may ask a question, which waits for the answer: not inside the window system's
        // report.
        QMetaObject::invokeMethod(this, [this] {
            ausstehend_ = false;
            stattMinimiertGeschlossen(w_);
        }, Qt::QueuedConnection);
    }

    // Minimised while it belonged to the main window, and meant: the minimise was aimed at this
    // window (its own minimise button, another program's request that names it), not at the main
    // window or another of the program's windows, which the window manager minimises it with.
    // Where the window system does not tell (a key of the window manager's, other platforms), it
    // was aimed at the window that had the keyboard last.
    bool vomBenutzerMinimiert() const
    {
        const QWindow* fenster = w_.windowHandle();
        if (!w_.isVisible() || !(w_.windowState() & Qt::WindowMinimized) || !fenster || !haupt || haupt == &w_
            || fenster->transientParent() != haupt->windowHandle())
            return false;
        const QWindow* ziel = Plattform::Fensterverwalter::minimierziel(*fenster);
        return (ziel ? ziel : zuletztAktiv.data()) == fenster;
    }

    QWidget& w_;
    bool ausstehend_ = false;
};

// The window that has the keyboard, and what tells which window a minimise was aimed at.
void beobachten()
{
    static bool verbunden = false;
    if (verbunden || !qGuiApp)
        return;
    verbunden = true;
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, [](QWindow* w) {
        if (w)
            zuletztAktiv = w;
    });
    Plattform::Fensterverwalter::minimierenBeobachten();
}

} // namespace

void setzen(QWidget* fenster)
{
    haupt = fenster;
    if (fenster)
        binden(*fenster);
}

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
