// The traffic view's animation step: timer and clock (both handed in), model time, still
// steps, light reports, road grip, collisions, vector arrows and the scene drawn off-screen.
#include "Simulationsaufbau.h"
#include "library/modeleditor/mModell.h"

#include <QFrame>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace Quindel;
using namespace Simulationsaufbau;

// Exercises the simulation control's animation step through the fixture's hand-driven timer `takt`
// and settable clock `uhr`, with `s` as the control under test. Each test builds a small scene
// with the set-up helpers `modell` and `objekte`. It then calls step, collision, road or arrow
// methods directly and reads the results back from each object's engine `E(n)`, from the signals
// it connects to, or from pixels of the off-screen picture. The string constants are engine
// quantity keys. `Haftung` is built from UTF-16 because its key holds a non-ASCII letter.
const QString Position = QStringLiteral("Position");
const QString Geschwindigkeit = QStringLiteral("Geschwindigkeit");
const QString Masse = QStringLiteral("Masse");
const QString Haftung = QString::fromUtf16(u"Straßenhaftung");
// Fifteen digits, enough for the 1e-12 tolerance used on the arrow angle.
constexpr double Pi = 3.14159265358979;

// Fixture that adds ball-model helpers to the hand-timer base, so tests can place objects by
// number and reach their engines.
class Schritt : public MitHandtakt {
protected:
    // Objects of the ball model, each at rest at the origin with 1000 kg.
    void kugeln(int anzahl)
    {
        // The model has to be loaded into `s` before `objekte` can create objects from it.
        modell(s, QStringLiteral("Kugel"));
        objekte(s, QStringLiteral("Kugel"), anzahl);
    }
    // Dereferences without a check, so `n` must name an existing object; object numbers start at
    // 1, and `Objekt` gives null outside the range.
    cBerechnung& E(int n) { return *s.Objekt(n)->Berechnung; }
    // Sets both position components of object `n` in its engine, in metres.
    void setze(int n, double x, double y)
    {
        E(n).setX(Position, x);
        E(n).setY(Position, y);
    }
};

// ---- Timer and time ----------------------------------------------------------------------------

TEST_F(Schritt, FixedIntervalAddsExactlyTheIntervalPerStep)
{
    // With mode 1 and 0.04 s, each tick must add exactly the interval, whatever the clock says.
    s.setIterationsModus(1);
    s.setIterationsIntervall(0.04);
    s.Neustart();
    s.TimerStart();
    double erwartet = 0.0;
    for (int i = 0; i < 50; ++i) {
        uhr += 0.7; // wall time plays no part
        takt->ticken();
        erwartet += 0.04;
        // The exact comparison needs the step to accumulate 0.04 the same way the loop does, not
        // to compute i × 0.04, or rounding would differ within the 50 steps.
        ASSERT_EQ(s.ZeitPunkt(), erwartet) << i;
    }
}

TEST_F(Schritt, RealTimeScalesTheWallTime)
{
    // Factor 2 with 0.5 s of wall time between `TimerStart` and the tick gives a step of 0.5 × 2 =
    // 1.0. The clock value before the start does not count.
    s.setZeitFaktor(2.0);
    s.Neustart();
    uhr = 250.0;
    s.TimerStart(); // the measurement starts here
    uhr = 250.5;
    takt->ticken();
    EXPECT_EQ(s.IterationAngepasst(), 1.0);
    EXPECT_EQ(s.ZeitPunkt(), 1.0);
}

TEST_F(Schritt, DefaultClockNeverGivesANegativeStep)
{
    // A fresh control with no clock handed in, so the step comes from the default clock.
    sSimulation t;
    t.InitProperties();
    auto h = std::make_unique<Plattform::HandTaktgeber>();
    Plattform::HandTaktgeber* takt2 = h.get();
    // The control takes ownership; `takt2` stays usable only while `t` holds the timer.
    t.TaktgeberSetzen(std::move(h));
    t.TimerStart();
    for (int i = 0; i < 5; ++i) {
        takt2->ticken();
        EXPECT_GE(t.IterationAngepasst(), 0.0);
    }
}

