/*
 * Checks the console element's seven buttons, each of which calls one hook of the element services
 * when clicked on a console with role 1. SetUp replaces every hook with a lambda that logs its
 * name or reads and writes fixture fields. A test can therefore steer running state, time and
 * maximum, and then read which hooks were called and how often the displays were refreshed. The
 * tests cover hit testing at button centres, matching press and release, each button's active
 * state following playback, and painting to an image and to a canvas that records its calls.
 */
#include "ElementTestHilfen.h"

#include "elements/Elementdienste.h"
#include "elements/sKonsole.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "stores/mDefinitionen.h"

#include <gtest/gtest.h>

using namespace ElementTest;
using Applikation::Elementdienste::dienste;
using Applikation::sKonsole;

namespace {

class KonsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testFarbenSetzen();
        dienste.AufnahmeStarten = [this] { log << "Aufnahme"; };
        dienste.WiedergabeStarten = [this] { log << "Wiedergabe"; };
        dienste.TimerStartStop = [this] { log << "StartStop"; };
        dienste.WiedergabeWiederholen = [this] { return wiederholen; };
        // The setter both stores the flag and logs, so button 4's toggle shows up in both places.
        dienste.setWiedergabeWiederholen = [this](bool w) { wiederholen = w; log << "Wiederholen"; };
        dienste.ZeitAufAnfang = [this] { log << "Anfang"; };
        dienste.ZeitAufEnde = [this] { log << "Ende"; };
        dienste.AblaufZurücksetzen = [this] { log << "Zurücksetzen"; };
        // Refreshes are counted rather than logged, so the log holds only button actions.
        dienste.AnzeigeAktualisierenImStillstand = [this] { ++auffrischen; };
        dienste.ZeitgeberLäuft = [this] { return läuft; };
        dienste.ModellZeit = [this] { return zeit; };
        dienste.MaximaleZeit = [this] { return maximum; };
        k.StandardBereich = 1;
    }
    void TearDown() override
    {
        Applikation::Elementdienste::zurücksetzen();
        Applikation::mDefinitionen::zurücksetzen();
    }

    // Uses the same static rectangle as the hit test, computed from the current size, so the point
    // lies on button i.
    QPoint mitte(int i) { return sKonsole::KnopfRechteck(i, QSizeF(k.size())).center().toPoint(); }

    sKonsole k;
    QStringList log;
    int auffrischen = 0;
    bool wiederholen = false, läuft = false;
    double zeit = 0, maximum = 0;
};

TEST_F(KonsoleTest, TrefferUndAktionenJeKnopf)
{
    const QStringList aktionen{"Aufnahme", "Wiedergabe", "StartStop", "Wiederholen", "Anfang", "Ende", "Zurücksetzen"};
    EXPECT_EQ(k.size(), QSize(319, 271));
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(k.KnopfBei(mitte(i)), i);
        log.clear();
        klicken(&k, mitte(i));
        // Each click calls exactly one hook, in button order, and the pressed button returns to 0
        // after release.
        EXPECT_EQ(log, QStringList{aktionen[i - 1]}) << i;
        EXPECT_EQ(k.Gedrückt(), 0);
    }
    // Every click refreshes once, and button 4 flipped the repeat flag from false to true.
    EXPECT_EQ(auffrischen, 7);
    EXPECT_TRUE(wiederholen);
    EXPECT_EQ(k.KnopfBei(QPointF(1, 1)), 0);
    // Button 7 is wider than the others: 0.9 × 2.25 × r to each side.
    const QRectF sieben = sKonsole::KnopfRechteck(7, QSizeF(319, 271));
    // With r = 319 / 4 × 0.8 = 63.8, the width is 2 × 0.9 × 2.25 × 63.8 ≈ 258.4 pixels.
    EXPECT_NEAR(sieben.width(), 2 * 0.9 * 2.25 * 319 / 4 * 0.8, 1e-9);
}

