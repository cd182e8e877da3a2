#include "platform/Fensterverwalter.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace Plattform::Fensterverwalter {

namespace {

// A reply of the server, freed with it.
template <class Antwort>
std::unique_ptr<Antwort, decltype(&std::free)> antwort(Antwort* a)
{
    return {a, &std::free};
}

// The program's window of that id; nullptr when it is none of the program's.
QWindow* programmfenster(xcb_window_t id)
{
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->handle() && w->winId() == id)
            return w;
    return nullptr;
}

// A connection of its own to the toolkit's X server, which watches the root window for the
// requests to minimise and the program's windows for the window manager's states. The toolkit's
// connection is left as it is: what the watch brings (every window of the screen that is made,
// mapped, moved or closed) would reach the toolkit too.
class Wache : public QObject {
public:
    explicit Wache(QObject* eltern) : QObject(eltern)
    {
        if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            return;
        int bildschirmNummer = 0;
        c_ = xcb_connect(nullptr, &bildschirmNummer);
        if (xcb_connection_has_error(c_))
            return;
        xcb_screen_iterator_t bildschirm = xcb_setup_roots_iterator(xcb_get_setup(c_));
        for (int i = 0; i < bildschirmNummer && bildschirm.rem > 1; ++i)
            xcb_screen_next(&bildschirm);
        wurzel_ = bildschirm.data->root;
        // ICCCM's request (an iconic WM_STATE asked for) and EWMH's (the hidden state added or
        // toggled).
        wmZustand_ = atom(c_, "WM_CHANGE_STATE");
        netZustand_ = atom(c_, "_NET_WM_STATE");
        versteckt_ = atom(c_, "_NET_WM_STATE_HIDDEN");
        fensterZustand_ = atom(c_, "WM_STATE");
        stapel_ = atom(c_, "_NET_CLIENT_LIST_STACKING");
        // Both requests are sent to the root window for the window manager, and reach every
        // client that watches the root window's children; so does the making of a window there.
        const std::uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, wurzel_, XCB_CW_EVENT_MASK, &maske);
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->handle())
                verfolgen(static_cast<xcb_window_t>(w->winId()));
        xcb_flush(c_);
        melder_ = new QSocketNotifier(xcb_get_file_descriptor(c_), QSocketNotifier::Read, this);
        QObject::connect(melder_, &QSocketNotifier::activated, this, [this] { lesen(); });
        lesen();
    }

    ~Wache() override
    {
        if (c_)
            xcb_disconnect(c_);
    }

    QWindow* ziel(const QWindow& fenster)
    {
        if (!c_ || xcb_connection_has_error(c_) || !fenster.handle())
            return nullptr;
        // A round trip: all the server sent this connection before now is read, the window
        // manager's minimised state of `fenster` (which the toolkit has seen) and every request
        // that came before it among it.
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        lesen();
        const auto ursache = ursache_.find(static_cast<xcb_window_t>(fenster.winId()));
        // A state the watch did not see (the window made while the program was busy): the latest
        // request.
        if (QWindow* gewünscht = programmfenster(ursache != ursache_.end() ? ursache->second : wunsch_))
            return gewünscht;
        return unterDemZeiger();
    }