TEST_F(Schritt, TimerIntervalFromTheIterationInterval)
{
    // Interval in seconds to timer milliseconds, rounded half to even: 0.0625 → 62.5 → 62 and
    // 0.1875 → 187.5 → 188. Zero and tiny intervals are raised to 1 ms.
    const std::pair<double, int> fälle[] = {{0.04, 40}, {0.0625, 62}, {0.1875, 188}, {0.0, 1}, {0.0001, 1}};
    for (const auto& [intervall, ms] : fälle) {
        s.setIterationsIntervall(intervall);
        EXPECT_EQ(s.ZeitgeberIntervall(), ms) << intervall;
    }
    // The last case left 0.0001 s, so the started timer runs at the 1 ms minimum; `TimerStartStop`
    // then stops the running timer.
    s.TimerStart();
    EXPECT_EQ(takt->intervall(), 1);
    s.TimerStartStop();
    EXPECT_FALSE(takt->läuft());
}

TEST_F(Schritt, StillStepKeepsTimeLightsAndCouplingsButRedraws)
{
    kugeln(2);
    s.setIterationsModus(1);
    // A restart makes a full still step of its own (lights, collisions): before the set-up.
    s.Neustart();
    // Phase 1 is given zero duration so that a full step must move the light on, which makes its
    // standing still during the still steps visible.
    s.ErzeugeAmpel(1, 1, 1, 0);
    s.Ampel(1)->setPhasenDauer(1, 0.0);
    s.Objekt(1)->setKopplungsinstanz(3);
    int ereignisse = 0;
    // Both signals count into one variable: a full step raises each once.
    s.Zeitschritt.verbinden([&](double&) { ++ereignisse; });
    s.BerechnungDurchgeführt.verbinden([&] { ++ereignisse; });
    const Bildfeld* vorher = s.Zeichenziel();
    // A step without an argument, and one whose argument is not `true`, only redraws: no events,
    // time stays 0, and the light and the coupling keep their values.
    s.Animationsschritt();
    s.Animationsschritt(QVariant(5)); // only True makes a full step
    EXPECT_EQ(ereignisse, 0);
    EXPECT_EQ(s.ZeitPunkt(), 0.0);
    EXPECT_EQ(s.Ampel(1)->Zustand(), 1);
    EXPECT_EQ(s.Objekt(1)->Kopplungsinstanz(), 3);
    EXPECT_EQ(s.Zeichenziel(), vorher); // two switches: drawn and shown twice
    // A full step raises one time-step and one calculation-done event, and it moves the light from
    // phase 1 to 2 because phase 1 lasts zero.
    s.Animationsschritt(true);
    EXPECT_EQ(ereignisse, 2);
    EXPECT_EQ(s.Ampel(1)->Zustand(), 2);
}

TEST_F(Schritt, DraggingTheTimeMarkerRaisesNoCalculationDone)
{
    int fertig = 0;
    s.BerechnungDurchgeführt.verbinden([&] { ++fertig; });
    // While the time marker is dragged, even a full step must leave the calculation-done event
    // out.
    s.ZeitZiehen = true;
    s.Animationsschritt(true);
    EXPECT_EQ(fertig, 0);
}

// ---- Lights ------------------------------------------------------------------------------------

TEST_F(Schritt, LightReportsItsFirstChangeFromTheStartingPhase)
{
    s.setIterationsModus(1);
    // The first change of both lights falls at tick 125: 124 ticks reach 4.96 s, and the 125th
    // reaches 5.0 s.
    s.setIterationsIntervall(0.04);
    // The extra argument gives light 1 starting phase 3, so its first report runs from 3, not from
    // 1.
    s.ErzeugeAmpel(1, 1, 1, 0, 3);
    s.ErzeugeAmpel(2, 2, 1, 4);
    std::vector<std::array<int, 3>> meldungen;
    s.AmpelUmgesprungen.verbinden([&](short& n, int& von, int& nach) { meldungen.push_back({n, von, nach}); });
    s.TimerStart();
    takt->ticken(124);
    EXPECT_TRUE(meldungen.empty());
    takt->ticken();
    // Reports come in light-number order as (light, from phase, to phase).
    EXPECT_EQ(meldungen, (std::vector<std::array<int, 3>>{{1, 3, 4}, {2, 1, 2}}));
}