TEST_F(KonsoleTest, LoslassenÜberAnderemKnopfTutNichts)
{
    drücken(&k, mitte(2));
    EXPECT_EQ(k.Gedrückt(), 2);
    // Releasing over a different button cancels the press: no hook is called and nothing is
    // refreshed.
    loslassen(&k, mitte(3));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(auffrischen, 0);
    // Pressed and released over no button: no action, but the displays are refreshed.
    klicken(&k, QPoint(1, 1));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(auffrischen, 1);
}

TEST_F(KonsoleTest, AndereKonsolenHandelnNie)
{
    for (short rolle : {0, 2}) {
        sKonsole andere;
        andere.StandardBereich = rolle;
        bewegen(&andere, mitte(1));
        EXPECT_EQ(andere.MausÜber(), 1);
        klicken(&andere, mitte(1));
        andere.ZeitschrittAusführen();
        for (int i = 1; i <= 7; ++i)
            EXPECT_FALSE(andere.Aktiv(i));
    }
    EXPECT_TRUE(log.isEmpty());
    // Roles 0 and 2 still track hover, but they never call a hook or turn a button active; each
    // click still refreshes once, giving 2.
    EXPECT_EQ(auffrischen, 2);
}

TEST_F(KonsoleTest, AktivFolgtDemAblauf)
{
    k.AnzeigeAktualisieren(); // fresh: live, stopped, nothing recorded
    // Index 0 is unused so that the index matches the button number; a fresh console has buttons
    // 2, 4, 6 and 7 active.
    const std::array<bool, 8> frisch{false, true, false, true, false, true, true, true};
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(k.Aktiv(i), frisch[static_cast<std::size_t>(i)]) << i;
    zeit = maximum = 5;
    läuft = true;
    k.ZeitschrittAusführen();
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(k.Aktiv(i), i == 1 || i == 6) << i;
    Applikation::mDefinitionen::AufzeichnungsStatus = 0;
    wiederholen = true;
    k.ZeitschrittAusführen();
    // Recording status 0 with repeat on makes 2 and 4 active and 1 inactive; numbers 0 and 8 read
    // false, and 8 cannot be set.
    EXPECT_TRUE(k.Aktiv(2) && k.Aktiv(4) && !k.Aktiv(1));
    EXPECT_FALSE(k.Aktiv(0));
    EXPECT_FALSE(k.Aktiv(8));
    k.setAktiv(8, true);
    EXPECT_FALSE(k.Aktiv(8));
}

TEST_F(KonsoleTest, ZeichnetKnöpfeUndSymbole)
{
    k.setAktiv(1, true);
    bewegen(&k, mitte(2));
    const QImage bild = abbild(&k);
    EXPECT_EQ(bild.pixelColor(0, 0), Rahmen1);
    EXPECT_EQ(bild.pixelColor(160, 3), Anzeige2);
    EXPECT_EQ(bild.pixelColor(mitte(1)), Markiert); // active symbol
    EXPECT_EQ(bild.pixelColor(mitte(3) + QPoint(-20, 0)), Rahmen2); // left bar of an idle symbol
    const QRect eins = sKonsole::KnopfRechteck(1, QSizeF(k.size())).toRect();
    EXPECT_EQ(bild.pixelColor(eins.left() + 6, eins.center().y()), Schalter);
    const QRect zwei = sKonsole::KnopfRechteck(2, QSizeF(k.size())).toRect();
    EXPECT_EQ(bild.pixelColor(zwei.right() - 6, zwei.top() + 6), Hintergrund); // under the mouse

    Plattform::AufzeichnendeZeichenfläche f(QSizeF(319, 271));
    k.zeichnen(f);
    const auto polygone = f.aufrufe("polygon");
    ASSERT_FALSE(polygone.isEmpty());
    // The canvas records each drawing call, so the last polygon and the single ellipse can be
    // checked by kind, point count and fill.
    EXPECT_EQ(polygone.last().punkte.size(), 12); // the cross of button 7
    EXPECT_EQ(polygone.last().füllung, Rahmen2);
    EXPECT_EQ(f.aufrufe("ellipse").size(), 1);
}

} // namespace
