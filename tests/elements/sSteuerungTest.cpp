/*
 * Tests the steering element in mouse mode and joystick mode, using a fake joystick that SetUp
 * installs before any element is built and TearDown removes before the element services are reset.
 * vorbereiten gives each element a hand-driven timer for its button poll, sizes it to 100 × 100
 * pixels and shows it. Mouse tests press at the centre and drag, then check the deflection, the
 * arrows and the knob. Joystick tests set the fake's plug count, position and limits, then read
 * PosX, PosY and posZ, which also poll the device. Other tests cover the bindings written each
 * time step, the library variant's PosY formula and offscreen drawing.
 */
#include "BibliotheksFarben.h"
#include "ElementTestHilfen.h"

#include "elements/Elementdienste.h"
#include "elements/sPfeil.h"
#include "elements/sSteuerung.h"
#include "library/modeleditor/sSteuerung.h"
#include "platform/Joystick.h"
#include "tests/Fallnamen.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace ElementTest;
using Applikation::sSteuerung;
using Applikation::Elementdienste::dienste;

namespace {

// Joysticks as the test sets them: each id answers while it is plugged in.
class FalscherJoystick : public Plattform::Joystick {
public:
    // Number of plugged-in sticks: ids 0 to angeschlossen - 1 answer, and 0 leaves the element in
    // mouse mode.
    int angeschlossen = 0;
    Plattform::JoystickStellung stand;
    // With x from 0 to 1000, y from 0 to 2000 and z from 100 to 300, the centres are 500, 1000 and
    // 200, as the joystick tests rely on.
    Plattform::JoystickGrenzen grenzenWert{0, 1000, 0, 2000, 100, 300, 4};
    // When false, grenzen fails for every id, which gives the unreadable-limits case.
    bool grenzenLesbar = true;

    int anzahlKennungen() override { return 16; }
    bool stellung(int id, Plattform::JoystickStellung& s) override
    {
        if (id < 0 || id >= angeschlossen)
            return false;
        s = stand;
        return true;
    }
    bool grenzen(int id, Plattform::JoystickGrenzen& g) override
    {
        if (id < 0 || id >= angeschlossen || !grenzenLesbar)
            return false;
        g = grenzenWert;
        return true;
    }
};

class SteuerungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testFarbenSetzen();
        auto j = std::make_unique<FalscherJoystick>();
        joy = j.get();
        Plattform::setJoystick(std::move(j));
    }
    void TearDown() override
    {
        Plattform::setJoystick(nullptr);
        Applikation::Elementdienste::zurücksetzen();
    }

    // An element of 100 × 100 pixels (1500 twips) whose button poll the test drives.
    Plattform::HandTaktgeber* vorbereiten(sSteuerung& s)
    {
        // The element owns the timer; the returned raw pointer lets the test tick the button poll
        // by hand.
        auto takt = std::make_unique<Plattform::HandTaktgeber>();
        auto* zeiger = takt.get();
        s.setTaktgeber(std::move(takt));
        // 100 pixels are 1500 twips, so the centre lies at 750 twips, as the arrow checks assume.
        s.resize(100, 100);
        zeigen(s);
        return zeiger;
    }
    static void ziehen(QWidget* w, QPoint p)
    {
        // The left button is held and no button changes, so the element sees a drag; the global
        // position is mapped from the widget.
        QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    FalscherJoystick* joy = nullptr;
};

struct Mausfall {
    const char* name;
    QPoint punkt;
    // Expected PosX and PosY after dragging from the centre to punkt.
    double x, y;
};

using Fallnamen::PrintTo;

class SteuerungMaus : public SteuerungTest, public ::testing::WithParamInterface<Mausfall> {};

TEST_P(SteuerungMaus, KnüppelGibtAusschlag)
{
    const Mausfall& f = GetParam();
    sSteuerung s;
    vorbereiten(s);
    // No stick is plugged in, so the element starts in mouse mode.
    ASSERT_TRUE(s.mausModus());
    // The deflection is the distance from the centre over half the width: dragging to (75, 50)
    // gives 25 / 50 = 0.5.
    drücken(&s, QPoint(50, 50));
    ziehen(&s, f.punkt);
    EXPECT_DOUBLE_EQ(s.PosX(), f.x);
    EXPECT_DOUBLE_EQ(s.PosY(), f.y);
    EXPECT_EQ(s.posZ(), 0.0);
    // Releasing the button sets the deflection back to zero on both axes.
    loslassen(&s, f.punkt);
    EXPECT_EQ(s.PosX(), 0.0);
    EXPECT_EQ(s.PosY(), 0.0);
}

