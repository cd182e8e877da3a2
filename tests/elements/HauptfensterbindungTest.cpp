// The program's windows and its main window: a bound window is transient for the main window
// when it is shown over it or before it, so the window manager keeps it above; asking for it
// again brings it back from its minimised state.
#include "elements/Hauptfensterbindung.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <memory>

#include <gtest/gtest.h>

namespace H = Applikation::Hauptfensterbindung;

namespace {

class Hauptfensterbindung : public ::testing::Test {
protected:
    void TearDown() override { H::setzen(nullptr); }
};

TEST_F(Hauptfensterbindung, GebundenesFensterGehoertZumGezeigtenHauptfenster)
{
    auto haupt = std::make_unique<QWidget>();
    QWidget fenster(nullptr, Qt::Dialog);
    H::binden(fenster);
    H::binden(fenster); // bound once however often asked
    H::setzen(haupt.get());

    // Shown while the main window is hidden, it belongs to no window; once the main window is
    // shown, it is shown anew and belongs to it (a message raised while the program starts).
    fenster.show();
    ASSERT_NE(fenster.windowHandle(), nullptr);
    EXPECT_EQ(fenster.windowHandle()->transientParent(), nullptr);
    haupt->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(fenster.windowHandle()->transientParent(), haupt->windowHandle());
    fenster.hide();

    fenster.show();
    EXPECT_EQ(fenster.windowHandle()->transientParent(), haupt->windowHandle());
    fenster.hide();

    // The main window gone: shown again, the window belongs to none, and nothing dangles.
    haupt.reset();
    EXPECT_EQ(H::fenster(), nullptr);
    fenster.show();
    EXPECT_EQ(fenster.windowHandle()->transientParent(), nullptr);
}

TEST_F(Hauptfensterbindung, VorholenZeigtUndHoltAusDemMinimiertenZustand)
{
    QWidget fenster(nullptr, Qt::Dialog);
    H::vorholen(fenster);
    EXPECT_TRUE(fenster.isVisible());
    fenster.setWindowState(Qt::WindowMinimized);
    H::vorholen(fenster);
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_FALSE(fenster.windowState() & Qt::WindowMinimized);
}

} // namespace
