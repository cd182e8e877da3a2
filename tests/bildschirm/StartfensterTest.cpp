// The workbench as a user starts it on a desktop (an X server with a window manager, see
// mit_xserver.sh): what the screen shows is read back from the server, not from a widget's own
// rendering, and input comes through the server as a user's would.
#include "tests/bildschirm/XAnzeige.h"

#include "platform/Twips.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using Plattform::pixelAusTwips;

// Pixels of the red start error text (RGB 200, 0, 0, smoothed at its edges).
int roteBildpunkte(const QImage& bild, const QRect& fläche)
{
    int n = 0;
    const QRect r = fläche.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            n += c.red() >= 150 && c.green() <= 80 && c.blue() <= 80;
        }
    return n;
}

// The share of pure black pixels in `fläche` outside `ausgenommen`: an undrawn window is black.
double schwarzerAnteil(const QImage& bild, const QRect& fläche, const QRect& ausgenommen)
{
    int schwarz = 0, alle = 0;
    const QRect r = fläche.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (ausgenommen.contains(x, y))
                continue;
            ++alle;
            schwarz += (bild.pixel(x, y) & 0xFFFFFF) == 0;
        }
    return alle ? double(schwarz) / alle : 1.0;
}

} // namespace

// `kinemora fehlt.kmr`: during the start error's three seconds the server shows the red message
// on the start window and the main window drawn behind it; a click and a close request sent
// meanwhile do nothing, neither then nor after the wait.
TEST(Startfenster, FehlerIstWaehrendDerWartezeitZuSehen)
{
    XAnzeige::Werkbank werkbank({QStringLiteral("fehlt.kmr")});
    ASSERT_TRUE(werkbank.prozess.waitForStarted(10000));

    // The start window is centred on the screen's free area; its status line is the lower half.
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    QRect start(0, 0, pixelAusTwips(5250), pixelAusTwips(4080));
    start.moveCenter(frei.center());
    const QRect statuszeile(start.left(), start.top() + pixelAusTwips(2250), start.width(),
                            pixelAusTwips(3935 - 2250));

    // A start under the sanitizers on a busy machine takes long; the wait itself is 3 s.
    QElapsedTimer uhr;
    uhr.start();
    const qint64 frist = 60000LL * KINEMORA_ZEITDEHNUNG;
    int gesehen = 0, gesehenNachEingabe = 0;
    bool eingegeben = false;
    QRect haupt;
    double schwarz = 1.0; // of the main window, when the message was last seen
    while (uhr.elapsed() < frist && werkbank.prozess.state() == QProcess::Running) {
        const QImage bild = XAnzeige::bildschirm();
        if (roteBildpunkte(bild, statuszeile) >= 20) {
            ++gesehen;
            if (!haupt.isValid()) {
                haupt = XAnzeige::fensterRechteck(QStringLiteral("^Kinemora - fehlt$"));
                ASSERT_TRUE(haupt.isValid()) << "kein Hauptfenster neben dem Startfenster";
            }
            schwarz = schwarzerAnteil(bild, haupt, start);
            if (!eingegeben) {
                // The menu "Datei" at the main window's top left, and the window manager's close
                // key for the active window.
                XAnzeige::xdotool({QStringLiteral("mousemove"), QString::number(haupt.x() + 15),
                                   QString::number(haupt.y() + 8), QStringLiteral("click"), QStringLiteral("1")});
                XAnzeige::xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
                eingegeben = true;
            } else {
                ++gesehenNachEingabe;
            }
        } else if (gesehenNachEingabe > 0) {
            break; // the wait is over
        }
        // Lets the process object learn that the workbench has ended, should it.
        werkbank.prozess.waitForFinished(50);
    }
    EXPECT_GE(gesehen, 2) << "die Fehlermeldung war nicht (oder nur einmal) auf dem Bildschirm";
    EXPECT_GE(gesehenNachEingabe, 1) << "die Meldung verschwand mit der Eingabe";
    EXPECT_LT(schwarz, 0.2) << "das Hauptfenster hinter der Meldung ist nicht gezeichnet";

    // After the wait: the workbench runs on, empty, its main window the only one on the screen
    // (the click opened no menu, the close request closed nothing).
    werkbank.prozess.waitForFinished(1500);
    ASSERT_EQ(werkbank.prozess.state(), QProcess::Running) << "die Werkbank hat sich beendet";
    EXPECT_TRUE(XAnzeige::fensterRechteck(QStringLiteral("^Kinemora - <unbenannt>$")).isValid());
    EXPECT_EQ(XAnzeige::sichtbareFenster(werkbank.prozess.processId()), 1);
}
