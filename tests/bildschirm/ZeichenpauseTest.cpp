// The wait that draws but takes no input, on a desktop (an X server with a window manager, see
// mit_xserver.sh): a menu key, a click on a menu and the window manager's close key act neither
// during the wait nor after it, also when the server passed them on just before the wait ended
// or while the caller's work after the wait was done, and when the window manager comes to its
// close key only after that.
#include "tests/Fallnamen.h"
#include "tests/bildschirm/XAnzeige.h"

#include "platform/Zeichenpause.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <optional>
#include <thread>

#include <sys/types.h>

namespace {

enum class Eingabe { Menütaste, KlickAufsMenü, Schließen };

struct Fall {
    const char* name;
    Eingabe eingabe;
    // Sent right before the wait ends, else at its start, and the wait goes on for a while.
    bool amEnde;
    // Sent instead by the work the caller does once the wait is over (a window hidden).
    bool danach = false;
    // The window manager is held up from before the input is sent until a while into the wait:
    // what it makes of the input (a close request of its close key) reaches the program late.
    bool fensterverwalterLangsam = false;
};

// Holds the window manager up (stopped) and lets it go on after `ms` milliseconds, or at the
// latest when it goes: the wait under test handles no timers, so a thread of its own wakes it.
class Aufgehalten {
public:
    Aufgehalten(pid_t fensterverwalter, int ms)
    {
        ::kill(fensterverwalter, SIGSTOP);
        wecker_ = std::jthread([fensterverwalter, ms](std::stop_token ende) {
            std::mutex m;
            std::unique_lock sperre(m);
            std::condition_variable_any().wait_for(sperre, ende, std::chrono::milliseconds(ms), [] { return false; });
            ::kill(fensterverwalter, SIGCONT);
        });
    }

private:
    std::jthread wecker_; // asked to end and joined when it goes
};

using Fallnamen::PrintTo;

using XAnzeige::bis;

class Zeichenpause : public ::testing::TestWithParam<Fall> {};

TEST_P(Zeichenpause, EingabeWirktWederInDerPauseNochDanach)
{
    const Fall& fall = GetParam();
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Pause"));
    QMenu* datei = fenster.menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->addAction(QStringLiteral("&Neu"));
    auto* feld = new QLineEdit;
    fenster.setCentralWidget(feld);
    fenster.resize(400, 300);
    fenster.show();
    fenster.activateWindow();
    feld->setFocus();
    ASSERT_TRUE(bis([&] { return fenster.isActiveWindow() && feld->hasFocus(); })) << "das Fenster bekommt die Tastatur nicht";

    QStringList argumente;
    switch (fall.eingabe) {
    case Eingabe::Menütaste:
        argumente = {QStringLiteral("key"), QStringLiteral("alt+d")};
        break;
    case Eingabe::KlickAufsMenü: {
        const QPoint titel = fenster.menuBar()->mapToGlobal(
            fenster.menuBar()->actionGeometry(datei->menuAction()).center());
        argumente = {QStringLiteral("mousemove"), QString::number(titel.x()), QString::number(titel.y()),
                     QStringLiteral("click"), QStringLiteral("1")};
        break;
    }
    case Eingabe::Schließen:
        argumente = {QStringLiteral("key"), QStringLiteral("alt+F4")};
        break;
    }

    std::optional<Aufgehalten> aufgehalten;
    bool gesendet = false, offenInDerPause = false;
    const auto senden = [&] {
        if (fall.fensterverwalterLangsam) {
            const int fensterverwalter = qEnvironmentVariableIntValue("KINEMORA_FENSTERVERWALTER");
            if (fensterverwalter > 1)
                aufgehalten.emplace(fensterverwalter, 500);
            else
                ADD_FAILURE() << "der Fensterverwalter ist nicht genannt (mit_xserver.sh)";
        }
        // xdotool ends only once the server has taken the input and passed it on.
        XAnzeige::xdotool(argumente);
        gesendet = true;
    };
    if (fall.danach) {
        Plattform::Zeichenpause(200, {}, senden);
    } else {
        Plattform::Zeichenpause(fall.amEnde ? 20000 : 1000, [&] {
            offenInDerPause = offenInDerPause || QApplication::activePopupWidget() || !fenster.isVisible();
            if (!gesendet) {
                senden();
                return fall.amEnde;
            }
            return false;
        });
    }
    ASSERT_TRUE(gesendet);
    EXPECT_FALSE(offenInDerPause) << "die Eingabe wirkte in der Pause";
    if (aufgehalten) {
        // Once the window manager goes on, a move it is asked for comes back after every request
        // it made of the input before.
        aufgehalten.reset();
        const QPoint vorher = fenster.pos(), ziel = fenster.geometry().topLeft() + QPoint(7, 5);
        XAnzeige::xdotool({QStringLiteral("windowmove"), QString::number(fenster.winId()), QString::number(ziel.x()),
                           QString::number(ziel.y())});
        EXPECT_TRUE(bis([&] { return fenster.pos() != vorher || !fenster.isVisible(); }))
            << "der Fensterverwalter antwortet nicht";
    }

    // A key typed after the wait comes after everything before it: once the field shows it, the
    // input of the wait has been handled.
    XAnzeige::xdotool({QStringLiteral("key"), QStringLiteral("x")});
    bis([&] { return !feld->text().isEmpty() || QApplication::activePopupWidget() || !fenster.isVisible(); });
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "ein Menü ist offen";
    EXPECT_TRUE(fenster.isVisible()) << "das Fenster wurde geschlossen";
    EXPECT_EQ(feld->text().toStdString(), "x");
}

INSTANTIATE_TEST_SUITE_P(
    Bildschirm, Zeichenpause,
    ::testing::Values(Fall{"MenuetasteInDerPause", Eingabe::Menütaste, false},
                      Fall{"MenuetasteAmEnde", Eingabe::Menütaste, true},
                      Fall{"KlickAufsMenueInDerPause", Eingabe::KlickAufsMenü, false},
                      Fall{"KlickAufsMenueAmEnde", Eingabe::KlickAufsMenü, true},
                      Fall{"SchliessenInDerPause", Eingabe::Schließen, false},
                      Fall{"SchliessenAmEnde", Eingabe::Schließen, true},
                      Fall{"MenuetasteDanach", Eingabe::Menütaste, true, true},
                      Fall{"KlickAufsMenueDanach", Eingabe::KlickAufsMenü, true, true},
                      Fall{"SchliessenDanach", Eingabe::Schließen, true, true},
                      Fall{"SchliessenDanachBeiLangsamemFensterverwalter", Eingabe::Schließen, true, true, true}),
    Fallnamen::NachName());

} // namespace
