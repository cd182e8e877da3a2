// The wait that draws but takes no input, on a desktop (an X server with a window manager, see
// mit_xserver.sh): a menu key, a click on a menu and the window manager's close key act neither
// during the wait nor after it, also when the server passed them on just before the wait ended
// or while the caller's work after the wait was done.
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

namespace {

enum class Eingabe { Menütaste, KlickAufsMenü, Schließen };

struct Fall {
    const char* name;
    Eingabe eingabe;
    // Sent right before the wait ends, else at its start, and the wait goes on for a while.
    bool amEnde;
    // Sent instead by the work the caller does once the wait is over (a window hidden).
    bool danach = false;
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

    bool gesendet = false, offenInDerPause = false;
    const auto senden = [&] {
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
                      Fall{"SchliessenDanach", Eingabe::Schließen, true, true}),
    Fallnamen::NachName());

} // namespace
