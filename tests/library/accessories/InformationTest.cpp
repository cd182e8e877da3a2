/*
 * Tests the Information panel: its fixed frame size, its Höhe and Breite properties as floats, and
 * the click signal of its OK picture. It also checks where the help file lies, that help opens
 * through the Plattform::Hilfe::Betrachter hook and logos through LinkÖffnen, and how the panel
 * draws. Hooks and the library folder set in a test are reset before it ends.
 */
#include "library/accessories/Information.h"

#include "library/engine/mBerechnung.h"
#include "platform/Hilfe.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using Quindel::Information;

TEST(Information, BehaeltDieGroesseSeinesRahmens)
{
    Information info;
    // 6915 / 15 and 5505 / 15 give 461 x 367. Neither resize nor setGeometry may change it.
    const QSize rahmen(6915 / 15, 5505 / 15);
    EXPECT_EQ(info.size(), rahmen);
    info.resize(100, 900);
    EXPECT_EQ(info.size(), rahmen);
    info.setGeometry(10, 10, 2000, 20);
    EXPECT_EQ(info.size(), rahmen);
    // The properties report the undivided frame values, 6915 and 5505, as floats.
    EXPECT_EQ(info.aufrufen("Höhe")->typeId(), QMetaType::Float);
    EXPECT_FLOAT_EQ(info.aufrufen("Breite")->toFloat(), 6915.0f);
    EXPECT_FLOAT_EQ(info.Höhe().toFloat(), 5505.0f);
}

TEST(Information, OKMeldetKlickAuchOhneOeffnen)
{
    Information info;
    int klicks = 0;
    info.Klick.verbinden([&] { ++klicks; });
    EXPECT_FALSE(info.Geöffnet);
    // A click on the "OK" picture, in the panel's own coordinates.
    const QPointF ok(5760 / 15 + 20, 4740 / 15 + 10);
    // A button release alone counts as a click and leaves Geöffnet false.
    QMouseEvent los(QEvent::MouseButtonRelease, ok, info.mapToGlobal(ok), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&info, &los);
    EXPECT_EQ(klicks, 1);
    EXPECT_FALSE(info.Geöffnet);
    info.aufrufen("Öffnen");
    EXPECT_EQ(info.eigenschaft("Geöffnet")->toBool(), true);
    info.OKKlick();
    EXPECT_EQ(klicks, 2);
    EXPECT_FALSE(info.Geöffnet);
}

// The components' guide lies in the library's folder (beside the library, or the installed one).
TEST(Information, HilfedateiLiegtImOrdnerDerBibliothek)
{
    Quindel::mBerechnung::setBibliotheksordner(QStringLiteral("/opt/k/share/kinemora/quindel"));
    EXPECT_EQ(Information().Hilfedatei, QStringLiteral("/opt/k/share/kinemora/quindel/Quindel.html"));
    // Cleared so later tests see no library folder.
    Quindel::mBerechnung::setBibliotheksordner(QString());
}

TEST(Information, HilfeUndLogos)
{
    Information info;
    QList<QUrl> geöffnet;
    Plattform::Hilfe::Betrachter = [&](const QUrl& u) { geöffnet << u; return true; };

    QTemporaryDir ordner;
    info.Hilfedatei = ordner.filePath("Quindel.chm");
    // Missing: nothing opened, and no window of any kind.
    bool fenster = false;
    // Runs at the next event processing and closes any modal window it finds, noting that one was
    // shown. A dialog started by HilfeKlick would run this inside its own loop and be closed by
    // it.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            fenster = true;
            w->close();
        }
    });
    info.HilfeKlick();
    QCoreApplication::processEvents();
    EXPECT_FALSE(fenster);
    EXPECT_TRUE(geöffnet.isEmpty());

    // An empty file is enough for the help file to exist. The viewer then gets it as a local-file
    // URL with the absolute path.
    QFile datei(info.Hilfedatei);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    info.HilfeKlick();
    ASSERT_EQ(geöffnet.size(), 1);
    EXPECT_EQ(geöffnet[0].toLocalFile(), QFileInfo(info.Hilfedatei).absoluteFilePath());
    Plattform::Hilfe::Betrachter = nullptr;

    info.LogoKlick(0); // no hook: nothing happens
    QList<QUrl> links;
    info.LinkÖffnen = [&](const QUrl& u) { links << u; };
    info.LogoKlick(0);
    info.LogoKlick(1);
    // No network is assumed: no logo asks the host to open a web address.
    EXPECT_TRUE(links.isEmpty());

    // When KINEMORA_BILDER is set, the panel is saved there as Information.png; the corner pixel
    // must be white.
    const QImage bild = info.grab().toImage();
    if (!qEnvironmentVariableIsEmpty("KINEMORA_BILDER"))
        bild.save(QDir(qEnvironmentVariable("KINEMORA_BILDER")).filePath("Information.png"));
    EXPECT_EQ(bild.pixelColor(3, 3), QColor(Qt::white));
}