TEST_F(Schritt, LightWithAllDurationsZeroEndsInPhaseOneWithoutAReport)
{
    s.ErzeugeAmpel(1, 1, 1, 0);
    int meldungen = 0, wechsel = 0;
    s.AmpelUmgesprungen.verbinden([&](short&, int&, int&) { ++meldungen; });
    // Every phase lasts zero, so one step passes through all four phases.
    for (int p = 1; p <= 4; ++p)
        s.Ampel(1)->setPhasenDauer(p, 0.0);
    // Connected after the durations are set, so only the step's own changes are counted.
    s.Ampel(1)->Umgesprungen.verbinden([&](int, int) { ++wechsel; });
    s.Animationsschritt(true);
    EXPECT_EQ(wechsel, 4);
    EXPECT_EQ(s.Ampel(1)->Zustand(), 1);
    // Coming back to the phase the light started in is not reported as a change.
    EXPECT_EQ(meldungen, 0);
}

// ---- Road grip ---------------------------------------------------------------------------------

TEST_F(Schritt, NearerRoadCentreGivesTheGrip)
{
    kugeln(2);
    // Roads are numbered in creation order, so this one is `Straße(1)` with grip 0.3 and the next
    // is `Straße(2)` with grip 0.9.
    s.ErzeugeStraße(0, 0, 0, 6, QStringLiteral("Grau"), 6.0, 0.7, 0.3);
    s.ErzeugeStraße(2, 0, 0, 6, QStringLiteral("Grau"), 6.0, 0.7, 0.9);
    setze(1, 1.5, 0.0); // nearer to road 2
    setze(2, 50.0, 0.0); // on no road
    s.StraßendatenZuweisen();
    EXPECT_DOUBLE_EQ(E(1).X(Haftung), 0.9);
    // An object on no road gets grip 0.0, not the grip of the nearest road.
    EXPECT_EQ(E(2).X(Haftung), 0.0);
    // The road of the last object marks itself: here none.
    EXPECT_FALSE(s.Straße(1)->Aktuell);
    EXPECT_FALSE(s.Straße(2)->Aktuell);
    // Object 1 lies equally far from both centres, so road 1 wins. Object 2 is the last object and
    // lies on road 1, which marks road 1 as current.
    setze(1, 1.0, 0.0); // equally far: the lower number stays
    setze(2, 0.5, 0.0);
    s.StraßendatenZuweisen();
    EXPECT_DOUBLE_EQ(E(1).X(Haftung), 0.3);
    EXPECT_TRUE(s.Straße(1)->Aktuell);
}

TEST_F(Schritt, RoadDefaultsOfTheCreationMember)
{
    // Colour, edge length, relative lane width and grip all take their default values when left
    // out.
    s.ErzeugeStraße(1, 1, 3, 0);
    EXPECT_EQ(s.Straße(1)->Farbe(), QStringLiteral("MittelGrau"));
    EXPECT_EQ(s.Straße(1)->KantenLänge(), 6.0);
    EXPECT_EQ(s.Straße(1)->RelativeFahrbahnbreite(), 0.7);
    EXPECT_EQ(s.Straße(1)->Haftung(), 0.7);
    // Configuring the type leaves the grip as it was.
    s.KonfigurationStraße(1, 0, 0, 0, 1, QStringLiteral("Rot"));
    EXPECT_EQ(s.Straße(1)->Haftung(), 0.7);
    EXPECT_EQ(s.Straße(1)->Typ(), 1);
    // Road 2 does not exist, so this call changes nothing on road 1.
    s.KonfigurationStraße(2, 0, 0, 0, 5);
    EXPECT_EQ(s.Straße(1)->Typ(), 1);
    // An item created without the permeability argument is permeable.
    s.ErzeugeGegenstand(1, 0, 0, 0, 5.0, 8.0);
    EXPECT_TRUE(s.Gegenstand(1)->Durchlässig);
    EXPECT_EQ(s.Gegenstand(1)->Höhe(), 8.0);
    // A second item gets number 2; `false` makes it solid.
    s.ErzeugeGegenstand(1, 0, 0, 0, {}, {}, QStringLiteral("Rot"), QStringLiteral("Blau"), false);
    EXPECT_FALSE(s.Gegenstand(2)->Durchlässig);
}

