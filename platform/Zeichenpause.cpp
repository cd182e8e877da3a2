#include "platform/Zeichenpause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QThread>

#include <algorithm>

namespace Plattform {

namespace {

// Drops what the user does through the window system; events the program sends itself pass.
class Eingabesperre : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (!e->spontaneous())
            return false;
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void Zeichenpause(int ms, const std::function<bool()>& bis)
{
    if (ms <= 0 || !QCoreApplication::instance())
        return;
    QElapsedTimer uhr;
    uhr.start();
    Eingabesperre sperre;
    // Installed last, the filter sees each event before the program-wide keyboard state does.
    QCoreApplication::instance()->installEventFilter(&sperre);
    // Input is processed (and so dropped), timers and sockets are left for later.
    const QEventLoop::ProcessEventsFlags nurFenster = QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
    for (;;) {
        QCoreApplication::processEvents(nurFenster);
        if (bis && bis())
            break;
        const qint64 rest = ms - uhr.elapsed();
        if (rest <= 0)
            break;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(rest, 10)));
    }
    QCoreApplication::instance()->removeEventFilter(&sperre);
}

} // namespace Plattform
