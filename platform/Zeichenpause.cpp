#include "platform/Zeichenpause.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>

namespace Plattform {

namespace {

// Drops what the user does through the window system; events the program sends itself pass.
class Eingabesperre : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        // A key press first asks whether the focus may keep the key; unanswered, the toolkit takes
        // the key for a shortcut and sends the shortcut to its owner (the menu bar for Alt+D) as
        // the program's own event. Answered here, the key stays a key press, which is dropped.
        case QEvent::ShortcutOverride:
            e->accept();
            return true;
        // Only keys make these, whoever sends them.
        case QEvent::Shortcut:
        case QEvent::InputMethod:
            return true;
        default:
            break;
        }
        if (!e->spontaneous())
            return false;
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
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

// Input that the X server passed on before the wait ended can still be on its way to the toolkit
// (in the connection, or with the toolkit's reader thread) and would act after the wait. A
// message the program sends itself through the server comes back behind everything the server
// sent before it: once it is back, all of that has been handled, and dropped.
class Nachzuegler : public QAbstractNativeEventFilter {
public:
    // Sends the message; false where there is no X server (then nothing is on its way).
    bool senden()
    {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->connection())
            return false;
        xcb_connection_t* c = x11->connection();
        const xcb_screen_t* bildschirm = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        if (!bildschirm)
            return false;
        // Sent to a window that nobody watches, a message goes to the client that made the
        // window: a small window of its own, never shown, marks it as this one.
        fenster = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, fenster, bildschirm->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_client_message_event_t nachricht{};
        nachricht.response_type = XCB_CLIENT_MESSAGE;
        nachricht.format = 32;
        nachricht.window = fenster;
        nachricht.type = XCB_ATOM_NONE;
        xcb_send_event(c, false, fenster, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&nachricht));
        xcb_destroy_window(c, fenster);
        xcb_flush(c);
        return true;
    }

    bool zurück = false;

protected:
    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override
    {
        if (art != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(nachricht);
        if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE
            || reinterpret_cast<const xcb_client_message_event_t*>(e)->window != fenster)
            return false;
        zurück = true;
        return true;
    }

private:
    xcb_window_t fenster = 0;
};

// How long the message may take to come back; a server that does not answer ends the wait anyway.
constexpr qint64 RückwegMs = 2000;

} // namespace

void Zeichenpause(int ms, const std::function<bool()>& bis, const std::function<void()>& danach)
{
    if (ms <= 0 || !QCoreApplication::instance()) {
        if (danach)
            danach();
        return;
    }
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
    if (danach)
        danach();
    Nachzuegler nachzügler;
    QCoreApplication::instance()->installNativeEventFilter(&nachzügler);
    if (nachzügler.senden()) {
        QElapsedTimer rückweg;
        rückweg.start();
        // The message is handled in the same round as everything before it.
        for (;;) {
            QCoreApplication::processEvents(nurFenster);
            if (nachzügler.zurück || rückweg.elapsed() > RückwegMs)
                break;
            QThread::msleep(1);
        }
    }
    QCoreApplication::instance()->removeNativeEventFilter(&nachzügler);
    QCoreApplication::instance()->removeEventFilter(&sperre);
}

} // namespace Plattform