// ---- Collisions --------------------------------------------------------------------------------

TEST_F(Schritt, InelasticCollisionOfTwoObjects)
{
    kugeln(2);
    // Momentum 1000 kg × 20 m/s against 3000 kg at rest. Joined, 20000 / 4000 = 5 m/s, which both
    // objects then carry.
    E(1).setX(Geschwindigkeit, 20.0);
    E(2).setX(Masse, 3000.0);
    setze(1, 0.0, 0.0);
    setze(2, 3.01, 0.0);
    std::vector<std::pair<int, int>> stöße;
    s.KollisionsEreignis.verbinden([&](short& a, short& b) { stöße.emplace_back(a, b); });
    s.KollisionsPrüfung();
    EXPECT_TRUE(stöße.empty()); // extents 4 × 2: they touch at 3 m
    setze(2, 3.0, 0.0);
    s.KollisionsPrüfung();
    // After the first collision the two objects share coupling group 1, so a further check finds
    // nothing new between them.
    s.KollisionsPrüfung(); // one group: no second collision
    EXPECT_EQ(stöße, (std::vector<std::pair<int, int>>{{1, 2}}));
    for (int n : {1, 2}) {
        EXPECT_EQ(E(n).X(Geschwindigkeit), 5.0);
        EXPECT_EQ(E(n).Y(Geschwindigkeit), 0.0);
        EXPECT_EQ(E(n).X(Masse), 4000.0);
        EXPECT_EQ(s.Objekt(n)->Kopplungsinstanz(), 1);
    }
    EXPECT_EQ(s.AnzahlKollisionen(), 1);
}

TEST_F(Schritt, SolidItemsStopObjectsRemovedAndPermeableOnesDoNot)
{
    kugeln(1);
    E(1).setX(Geschwindigkeit, 7.0);
    // Item 3 is permeable, and item 4 is solid but removed at once, so the first check meets
    // nothing that stops the object.
    s.ErzeugeGegenstand(3, 0, 0, 0, {}, {}, QStringLiteral("Rot"), QStringLiteral("Blau"), true);
    s.ErzeugeGegenstand(4, 0, 0, 0, {}, {}, QStringLiteral("Rot"), QStringLiteral("Blau"), false);
    s.LöscheAlleGegenstände(4);
    std::vector<std::tuple<int, int, double>> treffer;
    s.KollisionGegenstand.verbinden([&](short& o, int& typ, double& v) { treffer.emplace_back(o, typ, v); });
    s.KollisionsPrüfung();
    EXPECT_TRUE(treffer.empty());
    s.ErzeugeGegenstand(2, 0, 0, 0, {}, {}, QStringLiteral("Rot"), QStringLiteral("Blau"), false);
    s.KollisionsPrüfung();
    // The object already stands still at this item, so a second check reports nothing more.
    s.KollisionsPrüfung(); // already stopped at this item
    ASSERT_EQ(treffer.size(), 1u);
    // Each hit reports object number, item type and the speed before stopping (7 m/s).
    EXPECT_EQ(treffer[0], std::make_tuple(1, 2, 7.0));
    EXPECT_EQ(s.Objekt(1)->Kopplungsinstanz(), -3);
    EXPECT_EQ(E(1).Betrag(Geschwindigkeit), 0.0);
}

TEST_F(Schritt, CollisionCountStopsAtItsLimitAndBadNumbersDoNothing)
{
    kugeln(2);
    // Object 0 and object 3 lie outside the two-object scene and are ignored.
    s.Kollision(0, 1);
    s.Kollision(1, 3);
    EXPECT_EQ(s.AnzahlKollisionen(), 0);
    // 32767 is the largest 16-bit short, the type the collision signals carry.
    for (int i = 0; i < 32767; ++i)
        s.Kollision(1, 2);
    EXPECT_EQ(s.AnzahlKollisionen(), 32767);
    EXPECT_FALSE(s.FehlerKastenSichtbar());
    // One more collision past the limit leaves the count as it is and opens the error box.
    s.Kollision(1, 2);
    EXPECT_EQ(s.AnzahlKollisionen(), 32767);
    EXPECT_TRUE(s.FehlerKastenSichtbar());
    // Clearing resets both the count and the objects' coupling groups to 0.
    s.KollisionenLöschen();
    EXPECT_EQ(s.AnzahlKollisionen(), 0);
    EXPECT_EQ(s.Objekt(2)->Kopplungsinstanz(), 0);
    // With collisions suspended, even a direct call counts nothing.
    s.KollisionAussetzen = true;
    s.Kollision(1, 2);
    EXPECT_EQ(s.AnzahlKollisionen(), 0);
}

