/*
 * Tests the shared about box fInfo: showing it repeatedly, closing it with Escape, the help
 * button's errors and opening it from the logo's hook. The instance and
 * Plattform::Hilfe::Betrachter outlive each test, so the fixture hides the box and resets the
 * definitions on both sides. TearDown also clears the viewer hook, and errors go to a recorded
 * list instead of a dialog.
 */
#include "elements/sLogo.h"
#include "elements/sTextfeld.h"
#include "platform/Hilfe.h"
#include "run/mAblaufsteuerung.h"
#include "stores/mDefinitionen.h"
#include "workbench/fAnwendung.h"
#include "workbench/fInfo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Applikation;

namespace {

class InfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mDefinitionen::zurücksetzen();
        // The shared instance survives from earlier tests, so it is hidden first to start closed.
        fInfo::Instanz().hide();
        fInfo::Instanz().FehlerZeigen = [this](const QString& t) { fehler << t; };
    }
    void TearDown() override
    {
        fInfo::Instanz().hide();
        Plattform::Hilfe::Betrachter = nullptr;
        mDefinitionen::zurücksetzen();
    }
    QStringList fehler;
};

TEST_F(InfoTest, ZweimalÖffnenZeigtEinFensterMitFrischerÜberschrift)
{
    mDefinitionen::VersionsText = QStringLiteral("2.0");
    fInfo::Zeigen();
    // Showing twice still leaves a single window.
    fInfo::Zeigen();
    fInfo& f = fInfo::Instanz();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Kinemora - Info"));
    EXPECT_EQ(f.Paketname().text(), QStringLiteral("Kinemora 2.0"));
    EXPECT_GT(f.Beschreibung().AnzahlTextZeilen(), 1);
    f.OK().click();
    EXPECT_FALSE(f.isVisible());

    // After closing, showing it again reads the new version text into the heading.
    mDefinitionen::VersionsText = QStringLiteral("2.1");
    fInfo::Zeigen();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Paketname().text(), QStringLiteral("Kinemora 2.1"));
    EXPECT_EQ(f.Höhe(), 5775.0f);
    EXPECT_EQ(f.Breite(), 7125.0f);
}

// Escape closes the box from wherever the keyboard is in it; other keys leave it open.
TEST_F(InfoTest, EscapeSchließtDasFenster)
{
    fInfo::Zeigen();
    fInfo& f = fInfo::Instanz();
    // Escape is sent once to the box itself and once to its OK button.
    for (QWidget* ziel : {static_cast<QWidget*>(&f), static_cast<QWidget*>(&f.OK())}) {
        fInfo::Zeigen();
        QKeyEvent andere(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(ziel, &andere);
        EXPECT_TRUE(f.isVisible());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(ziel, &escape);
        EXPECT_FALSE(f.isVisible());
    }
}

TEST_F(InfoTest, HilfeÖffnetDieDateiDesProgrammsOderSagtWarumNicht)
{
    QList<QUrl> geöffnet;
    // The stub records each URL and reports failure, so an existing help file leads to the
    // no-viewer error.
    Plattform::Hilfe::Betrachter = [&](const QUrl& url) {
        geöffnet << url;
        return false;
    };
    fInfo::Instanz().Hilfe().click();
    ASSERT_EQ(fehler.size(), 1);
    // Without the file: it is named; with it but no viewer: that is said.
    if (geöffnet.isEmpty())
        EXPECT_TRUE(fehler[0].contains(QStringLiteral("wurde nicht gefunden")));
    else
        EXPECT_TRUE(fehler[0].contains(QStringLiteral("kein Anzeigeprogramm")));
    EXPECT_TRUE(fehler[0].contains(QStringLiteral("Hilfe.html")));
}

TEST_F(InfoTest, DasLogoDesStandardbereichsÖffnetDasFenster)
{
    // A main window exists while the logo's hook is checked and called.
    fAnwendung fenster;
    ASSERT_TRUE(sLogo::ÜberFensterZeigen);
    sLogo::ÜberFensterZeigen();
    EXPECT_TRUE(fInfo::Instanz().isVisible());
    // Deletes the recording file that the main window leaves, as the other fixture's TearDown
    // does.
    mAblaufsteuerung::AufzeichnungsDateiLöschen();
}

} // namespace
