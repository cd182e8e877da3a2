#include "tests/bildschirm/XAnzeige.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace XAnzeige {

namespace {

QString ausführen(const QString& programm, const QStringList& argumente, bool mussGelingen)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(20000)) {
        ADD_FAILURE() << programm.toStdString() << " " << argumente.join(u' ').toStdString() << " endet nicht";
        p.kill();
        p.waitForFinished();
        return QString();
    }
    if (mussGelingen && (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0))
        ADD_FAILURE() << programm.toStdString() << " " << argumente.join(u' ').toStdString() << ": "
                      << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Window ids, one a line, as xdotool's search prints them (none: exit code 1, no output).
QStringList fensterliste(const QStringList& suche)
{
    return ausführen(QStringLiteral("xdotool"), QStringList{QStringLiteral("search")} + suche, false)
        .split(u'\n', Qt::SkipEmptyParts);
}

// A reply of the server, freed with it.
template <class Antwort>
using Antwortzeiger = std::unique_ptr<Antwort, decltype(&std::free)>;

template <class Antwort>
Antwortzeiger<Antwort> antwort(Antwort* a)
{
    return Antwortzeiger<Antwort>(a, &std::free);
}

// The test's own connection to the server: it asks without starting a program, so that a
// search takes a few round trips, not a few processes' time on a busy machine.
xcb_connection_t* verbindung()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const auto a = antwort(xcb_intern_atom_reply(c, xcb_intern_atom(c, false, std::strlen(name), name), nullptr));
    return a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
}

struct Fund {
    unsigned long nummer = 0;
    QRect innen;
};

// The first viewable window of the window manager's list whose title matches the pattern.
Fund gesucht(const QString& titelMuster)
{
    xcb_connection_t* c = verbindung();
    if (!c) {
        ADD_FAILURE() << "kein X-Server";
        return {};
    }
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    static const xcb_atom_t liste = atom(c, "_NET_CLIENT_LIST"), name = atom(c, "_NET_WM_NAME"),
                            utf8 = atom(c, "UTF8_STRING");
    const auto verwaltet = antwort(xcb_get_property_reply(
        c, xcb_get_property(c, false, wurzel, liste, XCB_ATOM_WINDOW, 0, 4096), nullptr));
    if (!verwaltet)
        return {};
    const auto* anfang = static_cast<const xcb_window_t*>(xcb_get_property_value(verwaltet.get()));
    const std::vector<xcb_window_t> alle(anfang, anfang + xcb_get_property_value_length(verwaltet.get()) / 4);
    // All questions first, then all answers: one round trip for every window.
    std::vector<xcb_get_property_cookie_t> titel;
    std::vector<xcb_get_window_attributes_cookie_t> zustand;
    for (const xcb_window_t f : alle) {
        titel.push_back(xcb_get_property(c, false, f, name, utf8, 0, 1024));
        zustand.push_back(xcb_get_window_attributes(c, f));
    }
    const QRegularExpression muster(titelMuster);
    xcb_window_t treffer = 0;
    for (std::size_t i = 0; i < alle.size(); ++i) {
        const auto t = antwort(xcb_get_property_reply(c, titel[i], nullptr));
        const auto z = antwort(xcb_get_window_attributes_reply(c, zustand[i], nullptr));
        if (treffer || !t || !z || z->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        const QString text = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(t.get())),
                                               xcb_get_property_value_length(t.get()));
        if (muster.match(text).hasMatch())
            treffer = alle[i];
    }
    if (!treffer)
        return {};
    // The inside in screen coordinates, without the window manager's frame.
    const auto größe = antwort(xcb_get_geometry_reply(c, xcb_get_geometry(c, treffer), nullptr));
    const auto ort = antwort(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, treffer, wurzel, 0, 0), nullptr));
    if (!größe || !ort)
        return {};
    return {treffer, QRect(ort->dst_x, ort->dst_y, größe->width, größe->height)};
}