TEST_F(Schritt, AHandlerThatClearsTheObjectsEndsTheTest)
{
    kugeln(3);
    s.ErzeugeGegenstand(2, 0, 0, 0, {}, {}, QStringLiteral("Rot"), QStringLiteral("Blau"), false);
    int stöße = 0;
    // The handler deletes every object while the check is still running, so the check must stop
    // after this event instead of visiting deleted objects.
    s.KollisionsEreignis.verbinden([&](short&, short&) {
        ++stöße;
        s.ObjekteLöschen();
    });
    s.KollisionsPrüfung();
    EXPECT_EQ(stöße, 1);
    EXPECT_EQ(s.AnzahlObjekte(), 0.0);
}

// ---- Vector arrows -----------------------------------------------------------------------------

TEST_F(Schritt, ArrowsTakeSiValuesAndAMissingObjectGivesZero)
{
    kugeln(1);
    setze(1, 2.0, 3.0);
    // Three arrows are asked for; the one for object 2 is refused, and the one for object 0 is
    // kept but measures nothing.
    s.ErzeugeVektor(1, QStringLiteral("Tempo"), QStringLiteral("Rot"), QString::fromUtf16(u"LängeProportional"), 1,
                    1, QStringLiteral("u"));
    s.ErzeugeVektor(0, QStringLiteral("Tempo"), QStringLiteral("Rot"), QString::fromUtf16(u"LängeProportional"), 1,
                    1, QStringLiteral("u"));
    s.ErzeugeVektor(2, QStringLiteral("Tempo"), QStringLiteral("Rot"), QString(), 1, 1, QVariant());
    EXPECT_EQ(s.AnzahlVektoren(), 2.0); // object 2 does not exist
    s.Animationsschritt();
    // The model file gives 40 km/h with the factor 0.25: stored is 160, the arrow takes the
    // stored value times the factor.
    EXPECT_EQ(E(1).GrößenAbfrage(QStringLiteral("Tempo"), QStringLiteral("Betrag")), 160.0);
    EXPECT_EQ(s.Vektor(1)->Länge, 40.0);
    EXPECT_NEAR(s.Vektor(1)->Richtungswinkel, -Pi / 2, 1e-12);
    EXPECT_EQ(s.Vektor(1)->FußX, 2.0);
    // Arrow 2 is the one for object 0: zero length, foot at the origin, and no tip.
    EXPECT_EQ(s.Vektor(2)->Länge, 0.0);
    EXPECT_EQ(s.Vektor(2)->FußX, 0.0);
    EXPECT_EQ(s.Vektor(2)->SpitzeX(), 0.0); // not drawn
    EXPECT_NE(s.Vektor(1)->SpitzeX(), 0.0);
}

TEST_F(Schritt, SideViewOfABackwardArrowLeavesItsElevation)
{
    kugeln(1);
    E(1).setX(Geschwindigkeit, -3.0);
    E(1).setz(Geschwindigkeit, 1.0);
    s.ErzeugeVektor(1, Geschwindigkeit, QStringLiteral("Rot"), QString::fromUtf16(u"LängeProportional"), 1, 1,
                    QVariant());
    // Side view with a backward velocity that has an upward part gives the arrow a non-zero
    // elevation.
    s.setPerspektive(QStringLiteral("seitlich"));
    s.Animationsschritt();
    const double h = s.Vektor(1)->Höhenwinkel;
    const double spitze = s.Vektor(1)->SpitzeY();
    // Redrawing after a buffer switch must reuse the elevation from the step and not recompute or
    // flip it.
    s.Zeichnen(false);
    s.Umschalten();
    s.Zeichnen(false);
    EXPECT_EQ(s.Vektor(1)->Höhenwinkel, h);
    EXPECT_EQ(s.Vektor(1)->SpitzeY(), spitze);
}

