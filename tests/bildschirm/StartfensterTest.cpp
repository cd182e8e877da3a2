// The workbench as a user starts it on a desktop (an X server with a window manager, see
// mit_xserver.sh): what the screen shows is read back from the server, not from a widget's own
// rendering, and input comes through the server as a user's would.
#include "tests/bildschirm/XAnzeige.h"

#include "platform/Twips.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using Plattform::pixelAusTwips;

// Pixels of the red start error text (RGB 200, 0, 0, smoothed at its edges) in `fläche` of the
// picture.
int roteBildpunkte(const QImage& bild, const QRect& fläche)
{
    int n = 0;
    const QRect r = fläche.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            n += qRed(zeile[x]) >= 150 && qGreen(zeile[x]) <= 80 && qBlue(zeile[x]) <= 80;
    }
    return n;
}

// The share of pure black pixels in `fläche` of the picture outside `ausgenommen`: an undrawn
// window is black.
double schwarzerAnteil(const QImage& bild, const QRect& fläche, const QRect& ausgenommen)
{
    qint64 schwarz = 0, alle = 0;
    const QRect r = fläche.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            if (ausgenommen.contains(x, y))
                continue;
            ++alle;
            schwarz += (zeile[x] & 0xFFFFFF) == 0;
        }
    }
    return alle ? double(schwarz) / double(alle) : 1.0;
}

} // namespace

// `kinemora fehlt.kmr`: during the start error's three seconds the server shows the red message
// on the start window and the main window drawn behind it; a click on the menu "Datei", its menu
// key and a close request sent meanwhile do nothing, neither then nor after the wait.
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

    // The wait lasts 3 s from before the message is drawn. A sample reads the status line; the
    // main window, a large part of the screen that takes long to read on a busy machine, is read
    // with it only until it was seen drawn, and only once the input is on its way. xdotool reads
    // its commands as they come and is ready before they do.
    QProcess eingabe;
    eingabe.start(QStringLiteral("xdotool"), {QStringLiteral("-")});
    enum class Eingabe { Offen, Unterwegs, Angekommen } stand = Eingabe::Offen;
    QRect haupt;
    double schwarz = 1.0; // of the main window behind the message
    int gesehen = 0, gesehenNachEingabe = 0;
    // A start under the sanitizers on a busy machine takes long.
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 60000LL * KINEMORA_ZEITDEHNUNG && werkbank.prozess.state() == QProcess::Running) {
        // Learns of the ends of xdotool and of the workbench.
        QCoreApplication::processEvents();
        if (stand == Eingabe::Unterwegs && eingabe.state() == QProcess::NotRunning) {
            EXPECT_TRUE(eingabe.exitStatus() == QProcess::NormalExit && eingabe.exitCode() == 0)
                << eingabe.readAllStandardError().toStdString();
            stand = Eingabe::Angekommen; // xdotool ends only once the server has taken the input
        }
        // The main window is shown before the message, but the window manager may put it on the
        // screen after it.
        if (!haupt.isValid())
            haupt = XAnzeige::fensterRechteck(QStringLiteral("^Kinemora - fehlt$"));
        const bool hauptLesen = haupt.isValid() && schwarz >= 0.2 && stand != Eingabe::Offen;
        const QRect fläche = hauptLesen ? haupt.united(statuszeile) : statuszeile;
        const QImage bild = XAnzeige::bildschirm(fläche);
        if (roteBildpunkte(bild, statuszeile.translated(-fläche.topLeft())) >= 20) {
            ++gesehen;
            if (stand == Eingabe::Angekommen)
                ++gesehenNachEingabe;
            if (hauptLesen)
                schwarz = schwarzerAnteil(bild, haupt.translated(-fläche.topLeft()), start.translated(-fläche.topLeft()));
            if (haupt.isValid() && stand == Eingabe::Offen) {
                // The menu "Datei" at the main window's top left, its menu key, and the window
                // manager's close key for the active window.
                eingabe.write(QStringLiteral("mousemove %1 %2 click 1 key alt+d key alt+F4\n")
                                  .arg(haupt.x() + 15)
                                  .arg(haupt.y() + 8)
                                  .toUtf8());
                eingabe.waitForBytesWritten(10000);
                eingabe.closeWriteChannel();
                stand = Eingabe::Unterwegs;
            }
        } else if (gesehen > 0 && stand != Eingabe::Unterwegs) {
            break; // the wait is over
        }
        QThread::msleep(10);
    }
    eingabe.closeWriteChannel();
    eingabe.waitForFinished(20000);
    EXPECT_GE(gesehen, 2) << "die Fehlermeldung war nicht (oder nur einmal) auf dem Bildschirm";
    ASSERT_TRUE(haupt.isValid()) << "kein Hauptfenster neben dem Startfenster";
    EXPECT_GE(gesehenNachEingabe, 1) << "die Meldung verschwand mit der Eingabe";
    EXPECT_LT(schwarz, 0.2) << "das Hauptfenster hinter der Meldung ist nicht gezeichnet";

    // After the wait: the workbench runs on, empty, its main window the only one on the screen
    // (the click and the key opened no menu, the close request closed nothing), also once it has
    // come to everything that was sent to it.
    QElapsedTimer danach;
    danach.start();
    while (!XAnzeige::fenster(QStringLiteral("^Kinemora - <unbenannt>$")) && werkbank.prozess.state() == QProcess::Running
           && danach.elapsed() < 20000LL * KINEMORA_ZEITDEHNUNG)
        werkbank.prozess.waitForFinished(50);
    const QRect leer = XAnzeige::fensterRechteck(QStringLiteral("^Kinemora - <unbenannt>$"));
    ASSERT_TRUE(leer.isValid()) << "die Werkbank läuft nicht leer weiter";
    EXPECT_TRUE(XAnzeige::allesVerarbeitet(QRect(leer.left() + 10, leer.bottom() - 50, 40, 40)))
        << "die Werkbank zeichnet nicht mehr";
    ASSERT_EQ(werkbank.prozess.state(), QProcess::Running) << "die Werkbank hat sich beendet";
    EXPECT_EQ(XAnzeige::sichtbareFenster(werkbank.prozess.processId()), 1);
}
