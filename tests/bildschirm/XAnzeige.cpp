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

} // namespace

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
    return fensterliste({QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titelMuster}).value(0).toULong();
}

QRect fensterRechteck(const QString& titelMuster)
{
    const unsigned long nummer = fenster(titelMuster);
    if (nummer == 0)
        return QRect();
    // The inside in screen coordinates, as xwininfo reads it from the server (xdotool's own
    // geometry adds a window manager's frame offset twice).
    const QString werte = ausführen(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(nummer)}, true);
    auto wert = [&werte](const char* name) {
        const auto m = QRegularExpression(QStringLiteral("^\\s*%1:\\s*(-?\\d+)$").arg(QLatin1String(name)),
                                          QRegularExpression::MultilineOption)
                           .match(werte);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    return QRect(wert("Absolute upper-left X"), wert("Absolute upper-left Y"), wert("Width"), wert("Height"));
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

bool allesVerarbeitet(const QRect& stelle)
{
    QElapsedTimer uhr;
    uhr.start();
    const auto bis = [&uhr](const auto& bedingung) {
        while (uhr.elapsed() < 20000LL * KINEMORA_ZEITDEHNUNG) {
            QCoreApplication::processEvents(); // draws the test's own window
            if (bedingung())
                return true;
            QThread::msleep(10);
        }
        return false;
    };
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

Werkbank::Werkbank(const QStringList& argumente)
{
    prozess.setWorkingDirectory(ordner.path());
    prozess.setProcessChannelMode(QProcess::ForwardedChannels);
    prozess.start(QStringLiteral(KINEMORA_PROGRAMM), argumente);
}

Werkbank::~Werkbank()
{
    prozess.kill();
    prozess.waitForFinished(10000);
}

} // namespace XAnzeige
