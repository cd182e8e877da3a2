// The time from a program's start (fork and exec) to its main window painted on the X server of
// DISPLAY: the first moment a viewable window whose title begins with the given text shows no
// undrawn (black) pixel in a patch at its centre. The program is ended then. Prints the seconds.
//   kinemora_startzeit TITELANFANG PROGRAMM [WÖRTER...]
// bench/startzeit.sh runs it on an X server of its own, for two builds side by side.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::string titel(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
    std::string t;
    if (r) {
        t.assign(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
        std::free(r);
    }
    return t;
}

// The windows below `w`, two levels deep (a window manager puts a frame around each window).
void fenster(xcb_connection_t* c, xcb_window_t w, int tiefe, std::vector<xcb_window_t>& alle)
{
    xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    if (!r)
        return;
    const xcb_window_t* kinder = xcb_query_tree_children(r);
    for (int i = 0; i < xcb_query_tree_children_length(r); ++i) {
        alle.push_back(kinder[i]);
        if (tiefe > 1)
            fenster(c, kinder[i], tiefe - 1, alle);
    }
    std::free(r);
}

// True when the window is viewable and a 16 × 16 patch at its centre has no black pixel.
bool gezeichnet(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool sichtbar = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    if (!sichtbar)
        return false;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (!g)
        return false;
    const int x = g->width / 2 - 8, y = g->height / 2 - 8;
    std::free(g);
    xcb_get_image_reply_t* bild = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, static_cast<int16_t>(x), static_cast<int16_t>(y), 16, 16, ~0u),
        nullptr);
    if (!bild)
        return false;
    const auto* p = reinterpret_cast<const uint32_t*>(xcb_get_image_data(bild));
    const int n = xcb_get_image_data_length(bild) / 4;
    bool voll = n > 0;
    for (int i = 0; i < n && voll; ++i)
        voll = (p[i] & 0xFFFFFF) != 0;
    std::free(bild);
    return voll;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "Aufruf: %s TITELANFANG PROGRAMM [WÖRTER...]\n", argv[0]);
        return 2;
    }
    const std::string anfang = argv[1];
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "keine Anzeige\n");
        return 1;
    }
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto start = std::chrono::steady_clock::now();
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::execv(argv[2], argv + 2);
        ::_exit(127);
    }
    double sekunden = -1;
    while (sekunden < 0) {
        int status = 0;
        if (::waitpid(kind, &status, WNOHANG) == kind) {
            std::fprintf(stderr, "das Programm endete vor seinem Fenster\n");
            return 1;
        }
        std::vector<xcb_window_t> alle;
        fenster(c, wurzel, 2, alle);
        for (xcb_window_t w : alle)
            if (titel(c, w).rfind(anfang, 0) == 0 && gezeichnet(c, w)) {
                sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                break;
            }
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) {
            std::fprintf(stderr, "kein Fenster nach 60 s\n");
            ::kill(kind, SIGKILL);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    xcb_disconnect(c);
    std::printf("%.3f\n", sekunden);
    return 0;
}
