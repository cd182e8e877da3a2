#include "platform/Fensterverwalter.h"

#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace Plattform::Fensterverwalter {

namespace {

std::function<void(QWindow&)> empfänger;

// A connection of its own to the toolkit's X server, which watches the root window for the
// requests to minimise. The toolkit's connection is left as it is: what the watch brings (every
// window of the screen that is mapped, moved or closed) would reach the toolkit too.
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
        // ICCCM's request (an iconic WM_STATE asked for) and EWMH's (the hidden state added or
        // toggled).
        wmZustand_ = atom(c_, "WM_CHANGE_STATE");
        netZustand_ = atom(c_, "_NET_WM_STATE");
        versteckt_ = atom(c_, "_NET_WM_STATE_HIDDEN");
        // Both are sent to the root window for the window manager, and reach every client that
        // watches the root window's children.
        const std::uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, bildschirm.data->root, XCB_CW_EVENT_MASK, &maske);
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

private:
    void lesen()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE)
                prüfen(*reinterpret_cast<const xcb_client_message_event_t*>(e));
            std::free(e);
        }
        if (xcb_connection_has_error(c_))
            melder_->setEnabled(false);
    }

    void prüfen(const xcb_client_message_event_t& nachricht) const
    {
        constexpr std::uint32_t IconicState = 3, Hinzufügen = 1, Umschalten = 2;
        const std::uint32_t* d = nachricht.data.data32;
        const bool minimieren = nachricht.format == 32
            && ((nachricht.type == wmZustand_ && d[0] == IconicState)
                || (nachricht.type == netZustand_ && (d[0] == Hinzufügen || d[0] == Umschalten)
                    && (d[1] == versteckt_ || d[2] == versteckt_)));
        if (!minimieren || !empfänger)
            return;
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->handle() && w->winId() == nachricht.window) {
                empfänger(*w);
                return;
            }
    }

    xcb_connection_t* c_ = nullptr;
    QSocketNotifier* melder_ = nullptr;
    xcb_atom_t wmZustand_ = XCB_ATOM_NONE, netZustand_ = XCB_ATOM_NONE, versteckt_ = XCB_ATOM_NONE;
};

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

void minimierwünscheBeobachten(std::function<void(QWindow&)> gemeldet)
{
    empfänger = std::move(gemeldet);
    // One watch for the application object's life.
    static QPointer<Wache> wache;
    if (!wache && qGuiApp)
        wache = new Wache(qGuiApp);
}

} // namespace Plattform::Fensterverwalter