// Before the first test, the window manager has started: it answers a question (EWMH's
// _NET_REQUEST_FRAME_EXTENTS) for a window of the test's own. It names itself on the root window
// (what mit_xserver.sh waits for) well before it has started, and while it starts up, it may
// answer the question with nothing and leave a window that is mapped then unmanaged: the question
// is asked again until the answer comes.
class FensterverwalterGestartet : public ::testing::Environment {
public:
    void SetUp() override
    {
        xcb_connection_t* c = verbindung();
        ASSERT_NE(c, nullptr) << "kein X-Server";
        const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const xcb_window_t fenster = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, fenster, wurzel, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_client_message_event_t frage{};
        frage.response_type = XCB_CLIENT_MESSAGE;
        frage.format = 32;
        frage.window = fenster;
        frage.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
        const xcb_atom_t rahmen = atom(c, "_NET_FRAME_EXTENTS");
        QElapsedTimer gefragt;
        EXPECT_TRUE(bis([&] {
            if (!gefragt.isValid() || gefragt.hasExpired(500)) {
                xcb_send_event(c, false, wurzel, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                               reinterpret_cast<const char*>(&frage));
                xcb_flush(c);
                gefragt.start();
            }
            const auto antwort = XAnzeige::antwort(xcb_get_property_reply(
                c, xcb_get_property(c, false, fenster, rahmen, XCB_ATOM_CARDINAL, 0, 4), nullptr));
            return antwort && xcb_get_property_value_length(antwort.get()) > 0;
        })) << "der Fensterverwalter antwortet nicht";
        xcb_destroy_window(c, fenster);
        xcb_flush(c);
    }
};

[[maybe_unused]] const ::testing::Environment* const gestartet =
    ::testing::AddGlobalTestEnvironment(new FensterverwalterGestartet);

} // namespace

bool bis(const std::function<bool()>& bedingung)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 20000LL * KINEMORA_ZEITDEHNUNG) {
        QCoreApplication::processEvents(); // draws this process's own windows
        if (bedingung())
            return true;
        QThread::msleep(10);
    }
    QCoreApplication::processEvents();
    return bedingung();
}

QImage bildschirm()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

QImage bildschirm(const QRect& fläche)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, fläche.x(), fläche.y(), fläche.width(), fläche.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QString xdotool(const QStringList& argumente)
{
    return ausführen(QStringLiteral("xdotool"), argumente, true);
}

unsigned long fenster(const QString& titelMuster)
{
    return gesucht(titelMuster).nummer;
}

QRect fensterRechteck(const QString& titelMuster)
{
    return gesucht(titelMuster).innen;
}

int sichtbareFenster(qint64 prozess)
{
    return static_cast<int>(
        fensterliste({QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(prozess)}).size());
}

QMargins rahmen(unsigned long fenster)
{
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    const QString text = ausführen(QStringLiteral("xprop"),
                                   {QStringLiteral("-id"), QString::number(fenster), QStringLiteral("_NET_FRAME_EXTENTS")},
                                   true);
    const auto m = QRegularExpression(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)")).match(text);
    if (!m.hasMatch())
        return QMargins();
    return QMargins(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).toInt(), m.captured(4).toInt());
}

bool sichtbar(unsigned long fenster)
{
    xcb_connection_t* c = verbindung();
    if (!c || fenster == 0)
        return false;
    static const xcb_atom_t zustand = atom(c, "WM_STATE");
    const auto merkmale = antwort(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, fenster), nullptr));
    const auto wm = antwort(
        xcb_get_property_reply(c, xcb_get_property(c, false, fenster, zustand, zustand, 0, 2), nullptr));
    constexpr quint32 IconicState = 3;
    const bool minimiert = wm && xcb_get_property_value_length(wm.get()) >= 4
        && *static_cast<const quint32*>(xcb_get_property_value(wm.get())) == IconicState;
    return merkmale && merkmale->map_state == XCB_MAP_STATE_VIEWABLE && !minimiert;
}

