/*
 * Tests how Anhalteweg reacts to panel buttons, input changes, the space key and recording
 * callbacks in its run states (LaufZustand). Each test uses the Anhaltelauf fixture and drives the
 * component with klick, takt and tippen. It then checks the state and the log. The log line
 * "Simulation1.LöscheAlleGegenstände(5)" marks that a run was prepared. The fixture's clock moves
 * 0.25 at each reading, so pauses can be measured by counting "Uhr" lines.
 */
#include "tests/library/components/AnhaltewegAufbau.h"

#include <gtest/gtest.h>

using namespace Quindel::Pruefung;

namespace {

using Befehle = Anhaltelauf;

TEST_F(Befehle, InputChangeDuringARunPreparesAnewWithTheNewValue)
{
    klick("Start");
    ASSERT_TRUE(bis(3));
    log().clear();
    // The child's value is set first; Änderung then reads it as it would read a user's edit.
    b.kind(QStringLiteral("EingabeTempo1"))->vorgeben(QStringLiteral("Wert"), QStringLiteral("50"));
    k.EingabeTempo1->Änderung();
    // A change while running stops scene 1 and prepares it again, which puts the run back in state
    // -1.
    EXPECT_EQ(k.LaufZustand, -1);
    EXPECT_EQ(k.eigenschaft(QStringLiteral("Tempo1")).toDouble(), 50);
    EXPECT_FALSE(b.s1->läuft);
    EXPECT_EQ(log().count(QStringLiteral("Simulation1.LöscheAlleGegenstände(5)")), 1);
    // The prepared scene has placed the vehicle at position 3.
    EXPECT_EQ(b.s1->x(Pos), 3);
    // Ready, a change is only read.
    log().clear();
    b.kind(QStringLiteral("EingabeZeit1"))->vorgeben(QStringLiteral("WertBegriffsNummer"), 1);
    // Here the change comes from the list, so the reaction mode is read from WertBegriffsNummer.
    k.EingabeZeit1->Änderung(QStringLiteral("Liste"));
    EXPECT_EQ(k.eigenschaft(QStringLiteral("ReaktionsModus1")).toInt(), 1);
    EXPECT_TRUE(zeilen(QStringLiteral("Simulation1.LöscheAlleGegenstände")).isEmpty());
}

TEST_F(Befehle, ShowingADiagramReadsTheInputsHidingOnlyLaysOut)
{
    const struct {
        const char* beschriftung;
        int real;
        bool gelesen;
    } fälle[] = {{"Diagramm ausblenden", 0, false}, {"Diagramm einblenden", 1, true}};
    for (const auto& f : fälle) {
        log().clear();
        klick(f.beschriftung);
        EXPECT_EQ(k.eigenschaft(QStringLiteral("DiagrammAnzeigenReal")).toInt(), f.real);
        // Only showing the diagram reads the inputs; both buttons lay out and show MomentFenster.
        EXPECT_EQ(log().contains(QStringLiteral("EingabeTempo1.Wert")), f.gelesen) << f.beschriftung;
        EXPECT_TRUE(log().contains(QStringLiteral("MomentFenster.Visible := true"))) << f.beschriftung;
    }
}

TEST_F(Befehle, ChoosingTheDiagramFourTimesComesBackAndPreparesEachTime)
{
    // Four choices cycle DiagrammArt through 1, 2, 3 and back to 0. Each choice prepares scene 2
    // and returns to state -1, so the next round can start again.
    for (short art : {1, 2, 3, 0}) {
        klick("Start");
        ASSERT_TRUE(bis(1));
        log().clear();
        klick("Diagramm auswählen");
        EXPECT_EQ(k.DiagrammArt, art);
        EXPECT_EQ(k.LaufZustand, -1);
        EXPECT_EQ(log().count(QStringLiteral("Simulation2.LöscheAlleGegenstände(5)")), 1);
    }
}

TEST_F(Befehle, RunCommandsActOnlyInTheirState)
{
    setze("ReaktionsModus1", 1);
    setze("ReaktionsVorgabe1", 3.0);
    klick("Start");
    ASSERT_TRUE(bis(1));
    // In state 1, Start, Bremsen and Weiter are all ignored, so the timer has started only once.
    klick("Start");   // a run is on
    klick("Bremsen"); // before the cue
    klick("Weiter");
    EXPECT_EQ(zeilen(QStringLiteral("Simulation1.TimerStart")).size(), 1);
    EXPECT_EQ(k.LaufZustand, 1);
    ASSERT_TRUE(bis(3));
    klick("Weiter");
    EXPECT_EQ(k.LaufZustand, 3);
    // In the reaction phase the panel brakes whatever the reaction mode.
    klick("Bremsen");
    EXPECT_EQ(k.LaufZustand, 5);
    ASSERT_TRUE(bis(9));
    // In state 9 braking is ignored; Weiter moves to 10 and starts scene 2.
    klick("Bremsen");
    EXPECT_EQ(k.LaufZustand, 9);
    klick("Weiter");
    EXPECT_EQ(k.LaufZustand, 10);
    EXPECT_TRUE(b.s2->läuft);
}

TEST_F(Befehle, KeyStartsBrakesContinuesAndPrepares)
{
    setze("ReaktionsModus2", 2);
    // Before the first cue the key's timer does not run.
    Plattform::Tastatur::gedrückt(32);
    takt();
    EXPECT_EQ(k.LaufZustand, -1);
    Plattform::Tastatur::zurücksetzen();
    klick("Start");
    ASSERT_TRUE(bis(3));
    EXPECT_TRUE(taste->läuft());
    // Once the cue is shown the key timer runs with an interval of 10.
    EXPECT_EQ(taste->intervall(), 10);
    EXPECT_EQ(zeilen(QStringLiteral("Simulation1.WarntextAnzeigen(BREMSEN!")).size(), 1);
    for (int i = 0; i < 40; ++i)
        takt();
    EXPECT_EQ(k.LaufZustand, 3);
    // A press shorter than a tick still counts.
    tippen();
    takt();
    EXPECT_EQ(k.LaufZustand, 5);
    // 0.41 is 41 ticks of 0.01 s: the 40 idle ticks plus the tick that read the press.
    EXPECT_NEAR(k.ReaktionszeitOben, 0.41, 1e-9);
    ASSERT_TRUE(bis(9));
    // An extra tick in state 9 lets the key timer settle before the press.
    takt();
    tippen();
    takt();
    EXPECT_EQ(k.LaufZustand, 10);
    ASSERT_TRUE(bis(11));
    for (int i = 0; i < 50; ++i)
        takt();
    EXPECT_EQ(k.LaufZustand, 11);
    tippen();
    takt();
    EXPECT_EQ(k.LaufZustand, 13);
    ASSERT_TRUE(bisEnde());
    ASSERT_EQ(k.LaufZustand, 14);
    // After the end, one press prepares the run (-1) and the next starts it (0).
    tippen();
    takt();
    EXPECT_EQ(k.LaufZustand, -1);
    tippen();
    takt();
    EXPECT_EQ(k.LaufZustand, 0);
}

TEST_F(Befehle, KeyDoesNotBrakeAGivenReactionNorInTheRepetition)
{
    setze("ReaktionsModus1", 1);
    setze("ReaktionsVorgabe1", 5.0);
    klick("Start");
    ASSERT_TRUE(bis(3));
    tippen();
    takt();
    EXPECT_EQ(k.LaufZustand, 3);
    // With a given reaction the key does not brake. After Neustart the key is also ignored while a
    // repetition is active, even in key mode 2.
    klick("Neustart");
    setze("ReaktionsModus1", 2);
    klick("Start");
    k.WiederholungAktiv = 1;
    ASSERT_TRUE(bis(3));
    tippen();
    takt();
    EXPECT_EQ(k.LaufZustand, 3);
}

TEST_F(Befehle, RepeatPausesBeforeItStartsAndRepeatsByItself)
{
    setze("ReaktionsModus1", 1);
    klick("Start");
    ASSERT_TRUE(bis(9));
    klick("Weiter");
    ASSERT_TRUE(bisEnde());
    ASSERT_TRUE(k.WiederholenMöglich);
    ASSERT_TRUE(k.LaufSchalter.isEmpty());
    log().clear();
    // Resetting the clock makes the readings start at 0.25.
    uhr = 0;
    klick("Wiederholen");
    // Prepared, then a pause of more than 1 s, then started.
    const qsizetype vorbereitet = log().indexOf(QStringLiteral("Simulation1.LöscheAlleGegenstände(5)"));
    const qsizetype gestartet = log().indexOf(QStringLiteral("Simulation1.TimerStart()"));
    ASSERT_GE(vorbereitet, 0);
    ASSERT_GT(gestartet, vorbereitet);
    // The pause starts at reading 0.25 and ends at the first reading more than 1 s later.
    // 1.25−0.25 is exactly 1, so the pause ends at 1.5 (1.25 s).
    EXPECT_EQ(log().mid(vorbereitet, gestartet - vorbereitet).filter(QStringLiteral("Uhr ")).last(),
              QStringLiteral("Uhr 1,5"));
    EXPECT_EQ(k.LaufZustand, 0);
    EXPECT_EQ(k.WiederholungAktiv, 1);
    // The repetition needs no command: it continues at once and repeats after its end.
    ASSERT_TRUE(bis(14));
    EXPECT_EQ(zeilen(QStringLiteral("Simulation2.TimerStart")).size(), 1);
    log().clear();
    uhr = 0;
    // A single tick in state 14 waits, prepares and restarts, ending in state 0.
    takt();
    EXPECT_EQ(k.LaufZustand, 0);
    const QStringList uhren = log().filter(QStringLiteral("Uhr "));
    // More than 3 s: readings from 0.25 to 3.5; more than 1 s: from 3.75 to 5.
    ASSERT_EQ(uhren.size(), 20);
    EXPECT_EQ(uhren[13], QStringLiteral("Uhr 3,5"));
    // The preparation falls between the two pauses, and the start comes after the second pause's
    // last reading.
    const qsizetype neu = log().indexOf(QStringLiteral("Simulation1.LöscheAlleGegenstände(5)"));
    EXPECT_GT(neu, log().indexOf(QStringLiteral("Uhr 3,5")));
    EXPECT_LT(neu, log().indexOf(QStringLiteral("Uhr 3,75")));
    EXPECT_GT(log().indexOf(QStringLiteral("Simulation1.TimerStart()")), log().indexOf(QStringLiteral("Uhr 5")));
    // "Neustart" ends the repetition.
    klick("Neustart");
    EXPECT_EQ(k.WiederholungAktiv, 0);
}

TEST_F(Befehle, RecordingsFeedTheDiagramsOnlyWithoutARunScheme)
{
    // Vorgabe 1 keeps the recordings from the diagrams; Vorgabe 0 forwards each one.
    for (int vorgabe : {1, 0}) {
        setze("Vorgabe", vorgabe);
        log().clear();
        short o = 1, g = 2, n = 1;
        double x = 1, y = 2, z = 3;
        b.s2->DiagrammEinzelwert(o, g, x, y, z);
        b.s2->DiagrammWertübernahme();
        b.s1->DiagrammrelevanteÄnderung(n, o);
        const bool gefüttert = vorgabe == 0;
        EXPECT_EQ(log().contains(QStringLiteral("Diagramm2.GebundenEinzelwert(1, 2, 1, 2, 3)")), gefüttert);
        EXPECT_EQ(log().contains(QStringLiteral("Diagramm2.GebundenEinlesen()")), gefüttert);
        EXPECT_EQ(log().contains(QStringLiteral("Diagramm1.GrößenDefinieren(Simulation1)")), gefüttert);
    }
}

TEST_F(Befehle, ChosenVehicleIsHiddenNamedAndPrepared)
{
    klick("Start");
    ASSERT_TRUE(bis(1));
    log().clear();
    b.kind(QStringLiteral("FahrzeugwahlFenster"))->vorgeben(QStringLiteral("Visible"), true);
    k.FahrzeugwahlFenster->Auswahl(QStringLiteral("Sportwagen"));
    // The window is hidden first and the vehicle named second, before the run is prepared again
    // with the new object.
    EXPECT_EQ(log().first(), QStringLiteral("FahrzeugwahlFenster.Visible := false"));
    EXPECT_EQ(log().indexOf(QStringLiteral("Simulation1.ObjektObjektName(1) := Sportwagen")), 1);
    EXPECT_EQ(k.LaufZustand, -1);
    EXPECT_TRUE(log().contains(QStringLiteral("Simulation1.ErzeugeObjekt(Sportwagen, Bewegung, Sportwagen, Sportwagen, Gelb, )")));
}

} // namespace
