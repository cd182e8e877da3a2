#pragma once
// What the X server shows and knows, read from the server itself (the test runs as one of its
// clients, with the xcb platform): the screen's pixels, other programs' windows by title, and
// input sent through the server with xdotool.
#include <QImage>
#include <QList>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace XAnzeige {

// The whole screen as the server has it.
// Lets the window system and the window manager work (this process's events handled) until the
// condition holds; false when it still does not after a generous deadline.
bool bis(const std::function<bool()>& bedingung);

QImage bildschirm();
// A part of the screen as the server has it; only that part is read.
QImage bildschirm(const QRect& fläche);
// Runs xdotool with the arguments; its standard output. A failing call fails the test.
QString xdotool(const QStringList& argumente);
// The first viewable window of the window manager whose title matches the pattern; 0 when there
// is none. Asked on the test's own connection, it takes no program's start.
unsigned long fenster(const QString& titelMuster);
// The inner rectangle, in screen coordinates, of that window; invalid when there is none.
QRect fensterRechteck(const QString& titelMuster);
// The number of viewable windows of the process.
int sichtbareFenster(qint64 prozess);
// The frame the window manager put around a window (left, top, right, bottom).
QMargins rahmen(unsigned long fenster);
// The window is on the screen as the server has it: mapped, and not minimised (its WM_STATE is
// not IconicState).
bool sichtbar(unsigned long fenster);
// The parts the window manager drew in a window's title bar (icon, title, buttons), in screen
// coordinates from left to right; empty when it drew none.
QList<QRect> titelleistenteile(unsigned long fenster);
// Whether the program whose window shows at `stelle` has handled everything the server passed to
// it until now: a window of the test's own covers the spot and goes again, and the program draws
// the spot as before only when it comes to the server's request to draw it, which the server
// sent after all the rest. False when the spot is not drawn again within a generous deadline (the
// window has gone, or the program hangs).
bool allesVerarbeitet(const QRect& stelle);

// The windows the window manager manages, from the bottom of its stack to the top
// (_NET_CLIENT_LIST_STACKING).
QList<unsigned long> stapel();
// The window the window manager has made active; 0 when none.
unsigned long aktivesFenster();
// The window that a window is transient for (WM_TRANSIENT_FOR); 0 when none.
unsigned long transientFür(unsigned long fenster);
// A window's title as the server has it.
QString titel(unsigned long fenster);

// The built workbench started as a user starts it, in an empty folder of its own; ended with
// the test as the session ends it (SIGTERM: its temporary files go with it). `einrichten` sets up
// the process before it starts (its environment, limits).
struct Werkbank {
    QTemporaryDir ordner;
    QProcess prozess;
    explicit Werkbank(const QStringList& argumente, const std::function<void(QProcess&)>& einrichten = {});
    ~Werkbank();
};

} // namespace XAnzeige