private:
    void lesen()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            switch (e->response_type & 0x7f) {
            case XCB_CLIENT_MESSAGE:
                prüfen(*reinterpret_cast<const xcb_client_message_event_t*>(e));
                break;
            case XCB_CREATE_NOTIFY: {
                // A new window of the program's, or another's that has an id a window had.
                const xcb_window_t neu = reinterpret_cast<const xcb_create_notify_event_t*>(e)->window;
                ursache_.erase(neu);
                if (programmfenster(neu))
                    verfolgen(neu);
                break;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto& änderung = *reinterpret_cast<const xcb_property_notify_event_t*>(e);
                if (änderung.atom == fensterZustand_ && änderung.state == XCB_PROPERTY_NEW_VALUE)
                    zustandGeändert(änderung.window);
                break;
            }
            default:
                break;
            }
            std::free(e);
        }
        if (xcb_connection_has_error(c_))
            melder_->setEnabled(false);
    }

    // Watches the window manager's state of one of the program's windows.
    void verfolgen(xcb_window_t fenster)
    {
        const std::uint32_t maske = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c_, fenster, XCB_CW_EVENT_MASK, &maske);
        xcb_flush(c_);
    }

    // A message to the root window: a request to minimise one of the program's windows is kept.
    void prüfen(const xcb_client_message_event_t& nachricht)
    {
        constexpr std::uint32_t IconicState = 3, Hinzufügen = 1, Umschalten = 2;
        const std::uint32_t* d = nachricht.data.data32;
        const bool minimieren = nachricht.format == 32
            && ((nachricht.type == wmZustand_ && d[0] == IconicState)
                || (nachricht.type == netZustand_ && (d[0] == Hinzufügen || d[0] == Umschalten)
                    && (d[1] == versteckt_ || d[2] == versteckt_)));
        if (minimieren && programmfenster(nachricht.window))
            wunsch_ = nachricht.window;
    }

    // The window manager has set a window's WM_STATE anew: minimised, the latest request is what
    // it was minimised for; on the screen, the requests so far are done with.
    void zustandGeändert(xcb_window_t fenster)
    {
        constexpr std::uint32_t NormalState = 1, IconicState = 3;
        const auto zustand = antwort(xcb_get_property_reply(
            c_, xcb_get_property(c_, false, fenster, fensterZustand_, fensterZustand_, 0, 2), nullptr));
        if (!zustand || zustand->format != 32 || xcb_get_property_value_length(zustand.get()) < 4)
            return;
        const std::uint32_t wert = *static_cast<const std::uint32_t*>(xcb_get_property_value(zustand.get()));
        if (wert == IconicState)
            ursache_[fenster] = wunsch_;
        else if (wert == NormalState)
            wunsch_ = XCB_WINDOW_NONE;
    }

    // The program's window whose frame holds the pointer, the top one in the window manager's
    // stack. Where the window and its frame are, the toolkit knows: the window manager may move
    // and shrink a frame while it minimises the window, to show where it goes.
    QWindow* unterDemZeiger() const
    {
        const auto stapel = antwort(xcb_get_property_reply(
            c_, xcb_get_property(c_, false, wurzel_, stapel_, XCB_ATOM_WINDOW, 0, 4096), nullptr));
        if (!stapel)
            return nullptr;
        const QPoint zeiger = QCursor::pos();
        const auto* fenster = static_cast<const xcb_window_t*>(xcb_get_property_value(stapel.get()));
        for (int i = xcb_get_property_value_length(stapel.get()) / 4 - 1; i >= 0; --i) {
            QWindow* w = programmfenster(fenster[i]);
            if (w && w->isVisible() && w->frameGeometry().contains(zeiger))
                return w;
        }
        return nullptr;
    }

    xcb_connection_t* c_ = nullptr;
    QSocketNotifier* melder_ = nullptr;
    xcb_window_t wurzel_ = XCB_WINDOW_NONE;
    xcb_atom_t wmZustand_ = XCB_ATOM_NONE, netZustand_ = XCB_ATOM_NONE, versteckt_ = XCB_ATOM_NONE,
               fensterZustand_ = XCB_ATOM_NONE, stapel_ = XCB_ATOM_NONE;
    // The window the latest request to minimise names, since the window manager last showed a
    // window of the program; none without one.
    xcb_window_t wunsch_ = XCB_WINDOW_NONE;
    // For each of the program's windows, the window the request of its latest minimise named;
    // none without one.
    std::unordered_map<xcb_window_t, xcb_window_t> ursache_;
};

QPointer<Wache> wache;

} // namespace

std::uint32_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* a =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t ergebnis = a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(a);
    return ergebnis;
}

void besitzerNachtragen(const QWindow& fenster, const QWindow& besitzer)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !fenster.handle() || !besitzer.handle())
        return;
    const auto id = static_cast<xcb_window_t>(besitzer.winId());
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(fenster.winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &id);
    xcb_flush(x11->connection());
}

void minimierenBeobachten()
{
    if (!wache && qGuiApp)
        wache = new Wache(qGuiApp);
}

QWindow* minimierziel(const QWindow& fenster)
{
    return wache ? wache->ziel(fenster) : nullptr;
}

} // namespace Plattform::Fensterverwalter