// Y counts upward while screen y grows downward, so the top-left corner gives (-1, 1).
INSTANTIATE_TEST_SUITE_P(Steuerung, SteuerungMaus, ::testing::Values(
    Mausfall{"LinksOben", {0, 0}, -1, 1}, Mausfall{"RechtsUnten", {100, 100}, 1, -1},
    Mausfall{"HalbRechts", {75, 50}, 0.5, 0},
    // Beyond the element the knob stays on the border.
    Mausfall{"DraussenLinksUnten", {-40, 300}, -1, -1}, Mausfall{"DraussenRechtsOben", {500, -9}, 1, 1}),
    Fallnamen::NachName());

TEST_F(SteuerungTest, PfeileZeigenZumKnüppel)
{
    sSteuerung s;
    vorbereiten(s);
    // Knob and centre square are 150 twips: an arrow shows once the knob lies wholly beside.
    drücken(&s, QPoint(58, 50)); // 120 twips right of the centre
    // 120 twips is less than the 150 needed for the knob to clear the centre square, so neither
    // arrow shows.
    EXPECT_TRUE(s.pfeilRechteck(1).isEmpty());
    EXPECT_TRUE(s.pfeilRechteck(0).isEmpty());
    // (90, 20) pixels are (1350, 300) twips.
    ziehen(&s, QPoint(90, 20));
    const QRectF rechts = s.pfeilRechteck(1);
    EXPECT_EQ(s.pfeil(1).Ausrichtung(), "Rechts");
    // The right arrow runs from the centre square's edge at 750 + 75 to the knob's edge at 1350 -
    // 75, so its width is 450.
    EXPECT_DOUBLE_EQ(rechts.left(), 750 + 75);
    EXPECT_DOUBLE_EQ(rechts.width(), 1350 - 750 - 150);
    EXPECT_DOUBLE_EQ(rechts.top(), 750 - 75);
    EXPECT_EQ(s.pfeil(0).Ausrichtung(), "Oben");
    const QRectF oben = s.pfeilRechteck(0);
    // The up arrow runs from the knob's lower edge at 375 to the centre's upper edge at 675, so
    // its height is 300.
    EXPECT_DOUBLE_EQ(oben.top(), 300 + 75);
    EXPECT_DOUBLE_EQ(oben.height(), 750 - 300 - 150);
    EXPECT_TRUE(s.pfeil(0).isVisible());
    loslassen(&s, QPoint(90, 20));
    EXPECT_FALSE(s.pfeil(0).isVisible());
    // After release the knob is back at the centre (750, 750).
    EXPECT_EQ(s.knüppel(), QPointF(750, 750));
}

TEST_F(SteuerungTest, JoystickMitMitteGrenzenUndNullstellung)
{
    joy->angeschlossen = 1;
    // The fields are x, y, z and buttons, each at the centre of its limits, so every reading is 0.
    joy->stand = {500, 1000, 200, 0};
    sSteuerung s;
    vorbereiten(s);
    EXPECT_FALSE(s.mausModus());
    EXPECT_EQ(s.PosX(), 0.0);
    EXPECT_EQ(s.PosY(), 0.0);
    EXPECT_EQ(s.posZ(), 0.0);
    // At the top of each range x gives 1, while y and z give -1, so y and z are inverted.
    joy->stand = {1000, 2000, 300, 0};
    EXPECT_EQ(s.PosX(), 1.0);
    EXPECT_EQ(s.PosY(), -1.0);
    EXPECT_EQ(s.posZ(), -1.0);

    // The deflection becomes zero; a second call without moving sets the offsets back.
    joy->stand = {750, 1000, 200, 0};
    // 750 is 250 past the centre 500, and 250 over the half range 500 gives 0.5.
    EXPECT_EQ(s.PosX(), 0.5);
    s.NullStellungSetzen();
    EXPECT_EQ(s.PosX(), 0.0);
    s.NullStellungSetzen();
    EXPECT_EQ(s.PosX(), 0.5);

    // Limits that cannot be read count as 0: the centres are 0 and the scales stay.
    joy->grenzenLesbar = false;
    joy->stand = {1, 0, 0, 0};
    // x = 1 over the kept half range 500 gives 0.002.
    EXPECT_DOUBLE_EQ(s.PosX(), 2.0 / 1000);
}

