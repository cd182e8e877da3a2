#include "platform/Zeichenpause.h"

#include "platform/Fensterverwalter.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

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
// sent before it: once it is back, all of that has been handled, and dropped. Input the window
// manager takes (its close key) reaches the program only as the window manager's request, which
// it makes when it comes to the input: a question to the window manager, which it answers in the
// order it was asked, comes back behind that request.
class Nachzuegler : public QAbstractNativeEventFilter {
public:
    // Sends the message, and the question where the window manager answers it; false where there
    // is no X server (then nothing is on its way).
    bool senden()
    {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->connection())
            return false;
        c_ = x11->connection();
        const xcb_screen_t* bildschirm = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        if (!bildschirm)
            return false;
        // Sent to a window that nobody watches, a message goes to the client that made the
        // window: a small window of its own, never shown, marks it as this one. Its properties
        // carry the window manager's answer.
        fenster_ = xcb_generate_id(c_);
        const std::uint32_t maske = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, fenster_, bildschirm->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &maske);
        xcb_client_message_event_t nachricht{};
        nachricht.response_type = XCB_CLIENT_MESSAGE;
        nachricht.format = 32;
        nachricht.window = fenster_;
        nachricht.type = XCB_ATOM_NONE;
        xcb_send_event(c_, false, fenster_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&nachricht));
        // The question: the frame the window would get (EWMH), answered in a property of it.
        const xcb_atom_t frage = atom("_NET_REQUEST_FRAME_EXTENTS");
        if (fensterverwalterBeantwortet(bildschirm->root, frage)) {
            antwort_ = atom("_NET_FRAME_EXTENTS");
            nachricht.type = frage;
            xcb_send_event(c_, false, bildschirm->root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                           reinterpret_cast<const char*>(&nachricht));
        }
        xcb_flush(c_);
        return true;
    }

    ~Nachzuegler() override
    {
        if (fenster_) {
            xcb_destroy_window(c_, fenster_);
            xcb_flush(c_);
        }
    }

    // The message is back, and the answer where one was asked for.
    bool zurück() const { return nachrichtZurück_ && antwort_ == XCB_ATOM_NONE; }

protected:
    bool nativeEventFilter(const QByteArray& art, void* ereignis, qintptr*) override
    {
        if (art != "xcb_generic_event_t" || !fenster_)
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(ereignis);
        switch (e->response_type & 0x7f) {
        case XCB_CLIENT_MESSAGE:
            if (reinterpret_cast<const xcb_client_message_event_t*>(e)->window != fenster_)
                return false;
            nachrichtZurück_ = true;
            return true;
        case XCB_PROPERTY_NOTIFY: {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            if (p->window != fenster_)
                return false;
            if (p->atom == antwort_)
                antwort_ = XCB_ATOM_NONE;
            return true;
        }
        default:
            return false;
        }
    }

private:
    xcb_atom_t atom(const char* name) const { return Fensterverwalter::atom(c_, name); }

    // A window manager runs and names the question among those it answers (_NET_SUPPORTED).
    bool fensterverwalterBeantwortet(xcb_window_t wurzel, xcb_atom_t frage) const
    {
        xcb_get_property_reply_t* liste = xcb_get_property_reply(
            c_, xcb_get_property(c_, false, wurzel, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096), nullptr);
        bool gefunden = false;
        if (liste && liste->format == 32) {
            const auto* atome = static_cast<const xcb_atom_t*>(xcb_get_property_value(liste));
            gefunden = std::find(atome, atome + xcb_get_property_value_length(liste) / 4, frage)
                != atome + xcb_get_property_value_length(liste) / 4;
        }
        std::free(liste);
        return gefunden && frage != XCB_ATOM_NONE;
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t fenster_ = 0;
    bool nachrichtZurück_ = false;
    xcb_atom_t antwort_ = XCB_ATOM_NONE; // the property the answer comes in, until it has come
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
            if (nachzügler.zurück() || rückweg.elapsed() > RückwegMs)
                break;
            QThread::msleep(1);
        }
    }
    QCoreApplication::instance()->removeNativeEventFilter(&nachzügler);
    QCoreApplication::instance()->removeEventFilter(&sperre);
}

} // namespace Plattform
