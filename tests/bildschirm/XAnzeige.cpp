#include "tests/bildschirm/XAnzeige.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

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