TEST_F(SteuerungTest, KlickSetztNullNurBeiGenauEinemJoystick)
{
    joy->angeschlossen = 1;
    joy->stand = {750, 1000, 200, 0};
    sSteuerung s;
    vorbereiten(s);
    int mausAktionen = 0;
    // Counts MausAktion emissions.
    s.MausAktion.verbinden([&] { ++mausAktionen; });
    // The click emits MausAktion and, with one stick plugged in, also zeroes the deflection of
    // 0.5.
    klicken(&s);
    EXPECT_EQ(mausAktionen, 1);
    EXPECT_EQ(s.PosX(), 0.0);
    s.NullStellungSetzen(); // back to zero offsets
    // After a reading counts two sticks, a click still emits MausAktion but leaves the deflection
    // at 0.5.
    joy->angeschlossen = 2;
    s.PosX(); // the reading counts the joysticks anew
    klicken(&s);
    EXPECT_EQ(s.PosX(), 0.5);
}

TEST_F(SteuerungTest, KnopfEreignisEinmalProDrücken)
{
    joy->angeschlossen = 1;
    sSteuerung s;
    auto* takt = vorbereiten(s);
    // The button poll runs at an interval of 25.
    EXPECT_EQ(takt->intervall(), 25);
    QList<long> gemeldet;
    s.JoystickButton.verbinden([&](long& n) { gemeldet.append(n); });
    joy->stand.knöpfe = 0b1;
    takt->ticken();
    takt->ticken();
    joy->stand.knöpfe = 0b11; // a second button while the first is held
    takt->ticken();
    // Holding 0b1 over two ticks reports once, and adding 0b10 while it is held reports nothing; a
    // new report needs the buttons released first.
    EXPECT_EQ(gemeldet, QList<long>({1}));
    joy->stand.knöpfe = 0;
    takt->ticken();
    joy->stand.knöpfe = 0b10;
    s.PosX(); // every reading checks the buttons too
    EXPECT_EQ(gemeldet, QList<long>({1, 2}));
    // A handler that clears the bits makes the next check fire again.
    s.JoystickButton.verbinden([](long& n) { n = 0; });
    joy->stand.knöpfe = 0;
    takt->ticken();
    joy->stand.knöpfe = 0b100;
    takt->ticken();
    takt->ticken();
    // The element keeps what the handlers leave in n; once n is cleared to 0, the next tick sees
    // 0b100 as a fresh press again.
    EXPECT_EQ(gemeldet, QList<long>({1, 2, 4, 4}));
}

TEST_F(SteuerungTest, VerschwundenerJoystickWirdZurMaus)
{
    joy->angeschlossen = 1;
    joy->stand = {1000, 1000, 200, 0};
    sSteuerung s;
    vorbereiten(s);
    EXPECT_EQ(s.PosX(), 1.0);
    // With the stick unplugged, the next reading falls back to mouse mode with a deflection of 0.
    joy->angeschlossen = 0;
    EXPECT_EQ(s.PosX(), 0.0);
    EXPECT_TRUE(s.mausModus());
    EXPECT_EQ(s.joystickAnzahl(), 0);
    // Plugged in again, the next reading follows the stick.
    joy->angeschlossen = 1;
    EXPECT_EQ(s.PosX(), 1.0);
    EXPECT_FALSE(s.mausModus());
}