TEST_F(Schritt, LinearCombinationFollowsItsObject)
{
    kugeln(1);
    E(1).setX(Geschwindigkeit, 3.0);
    // The last argument gives the circle settings; its fourth value, 5.0, becomes the circle
    // radius checked below.
    s.ErzeugeLinearkombi(1, Geschwindigkeit, QStringLiteral("Tempo"), QStringLiteral("Rot"), QStringLiteral("Blau"),
                         QStringLiteral("Gelb"), true, {1.0, 2.0, QStringLiteral("Rot"), 5.0});
    s.Animationsschritt();
    const cLinearkombi& k = *s.Linearkombi(1);
    EXPECT_TRUE(k.Aktiv);
    EXPECT_EQ(k.KreisRadius, 5.0);
    // Combining the velocity of 3 m/s with the model's `Tempo` of 40 gives √(3² + 40²).
    EXPECT_NEAR(k.Länge(3), std::hypot(3.0, 40.0), 1e-12);
    EXPECT_TRUE(k.Kreisberührung());
    // Deleting the arrows also removes the linear combinations.
    s.VektorenLöschen();
    EXPECT_EQ(s.AnzahlLinearkombis(), 0.0);
}

// ---- The scene drawn off-screen ----------------------------------------------------------------

TEST_F(Schritt, SceneOfRoadLightHouseTreeCarAndArrow)
{
    modell(s, QStringLiteral("Wagen"));
    objekte(s, QStringLiteral("Wagen"));
    // Road, light, two items and an arrow placed so that each test point below falls on one part
    // of the scene.
    s.ErzeugeStraße(5, 4, 0, 0);
    s.ErzeugeAmpel(8, 2, 1, 3);
    s.ErzeugeGegenstand(1, 9.2, 6.5, 0, 1.5);
    s.ErzeugeGegenstand(2, 1.5, 6, 0, 2.0);
    s.ErzeugeVektor(1, QStringLiteral("Ausrichtung"), QStringLiteral("Gelb"), QString::fromUtf16(u"LängeProportional"),
                    2.0, 2, QStringLiteral("e"));
    s.setNullpunktAnzeigen(1);
    s.Animationsschritt();
    const QImage& bild = s.sichtbaresBild();
    const double px = s.FlächenPixelFaktor();
    const double H = s.SkalaHöhe();
    // Converts metres to pixels and flips y, since the scene counts upward and the picture counts
    // downward. With the origin shown, y = 6.0 lands at row (H − 6) × px.
    const auto farbeBei = [&](double x, double y) {
        return bild.pixelColor(static_cast<int>(x * px), static_cast<int>((H - y) * px)).rgb();
    };
    EXPECT_EQ(farbeBei(4.0, 6.0), mModell::Farbe(QStringLiteral("MittelGrau")).rgb()); // road
    EXPECT_EQ(farbeBei(6.3, 3.0), mModell::Farbe(QStringLiteral("Rot")).rgb());        // car
    EXPECT_EQ(farbeBei(5.8, 3.05), mModell::Farbe(QStringLiteral("Gelb")).rgb());      // arrow head on the car
    EXPECT_EQ(farbeBei(7.78, 2.0), mModell::Farbe(QStringLiteral("MittelRot")).rgb()); // lamp beside its housing
    EXPECT_EQ(farbeBei(8.0, 2.0), mModell::Farbe(QStringLiteral("Schwarz")).rgb());    // housing
    EXPECT_EQ(farbeBei(9.2, 6.28), mModell::Farbe(QStringLiteral("DunkelRot")).rgb()); // roof
    EXPECT_EQ(farbeBei(10.3, 0.5), QColor(Qt::white).rgb());                           // background
    // No time bar is shown here, so all four values stay zero.
    EXPECT_EQ(s.Zeitleiste(), (std::array<double, 4>{}));
    // The side view draws as well.
    s.setPerspektive(QStringLiteral("seitlich"));
    s.Animationsschritt();
    EXPECT_FALSE(s.sichtbaresBild().isNull());
}

} // namespace
