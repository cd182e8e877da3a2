#include "elements/Hauptfensterbindung.h"

#include "platform/Fensterverwalter.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <vector>

namespace Applikation::Hauptfensterbindung {

namespace {

QPointer<QWidget> haupt;
// The last of the program's windows that had the keyboard: the window manager gives it to a
// window whose minimise button is pressed.
QPointer<QWindow> zuletztAktiv;

// How long another program's request to minimise a window counts. The window manager acts on it
// at once, but the program may learn of the request only after the states it set.
constexpr qint64 WunschFristMs = 10000;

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
// still takes the bound windows with it.
void stattMinimiertGeschlossen(QWidget& w)
{
    if (haupt && (haupt->windowState() & Qt::WindowMinimized))
        haupt->setWindowState(haupt->windowState() & ~Qt::WindowMinimized);
    w.close();
    if (w.isVisible())
        vorholen(w);
}

class Bindung;
// Every bound window's binding: the main window's showing and a request from outside reach them.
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

    const QWidget& fenster() const { return w_; }

    // Another program (a task bar, a pager) asked the window manager to minimise the window.
    void gewünscht()
    {
        wunsch_.start();
        nachsehen();
    }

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
        wunsch_.invalidate();
        // Closing may ask a question, which waits for the answer: not inside the window system's
        // report.
        QMetaObject::invokeMethod(this, [this] {
            ausstehend_ = false;
            stattMinimiertGeschlossen(w_);
        }, Qt::QueuedConnection);
    }

    // Minimised while it belonged to the main window, and meant: it had the keyboard last (its own
    // minimise button), or another program asked for it a moment ago. The window manager may have
    // minimised it only because the main window was minimised.
    bool vomBenutzerMinimiert() const
    {
        const QWindow* fenster = w_.windowHandle();
        const bool gemeint = zuletztAktiv == fenster || (wunsch_.isValid() && !wunsch_.hasExpired(WunschFristMs));
        return w_.isVisible() && (w_.windowState() & Qt::WindowMinimized) && fenster && haupt && haupt != &w_
            && fenster->transientParent() == haupt->windowHandle() && gemeint;
    }

    QWidget& w_;
    QElapsedTimer wunsch_; // since another program's request to minimise; invalid without one
    bool ausstehend_ = false;
};

// The window that has the keyboard, and the requests of other programs to minimise a window.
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
    Plattform::Fensterverwalter::minimierwünscheBeobachten([](QWindow& fenster) {
        const auto b = std::find_if(bindungen.begin(), bindungen.end(),
                                    [&fenster](const Bindung* b) { return b->fenster().windowHandle() == &fenster; });
        if (b != bindungen.end())
            (*b)->gewünscht();
    });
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
