/*
 * Tests the background element's frames and colours, and the logo's picture placement, click
 * signal and keyboard trigger. The fixture resets the calculation, keyboard and key-mapping state
 * before each test, and counts calls of the logo's about-window hook. klicks sends a single press
 * to a logo and counts the Klick signals it raises. A separate test checks that the help page's
 * sentences about F12 mention no info window.
 */
#include "elements/sHintergrund.h"
#include "elements/sLogo.h"
#include "platform/Tastatur.h"
#include "engine/mBerechnung.h"
#include "workbench/mTastatur.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

using namespace Applikation;

namespace {

// Splits a packed colour into bytes: lowest is red, then green, then blue. For example, 258 gives
// red 2, green 1, blue 0.
QColor farbeVon(int wert)
{
    return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF);
}

class HintergrundLogoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mBerechnung::zurücksetzen();
        mBerechnung::FarbschemaSetzen(4);
        Plattform::Tastatur::zurücksetzen();
        mTastatur::zurücksetzen();
        // The hook captures this, so TearDown clears it before the fixture goes away.
        sLogo::ÜberFensterZeigen = [this] { ++überFenster; };
    }
    void TearDown() override
    {
        sLogo::ÜberFensterZeigen = nullptr;
        mBerechnung::zurücksetzen();
    }

    template <typename Logo>
    int klicks(Logo& logo, QPoint wo)
    {
        int anzahl = 0;
        logo.Klick.verbinden([&anzahl] { ++anzahl; });
        // Only a press is sent, so a count of 1 means the logo reacts on pressing.
        QMouseEvent drücken(QEvent::MouseButtonPress, QPointF(wo), logo.mapToGlobal(QPointF(wo)), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&logo, &drücken);
        return anzahl;
    }

    int überFenster = 0;
};

} // namespace

TEST_F(HintergrundLogoTest, HintergrundRahmenUndFarbwechsel)
{
    sHintergrund h;
    h.resize(200, 100);
    // The outer frame is inset 1 pixel and the inner frame 4 on each side, so a width of 200 gives
    // 198 and 192.
    EXPECT_EQ(h.außenRahmen(), QRect(1, 1, 198, 98));
    EXPECT_EQ(h.innenRahmen(), QRect(4, 4, 192, 92));
    QImage bild = h.grab().toImage();
    // Rows 1, 4 and 50 sample the outer frame, the inner frame and the fill.
    EXPECT_EQ(bild.pixelColor(100, 1), farbeVon(2236962));
    EXPECT_EQ(bild.pixelColor(100, 4), farbeVon(5592405));
    EXPECT_EQ(bild.pixelColor(100, 50), farbeVon(8947848));

    mBerechnung::FarbschemaSetzen(3);
    h.FarbschemaAktualisieren();
    bild = h.grab().toImage();
    EXPECT_EQ(bild.pixelColor(100, 1), farbeVon(13369344));
    EXPECT_EQ(bild.pixelColor(100, 4), farbeVon(16740464));
    EXPECT_EQ(bild.pixelColor(100, 50), farbeVon(16765136));
}

TEST_F(HintergrundLogoTest, ZuKleinerHintergrundBehältInnenrahmen)
{
    sHintergrund h;
    // Shown first, so each resize is laid out at once.
    h.show();
    h.resize(200, 100);
    h.resize(6, 100); // 90 twips wide: smaller than the inner insets
    // The inner frame keeps the last size that fitted, while the outer one shrinks to 6 − 2 = 4.
    EXPECT_EQ(h.innenRahmen(), QRect(4, 4, 192, 92));
    EXPECT_EQ(h.außenRahmen(), QRect(1, 1, 4, 98));
    h.grab(); // draws without failing
}

TEST_F(HintergrundLogoTest, LogoKlickÖffnetÜberFensterNurImStandardbereich)
{
    struct Fall {
        short standardBereich;
        int überFenster;
    };
    // Only StandardBereich 1 opens the window; Klick is counted once in every case.
    for (const Fall& f : {Fall{0, 0}, Fall{1, 1}, Fall{2, 0}}) {
        überFenster = 0;
        sLogo logo;
        logo.StandardBereich = f.standardBereich;
        EXPECT_EQ(klicks(logo, logo.bildFeld().center()), 1) << f.standardBereich;
        EXPECT_EQ(überFenster, f.überFenster) << f.standardBereich;
    }
    // A click beside the picture does nothing.
    sLogo logo;
    logo.StandardBereich = 1;
    EXPECT_EQ(klicks(logo, QPoint(2, 2)), 0);
    EXPECT_EQ(überFenster, 0);
}

TEST_F(HintergrundLogoTest, F12LöstKlickOhneÜberFensterAus)
{
    sLogo logo;
    logo.StandardBereich = 1;
    int anzahl = 0;
    logo.Klick.verbinden([&anzahl] { ++anzahl; });
    // A full press and release, after which tastenAbfragen polls the keyboard state and raises
    // Klick.
    Plattform::Tastatur::gedrückt(0x7B);
    Plattform::Tastatur::losgelassen(0x7B);
    logo.tastenAbfragen();
    EXPECT_EQ(anzahl, 1);
    EXPECT_EQ(überFenster, 0);
    // Other keys are dropped, and the press was consumed.
    Plattform::Tastatur::gedrückt(0x41);
    logo.tastenAbfragen();
    logo.tastenAbfragen();
    EXPECT_EQ(anzahl, 1);
}

// F12 raises the logo's click and opens no about box (above): the help page must not promise it.
TEST(HilfeSeite, VersprichtKeinInfofensterMitF12)
{
    QFile datei(QStringLiteral(KINEMORA_TESTDATEN "/../../hilfe/Hilfe.html"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(datei.readAll());
    // Tags are removed and whitespace collapsed. The text is then split into sentences at . ; ! or
    // ? followed by a space or the end.
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text = text.simplified();
    for (const QString& satz : text.split(QRegularExpression(QStringLiteral("[.;!?](\\s|$)")))) {
        if (satz.contains(QStringLiteral("F12"))) {
            EXPECT_FALSE(satz.contains(QStringLiteral("Info"), Qt::CaseInsensitive)) << satz.toStdString();
        }
    }
}

TEST_F(HintergrundLogoTest, LogoZentriertBildUndFärbtRahmen)
{
    sLogo logo;
    logo.resize(200, 100);
    // Centred: (200 − 90) / 2 = 55 and (100 − 59) / 2 = 20 after integer division.
    EXPECT_EQ(logo.bildFeld(), QRect(55, 20, 90, 59));
    mBerechnung::FarbschemaSetzen(2);
    logo.FarbschemaAktualisieren();
    const QImage bild = logo.grab().toImage();
    // Column 0 is the frame in scheme 2's colour; column 10 lies inside it and is white.
    EXPECT_EQ(bild.pixelColor(0, 50), farbeVon(2131984));
    EXPECT_EQ(bild.pixelColor(10, 50), QColor(Qt::white));
}
