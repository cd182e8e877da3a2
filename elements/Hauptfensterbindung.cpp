#include "elements/Hauptfensterbindung.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace Applikation::Hauptfensterbindung {

namespace {

QPointer<QWidget> haupt;

void anschließen(QWidget& w)
{
    QWindow* fenster = w.windowHandle();
    if (!fenster || !w.isWindow())
        return;
    QWindow* eltern = haupt && haupt != &w && haupt->isVisible() ? haupt->windowHandle() : nullptr;
    if (fenster->transientParent() != eltern)
        fenster->setTransientParent(eltern);
}

// Lives as a child of the bound window and goes with it. The show event comes after the native
// window was made and before it is mapped.
class Bindung : public QObject {
public:
    explicit Bindung(QWidget& fenster) : QObject(&fenster) { fenster.installEventFilter(this); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Show && objekt == parent())
            anschließen(*static_cast<QWidget*>(objekt));
        return false;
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