TEST_F(SteuerungTest, ZeitschrittSchreibtDieDreiBindungen)
{
    QStringList geschrieben;
    dienste.ObjektWertZuweisen = [&](const Applikation::Bezug& b, double w) {
        // Each write is recorded as name=value, so an unbound binding gives an empty name.
        geschrieben.append(QStringLiteral("%1=%2").arg(b.GrößenName).arg(w));
    };
    joy->angeschlossen = 1;
    joy->stand = {1000, 1000, 300, 0};
    sSteuerung s;
    vorbereiten(s);
    // The binding arguments are object, quantity and component; they are queried back joined by
    // semicolons, and an unbound one gives ";;".
    ASSERT_TRUE(s.aufrufen("BezugXZuweisen", {"Auto", "Lenkung", "x"}).has_value());
    ASSERT_TRUE(s.aufrufen("BezugZZuweisen", {"Auto", "Gas", "x"}).has_value());
    EXPECT_EQ(s.aufrufen("BezugXAbfragen")->toString(), "Auto;Lenkung;x");
    EXPECT_EQ(s.aufrufen("BezugYAbfragen")->toString(), ";;");
    s.ZeitschrittAusführen();
    // Writes go in the order X, Y, Z: X at its maximum gives 1, unbound Y still writes 0, and Z at
    // 300 gives -1 because it is inverted.
    EXPECT_EQ(geschrieben, QStringList({"Lenkung=1", "=0", "Gas=-1"}));
    // Setting a reading has no effect.
    EXPECT_TRUE(s.eigenschaftSetzen("PosX", 0.3));
    EXPECT_EQ(s.eigenschaft("PosX")->toDouble(), 1.0);
}

TEST_F(SteuerungTest, BibliothekRechnetPosYNachVariante)
{
    joy->angeschlossen = 1;
    joy->stand = {500, 500, 250, 0};
    Quindel::sSteuerung s;
    vorbereiten(s);
    EXPECT_EQ(s.PosY(), 0.0); // Variante 0
    s.setVariante(1);
    EXPECT_EQ(s.PosY(), 0.5);
    // Two pedals: (Y - Ymax + Ymin) / |Ymax - Ymin| - (Z - Zmax + Zmin) / |Zmax - Zmin|.
    s.setVariante(2);
    // (500 - 2000) / 2000 = -0.75 and (250 - 200) / 200 = 0.25, so PosY is -1.0.
    EXPECT_DOUBLE_EQ(s.PosY(), (500.0 - 2000) / 2000 - (250.0 - 300 + 100) / 200);
    // The library element hides posZ and the binding methods but keeps NullStellungSetzen.
    EXPECT_FALSE(s.hatEigenschaft("posZ"));
    EXPECT_FALSE(s.hatMethode("BezugXZuweisen"));
    EXPECT_TRUE(s.hatMethode("NullStellungSetzen"));
}

TEST_F(SteuerungTest, ZeichnetOffscreenInBeidenBetriebsarten)
{
    sSteuerung s;
    vorbereiten(s);
    QImage bild = abbild(&s);
    EXPECT_EQ(bild.pixelColor(0, 30), Rahmen1);          // frame
    EXPECT_EQ(bild.pixelColor(20, 30), Anzeige2);        // field
    EXPECT_EQ(bild.pixelColor(50, 50), Rahmen1);         // the knob over the centre
    // Pressing at (90, 50) moves the knob right and uncovers the centre square.
    drücken(&s, QPoint(90, 50));
    bild = abbild(&s);
    EXPECT_EQ(bild.pixelColor(50, 50), QColor(0, 128, 0)); // the centre square, uncovered
    EXPECT_EQ(bild.pixelColor(75, 50), Anzeige1);          // the arrow to the knob
    loslassen(&s, QPoint(90, 50));

    joy->angeschlossen = 1;
    // One reading with a stick plugged in switches the drawing to the stick form.
    s.PosX();
    bild = abbild(&s);
    EXPECT_EQ(bild.pixelColor(50, 25), QColor(192, 0, 0)); // the stick's head
    EXPECT_EQ(bild.pixelColor(30, 75), QColor(64, 64, 64)); // its base

    joy->angeschlossen = 0;
    Quindel::sSteuerung b;
    vorbereiten(b);
    // The library element draws its frame in the library colour.
    EXPECT_EQ(abbild(&b).pixelColor(0, 30), bibliotheksFarbe("cc-rahmen1"));
}

} // namespace