QList<QRect> titelleistenteile(unsigned long fenster)
{
    xcb_connection_t* c = verbindung();
    if (!c || fenster == 0)
        return {};
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto aufDemBildschirm = [&](xcb_window_t w) {
        const auto größe = antwort(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
        const auto ort = antwort(
            xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, wurzel, 0, 0), nullptr));
        return größe && ort ? QRect(ort->dst_x, ort->dst_y, größe->width, größe->height) : QRect();
    };
    auto kinder = [&](xcb_window_t w) {
        std::vector<xcb_window_t> liste;
        xcb_window_t eltern = 0;
        if (const auto baum = antwort(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr))) {
            const auto* anfang = xcb_query_tree_children(baum.get());
            liste.assign(anfang, anfang + xcb_query_tree_children_length(baum.get()));
            eltern = baum->parent;
        }
        return std::pair(liste, eltern);
    };
    // The frame is the window manager's window right below the root that holds the window.
    xcb_window_t rahmenfenster = fenster;
    for (xcb_window_t oben = kinder(fenster).second; oben && oben != wurzel; oben = kinder(oben).second)
        rahmenfenster = oben;
    const QRect innen = aufDemBildschirm(fenster);
    const QRect ganz = aufDemBildschirm(rahmenfenster);
    if (!innen.isValid() || !ganz.isValid() || innen.top() <= ganz.top())
        return {};
    // The title bar is the strip above the window; its parts are the shown windows in it that are
    // narrower than the frame, at least 8 pixels wide and half the bar high (the thinner strips
    // are handles to resize the window by).
    const QRect leiste(ganz.left(), ganz.top(), ganz.width(), innen.top() - ganz.top());
    QList<QRect> teile;
    std::vector<xcb_window_t> offen = kinder(rahmenfenster).first;
    while (!offen.empty()) {
        const xcb_window_t w = offen.back();
        offen.pop_back();
        const auto merkmale = antwort(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
        if (w == fenster || !merkmale || merkmale->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        const QRect r = aufDemBildschirm(w);
        if (leiste.contains(r) && r.width() < leiste.width() - 8 && r.width() >= 8 && 2 * r.height() >= leiste.height())
            teile.append(r);
        const std::vector<xcb_window_t> darunter = kinder(w).first;
        offen.insert(offen.end(), darunter.begin(), darunter.end());
    }
    std::sort(teile.begin(), teile.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    return teile;
}

bool allesVerarbeitet(const QRect& stelle)
{
    const QImage vorher = bildschirm(stelle);
    // Above every managed window, without the window manager; its leaving shows the program's
    // window again, which keeps no picture of its own: the server asks the program to draw.
    const QColor deckfarbe(255, 0, 255);
    QWidget deckel(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint
                                | Qt::WindowDoesNotAcceptFocus);
    deckel.setAttribute(Qt::WA_ShowWithoutActivating);
    deckel.setAutoFillBackground(true);
    QPalette farben = deckel.palette();
    farben.setColor(QPalette::Window, deckfarbe);
    deckel.setPalette(farben);
    deckel.setGeometry(stelle);
    deckel.show();
    QImage bedeckt(stelle.size(), QImage::Format_RGB32);
    bedeckt.fill(deckfarbe);
    if (!bis([&] { return bildschirm(stelle) == bedeckt; }))
        return false;
    deckel.hide();
    return bis([&] { return bildschirm(stelle) == vorher; });
}

namespace {

// The window ids of a root or window property that holds windows.
QList<unsigned long> fensterEigenschaft(const QStringList& argumente)
{
    const QString text = ausführen(QStringLiteral("xprop"), argumente, true);
    QList<unsigned long> ids;
    const qsizetype raute = text.indexOf(u'#');
    if (raute < 0)
        return ids;
    auto treffer = QRegularExpression(QStringLiteral("0x[0-9a-fA-F]+")).globalMatch(text.mid(raute));
    while (treffer.hasNext())
        ids.append(treffer.next().captured().toULong(nullptr, 16));
    return ids;
}

} // namespace

QList<unsigned long> stapel()
{
    return fensterEigenschaft({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
}

unsigned long aktivesFenster()
{
    return fensterEigenschaft({QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")}).value(0);
}

unsigned long transientFür(unsigned long fenster)
{
    return fensterEigenschaft({QStringLiteral("-id"), QString::number(fenster), QStringLiteral("WM_TRANSIENT_FOR")})
        .value(0);
}

QString titel(unsigned long fenster)
{
    if (fenster == 0)
        return QString();
    const QString text = ausführen(QStringLiteral("xprop"),
                                   {QStringLiteral("-id"), QString::number(fenster), QStringLiteral("-notype"),
                                    QStringLiteral("_NET_WM_NAME")},
                                   true);
    const auto m = QRegularExpression(QStringLiteral("=\\s*\"(.*)\"")).match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

Werkbank::Werkbank(const QStringList& argumente, const std::function<void(QProcess&)>& einrichten)
{
    prozess.setWorkingDirectory(ordner.path());
    prozess.setProcessChannelMode(QProcess::ForwardedChannels);
    if (einrichten)
        einrichten(prozess);
    prozess.start(QStringLiteral(KINEMORA_PROGRAMM), argumente);
}

Werkbank::~Werkbank()
{
    // Ended as the session ends it, which removes its temporary files; killed only when it
    // does not end.
    if (prozess.state() == QProcess::NotRunning)
        return;
    prozess.terminate();
    if (!prozess.waitForFinished(10000 * KINEMORA_ZEITDEHNUNG)) {
        prozess.kill();
        prozess.waitForFinished(10000);
    }
}

} // namespace XAnzeige
