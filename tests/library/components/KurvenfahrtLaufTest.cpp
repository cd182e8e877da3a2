/*
 * Drives a Kurvenfahrt over recording children and checks, through the children's log, what each
 * entry point does. These entry points are start-up, layout, panel and joystick buttons, the
 * vehicle chooser, the info frame, the output field and a simulation time step. The kit hands out
 * a view that takes its model name from the object file and a steering element that can report a
 * button during its neutral call. It also keeps plain pointers to both so tests can reach them.
 * Each test builds a fresh Aufbau, and most of them start it at 13995 × 10440 with a preset wait
 * frame.
 */
#include "library/components/AufzeichnendeKinder.h"
#include "library/components/Kurvenfahrt.h"
#include "library/components/Verweigerung.h"
#include "library/engine/mBerechnung.h"
#include "tests/library/components/Komponentenpruefung.h"

#include <gtest/gtest.h>

using namespace Quindel;
using namespace Quindel::Pruefung;

namespace {

// The view's object 1 gets its model name from the object file, as the real view does.
class Simulation : public AufzeichnendeSimulation {
public:
    using AufzeichnendeSimulation::AufzeichnendeSimulation;
    // The base records the write first. Then object 1's model name is seeded, so a later read of
    // it during start-up yields "Kurvenfahrt" and not an empty name.
    void setObjektDatei(QString w) override
    {
        AufzeichnendeSimulation::setObjektDatei(w);
        vorgeben(QStringLiteral("ObjektModellName(1)"), QStringLiteral("Kurvenfahrt"));
    }
};

// A steering element that can report a button while it is set to neutral.
class Steuerung : public AufzeichnendeSteuerung {
public:
    using AufzeichnendeSteuerung::AufzeichnendeSteuerung;
    // With knopf set, the button is reported from inside the neutral call, as it would be during a
    // reset. Zero reports nothing.
    void NullStellungSetzen() override
    {
        AufzeichnendeSteuerung::NullStellungSetzen();
        if (knopf)
            JoystickButton(knopf);
    }
    int knopf = 0;
};

class Bausatz : public AufzeichnenderBausatz {
public:
    // The kit's factory stays the owner path: the returned pointer goes to the component, and sim
    // only observes it. It is valid while that component lives.
    std::unique_ptr<iSimulation> neueSimulation(const QString& n) override
    {
        auto s = neu<Simulation>(n);
        sim = s.get();
        return s;
    }
    std::unique_ptr<iSteuerung> neueSteuerung(const QString& n) override
    {
        auto s = neu<Steuerung>(n);
        steuerung = s.get();
        return s;
    }
    Simulation* sim = nullptr;
    Steuerung* steuerung = nullptr;
};

struct Aufbau : Komponentenaufbau<Kurvenfahrt, Bausatz> {
    // Repaints are logged, so the layout tests can see the repaint bracket around the wait frame.
    Aufbau() { neuzeichnenAufzeichnen(); }
    // A started instance with the design size and the form's size of the waiting frame.
    void gestartet()
    {
        // The wait frame's size is preset before start. The centring expected later is (13995 −
        // 3015) / 2 = 5490 and (10440 − 615) / 2 = 4912.5.
        kind("MomentFenster").vorgeben(QStringLiteral("Width"), 3015);
        kind("MomentFenster").vorgeben(QStringLiteral("Height"), 615);
        starten(13995, 10440);
    }
};

} // namespace

TEST(KurvenfahrtStart, InitializeGibtDemModellZwoelfErforderlicheGroessen)
{
    Aufbau a;
    a.k.Initialize();
    const QString liste = Kurvenfahrt::ListeErforderlicheGrößen();
    // Initialize alone writes exactly two lines: the output field's adjustment switch and the
    // model's list of required quantities.
    EXPECT_EQ(a.log(), QStringList({QStringLiteral("Ausgabe.WertAnpassung := 0"),
                                    QStringLiteral("Modell.ListeErforderlicheGrößen(") + liste + u')'}));
    const QStringList einträge = liste.split(u';');
    // The list is split at semicolons, so it must hold exactly twelve entries. The first, second
    // and last entries are compared as whole texts.
    ASSERT_EQ(einträge.size(), 12);
    EXPECT_EQ(einträge.first(), QStringLiteral("Zustand|Position|s|m|1|Vektor|1|1|2|2|0"));
    EXPECT_EQ(einträge[1], QStringLiteral("Zustand|Geschwindigkeit|v|km / h|3,6|Vektor|1|2|0|0|0"));
    EXPECT_EQ(einträge.last(), QStringLiteral("Verzweigung|Haftgrenze|a'Haft|m / s ^ 2|1|Skalar|1|6"));
    EXPECT_TRUE(a.k.AutomatischAnpassen());
    EXPECT_FALSE(a.k.AktualisierungAussetzen());
}

TEST(KurvenfahrtStart, ZwoelfSchritteDannDasEreignisGenauEinmal)
{
    Aufbau a;
    a.k.InitProperties();
    const QString pfad = a.k.eigenschaft(QStringLiteral("Pfad")).toString();
    // The path goes to the diagram, view, model and chooser in this order. Other lines may stand
    // between them.
    EXPECT_TRUE(folge(a.log(), {QStringLiteral("Logo.Anpassung()"), QStringLiteral("Diagramm.Pfad := ") + pfad,
                                QStringLiteral("Simulation.Pfad := ") + pfad, QStringLiteral("Modell.Pfad := ") + pfad,
                                QStringLiteral("FahrzeugwahlFenster.Pfad := ") + pfad}));
    EXPECT_TRUE(folge(a.log(), zeilen({
        "Modell.ModellDatei := Kurvenfahrt.mod", "Simulation.ObjektModellName(1)", "Modell.HauptModellName := ",
        "Modell.ModellEinlesen()", "Simulation.ModellDatei := Kurvenfahrt.mod", "Simulation.ObjekteAktualisieren()",
        "Simulation.ModellAktualisieren()", "Simulation.BezugAktualisieren()",
        "Hintergrund.FarbschemaAktualisieren()", "Ausgabe.FarbschemaAktualisieren()",
        "MomentFenster.Visible := true", "Panel.Visible := true", "MomentFenster.Visible := false",
        "Simulation.MaßstabEinsZu := 200", "Simulation.FarbeHintergrund := Hellgrün",
        "Simulation.SzenarioDatei := Kurvenfahrt.szn", "Simulation.LadeSzenario()", "Simulation.BezugObjekt()",
        "Simulation.Animationsschritt()", "Simulation.ObjektDatei := Kurvenfahrt.obj",
        // The model element gets the main model the object file just created.
        "Modell.HauptModellName := Kurvenfahrt", "Diagramm.KonfigDatei := Kurvenfahrt.ddr",
        "Größenwahl.ListeGrößen := ", "Ausgabe.Titel := Geschwindigkeit (Betrag)",
        "Simulation.ObjektObjektName(1) := Sportwagen", "Simulation.ObjektZeichnungsName(1) := Sportwagen",
        "Simulation.DatenDatei := Kurvenfahrt.dat", "FahrzeugwahlFenster.DatenDatei := Kurvenfahrt.dat",
        "FahrzeugwahlFenster.ModellDatei := Kurvenfahrt.mod", "Modell.TabellenKapitelZuweisen(Sportwagen)",
        "Modell.DatensatzEinlesen(Kurvenfahrt.dat, Sportwagen)", "Simulation.VektorDatei := Kurvenfahrt.vkt",
        "Steuerung.Variante := 1", "Steuerung.NullStellungSetzen()"})));
    // The steering's neutral call is the last child call of the start, after all the file and
    // dataset steps listed above.
    EXPECT_EQ(a.log().last(), QStringLiteral("Steuerung.NullStellungSetzen()"));
    EXPECT_EQ(a.gemeldet, 1);
    EXPECT_TRUE(a.k.StartprozedurGemeldet());
    // Later lets of the model and scenario files do not raise the start notice again. It stays at
    // one.
    a.k.setEigenschaft(QStringLiteral("ModellDatei"), QStringLiteral("b.mod"));
    a.k.setEigenschaft(QStringLiteral("SzenarioDatei"), QStringLiteral("b.szn"));
    EXPECT_EQ(a.gemeldet, 1);

    // Read from a bag, it is raised once as well.
    Aufbau b;
    Plattform::Eigenschaftsbeutel leer;
    Beutel bl(leer);
    // Reading from an empty bag runs the start too and raises the notice once.
    b.k.ReadProperties(bl);
    EXPECT_EQ(b.gemeldet, 1);
}

TEST(KurvenfahrtStart, EinFehlerBeendetDenStartStillOderErreichtDenWirt)
{
    Aufbau a;
    // A refused scenario load ends the start at that call. Under ReadProperties the error goes no
    // further, and no start notice is raised.
    a.kind("Simulation").verweigern(QStringLiteral("LadeSzenario"));
    Plattform::Eigenschaftsbeutel leer;
    Beutel b(leer);
    a.k.ReadProperties(b);
    EXPECT_EQ(a.log().last(), QStringLiteral("Simulation.LadeSzenario() verweigert"));
    EXPECT_EQ(a.gemeldet, 0);
    EXPECT_FALSE(a.k.StartprozedurGemeldet());

    Aufbau c;
    c.kind("Simulation").verweigern(QStringLiteral("LadeSzenario"));
    // Under InitProperties the same refusal reaches the caller as Verweigerung, again without a
    // notice.
    EXPECT_THROW(c.k.InitProperties(), Verweigerung);
    EXPECT_EQ(c.gemeldet, 0);
}

TEST(KurvenfahrtStart, FarbSchemaDreiFaerbtDieZehnKinderInDieserFolge)
{
    Aufbau a;
    a.k.setEigenschaft(QStringLiteral("FarbSchema"), 3);
    // The scheme is also kept in mBerechnung's static member, which the test reads directly.
    EXPECT_EQ(mBerechnung::Farbschema, 3);
    EXPECT_EQ(a.log(), zeilen({"Hintergrund.FarbschemaAktualisieren()", "Modell.FarbschemaAktualisieren()",
                               "Diagramm.FarbschemaAktualisieren()", "Simulation.FarbschemaAktualisieren()",
                               "Steuerung.FarbschemaAktualisieren()", "Panel.FarbschemaAktualisieren()",
                               "Logo.FarbschemaAktualisieren()", "FahrzeugwahlFenster.FarbschemaAktualisieren()",
                               "Größenwahl.FarbschemaAktualisieren()", "Ausgabe.FarbschemaAktualisieren()"}));
    // That static member outlives this instance, so it is reset here to keep it from reaching
    // other tests.
    mBerechnung::zurücksetzen();
}

TEST(KurvenfahrtLayout, EntwurfsgroesseMitAllemGezeigt)
{
    Aufbau a;
    a.gestartet();
    a.k.Resize();
    // The expected placements fit together: 120 + 1575 + 60 = 1755 for the left edge next to the
    // panel, and 1755 + 8050 + 60 = 9865 for the right column. Its width is 13995 − 120 − 9865 =
    // 4010. The two stacked views take 435 + 4912.5 + 60 = 5407.5, and 5407.5 + 4912.5 = 10320 =
    // 10440 − 120. The steering's top is 10320 − 1575 = 8745, and the panel spans 1395 to 8745 −
    // 60.
    a.lagenPrüfen({
        {"Größenwahl", "Left", 1755},  {"Größenwahl", "Width", 8050}, {"Größenwahl", "Top", 120},
        {"Ausgabe", "Left", 9865},     {"Ausgabe", "Width", 4010},    {"Ausgabe", "Top", 120},
        {"Simulation", "Left", 1755},  {"Simulation", "Top", 435},    {"Simulation", "Width", 8050},
        {"Simulation", "Height", 4912.5f}, {"Diagramm", "Left", 1755}, {"Diagramm", "Top", 5407.5f},
        {"Diagramm", "Height", 4912.5f}, {"Diagramm", "Width", 8050}, {"Modell", "Left", 9865},
        {"Modell", "Top", 435},        {"Modell", "Width", 4010},     {"Modell", "Height", 9885},
        {"Steuerung", "Width", 1575},  {"Steuerung", "Height", 1575}, {"Steuerung", "Top", 8745},
        {"Steuerung", "Left", 120},    {"Panel", "Top", 1395},        {"Panel", "Height", 7290},
        {"Panel", "Width", 1575},      {"Logo", "Left", 120},         {"Hintergrund", "Width", 13995},
        {"Hintergrund", "Height", 10440}, {"MomentFenster", "Left", 5490}, {"MomentFenster", "Top", 4912.5f},
    });
    // After the layout the elements are shown and the wait frame is hidden.
    a.gezeigtPrüfen({"Simulation", "Diagramm", "Modell", "Ausgabe", "Größenwahl", "Panel"});
    // The frame shows with a repaint before the elements are hidden and moved.
    EXPECT_TRUE(folge(a.log(), zeilen({"Logo.Anpassung()", "MomentFenster.Visible := true", "Neuzeichnen",
                                       "Simulation.Visible := false", "Panel.Visible := false",
                                       "Simulation.Benutzerleiste := 7", "Simulation.AuswahlLeiste := 1",
                                       "Simulation.LinearKombiAktiv(1) := true", "Modell.Benutzerleiste := 3",
                                       "Panel.SchalterListe := Start / Stop;Zurücksetzen;Kamm'scher Kreis;Fahrzeug auswählen;Simulation ausblenden;Diagramm ausblenden;Modell ausblenden;Ausgabe ausblenden;Simulation fixieren;Diagramm fixieren;Modell fixieren;Ausgabe fixieren",
                                       "Simulation.BezugAktualisieren()", "MomentFenster.Visible := false",
                                       "Neuzeichnen"})));
    // The layout ends with the second repaint, after the wait frame is hidden again.
    EXPECT_EQ(a.log().last(), QStringLiteral("Neuzeichnen"));
}

TEST(KurvenfahrtLayout, OhneAusgabeUndNurModell)
{
    Aufbau a;
    a.gestartet();
    // Without the output row, the view moves up to the top margin of 120. The chooser and output
    // field stay hidden and the chooser is never placed.
    a.k.setEigenschaft(QStringLiteral("AusgabeAnzeigenReal"), 0);
    EXPECT_FLOAT_EQ(a.maß("Simulation", "Top"), 120);
    EXPECT_FALSE(a.sichtbar("Größenwahl"));
    EXPECT_FALSE(a.sichtbar("Ausgabe"));
    EXPECT_FALSE(a.log().contains(QStringLiteral("Größenwahl.Left := 1755")));

    Aufbau m;
    m.gestartet();
    m.k.setEigenschaft(QStringLiteral("AusgabeÄnderungReal"), 0);
    // With the output not fixed, the output field spans the whole area right of the panel: 13995 −
    // 120 − 1755 = 12120. The chooser stays hidden.
    EXPECT_FLOAT_EQ(m.maß("Ausgabe", "Left"), 1755);
    EXPECT_FLOAT_EQ(m.maß("Ausgabe", "Width"), 12120);
    EXPECT_FALSE(m.sichtbar("Größenwahl"));
    m.k.setEigenschaft(QStringLiteral("SimulationAnzeigenReal"), 0);
    m.k.setEigenschaft(QStringLiteral("DiagrammAnzeigen"), 0);
    // With the view and the diagram hidden, the model element takes the full width of 12120 below
    // the output row.
    EXPECT_FLOAT_EQ(m.maß("Modell", "Left"), 1755);
    EXPECT_FLOAT_EQ(m.maß("Modell", "Width"), 12120);
    EXPECT_FLOAT_EQ(m.maß("Modell", "Top"), 435);
    EXPECT_FLOAT_EQ(m.maß("Modell", "Height"), 9885);
}

TEST(KurvenfahrtLayout, EinVerweigertesKindKostetNurSeineAnweisung)
{
    Aufbau a;
    a.gestartet();
    // Two children refuse a write. The layout goes on past each refused write, still sizes the
    // model element, hides the wait frame and gives only the one change notice.
    a.kind("Simulation").verweigern(QStringLiteral("Top"));
    a.kind("Panel").verweigern(QStringLiteral("SchalterListe"));
    a.k.setEigenschaft(QStringLiteral("SimulationAnzeigen"), 1);
    EXPECT_FLOAT_EQ(a.maß("Modell", "Height"), 9885);
    EXPECT_FALSE(a.sichtbar("MomentFenster"));
    EXPECT_EQ(a.geändert, QStringList{QStringLiteral("SimulationAnzeigen")});
}

TEST(KurvenfahrtLayout, AussetzenResizeUndAutomatischeGroessenanpassung)
{
    Aufbau a;
    a.gestartet();
    // While updates are suspended, a resize only adjusts the logo and does no layout.
    a.k.setEigenschaft(QStringLiteral("AktualisierungAussetzen"), true);
    a.log().clear();
    a.k.setInnenmaß(20000, 12000);
    a.k.Resize();
    EXPECT_EQ(a.log(), zeilen({"Logo.Anpassung()"}));

    Aufbau b;
    b.gestartet();
    // Switching automatic resizing off takes a boolean false and logs nothing. Resize then only
    // adjusts the logo.
    b.k.methodeAufrufen(QStringLiteral("AutomatischeGrößenanpassung"), {false});
    EXPECT_TRUE(b.log().isEmpty());
    b.k.Resize();
    EXPECT_EQ(b.log(), zeilen({"Logo.Anpassung()"}));
    b.log().clear();
    // The text "Wahr" counts as true and lays out at once. A call with no argument, or with a text
    // it cannot read as a truth value, throws Verweigerung.
    b.k.methodeAufrufen(QStringLiteral("AutomatischeGrößenanpassung"), {QStringLiteral("Wahr")});
    EXPECT_EQ(b.log().first(), QStringLiteral("Logo.Anpassung()"));
    EXPECT_TRUE(b.log().contains(QStringLiteral("MomentFenster.Visible := false")));
    EXPECT_THROW(b.k.methodeAufrufen(QStringLiteral("AutomatischeGrößenanpassung")), Verweigerung);
    EXPECT_THROW(b.k.methodeAufrufen(QStringLiteral("AutomatischeGrößenanpassung"), {QStringLiteral("vielleicht")}),
                 Verweigerung);
}

TEST(KurvenfahrtPanel, ListeNachDenSichtbarkeitsgliedern)
{
    struct Fall {
        const char* name;
        int wert;
        const char* liste;
    };
    // Each case sets one member to 0 and expects the whole button list. FahrzeugWahl drops
    // "Fahrzeug auswählen", and ModellLeiste drops "Modell fixieren". SimulationAnzeigen drops
    // both view entries, and DiagrammÄnderungReal turns "Diagramm fixieren" into "Diagramm
    // bearbeiten". AusgabeAnzeigenReal shows "Ausgabe einblenden" and drops "Ausgabe fixieren".
    const std::vector<Fall> fälle = {
        {"FahrzeugWahl", 0, "Start / Stop;Zurücksetzen;Kamm'scher Kreis;Simulation ausblenden;Diagramm ausblenden;Modell ausblenden;Ausgabe ausblenden;Simulation fixieren;Diagramm fixieren;Modell fixieren;Ausgabe fixieren"},
        {"ModellLeiste", 0, "Start / Stop;Zurücksetzen;Kamm'scher Kreis;Fahrzeug auswählen;Simulation ausblenden;Diagramm ausblenden;Modell ausblenden;Ausgabe ausblenden;Simulation fixieren;Diagramm fixieren;Ausgabe fixieren"},
        {"SimulationAnzeigen", 0, "Start / Stop;Zurücksetzen;Kamm'scher Kreis;Fahrzeug auswählen;Diagramm ausblenden;Modell ausblenden;Ausgabe ausblenden;Diagramm fixieren;Modell fixieren;Ausgabe fixieren"},
        {"DiagrammÄnderungReal", 0, "Start / Stop;Zurücksetzen;Kamm'scher Kreis;Fahrzeug auswählen;Simulation ausblenden;Diagramm ausblenden;Modell ausblenden;Ausgabe ausblenden;Simulation fixieren;Diagramm bearbeiten;Modell fixieren;Ausgabe fixieren"},
        {"AusgabeAnzeigenReal", 0, "Start / Stop;Zurücksetzen;Kamm'scher Kreis;Fahrzeug auswählen;Simulation ausblenden;Diagramm ausblenden;Modell ausblenden;Ausgabe einblenden;Simulation fixieren;Diagramm fixieren;Modell fixieren"},
    };
    // A fresh started instance per case, so each list reflects only its own change.
    for (const Fall& f : fälle) {
        Aufbau a;
        a.gestartet();
        a.k.setEigenschaft(QString::fromUtf8(f.name), f.wert);
        EXPECT_EQ(a.liste(), QString::fromUtf8(f.liste)) << f.name;
    }
}

TEST(KurvenfahrtPanel, KlicksSchaltenUndMeldenNichts)
{
    Aufbau a;
    a.gestartet();
    // A panel click sets the matching real property, lays out again and relabels the button. It
    // raises no change notice, unlike a let from the host.
    a.k.Panel->Klick(QStringLiteral("Simulation ausblenden"));
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("SimulationAnzeigenReal")).toInt(), 0);
    EXPECT_FALSE(a.sichtbar("Simulation"));
    EXPECT_FLOAT_EQ(a.maß("Diagramm", "Top"), 435);
    EXPECT_TRUE(a.liste().contains(QStringLiteral("Simulation einblenden")));
    a.k.Panel->Klick(QStringLiteral("Modell fixieren"));
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("ModellÄnderungReal")).toInt(), 0);
    EXPECT_TRUE(a.geändert.isEmpty());

    a.log().clear();
    // The circle button toggles KammKreisAnzeigenReal between 0 and 1. Each toggle writes the
    // linear-combination switch, draws without clearing and switches the view.
    a.k.Panel->Klick(QStringLiteral("Kamm'scher Kreis"));
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("KammKreisAnzeigenReal")).toInt(), 0);
    a.k.Panel->Klick(QStringLiteral("Kamm'scher Kreis"));
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("KammKreisAnzeigenReal")).toInt(), 1);
    EXPECT_EQ(a.log(), zeilen({"Simulation.LinearKombiAktiv(1) := false", "Simulation.Zeichnen(false)",
                               "Simulation.Umschalten()", "Simulation.LinearKombiAktiv(1) := true",
                               "Simulation.Zeichnen(false)", "Simulation.Umschalten()"}));

    a.log().clear();
    // Labels are matched exactly: a lower-case variant, an unknown label and an empty one do
    // nothing.
    for (const char* b : {"start / stop", "Unbekannt", ""})
        a.k.Panel->Klick(QString::fromUtf8(b));
    EXPECT_TRUE(a.log().isEmpty());
    a.k.Panel->Klick(QStringLiteral("Start / Stop"));
    EXPECT_EQ(a.log(), zeilen({"Simulation.TimerStartStop()"}));
}

TEST(KurvenfahrtPanel, ZuruecksetzenNeunSchritte)
{
    Aufbau a;
    a.gestartet();
    a.kind("Simulation").vorgeben(QStringLiteral("ObjektBetrag(1, Haftgrenze)"), 7.5);
    // The reset calls run in this order, and the circle radius is copied from the adhesion limit
    // read just before. The run flag is off again once the calls are done.
    a.k.Panel->Klick(QStringLiteral("Zurücksetzen"));
    EXPECT_EQ(a.log(), zeilen({"Steuerung.NullStellungSetzen()", "Simulation.ModellAktualisieren()",
                               "Simulation.ObjekteAktualisieren()", "Simulation.TimerStop()",
                               "Simulation.AufnahmeStarten()", "Simulation.ObjektBetrag(1, Haftgrenze)",
                               "Simulation.LinearKombiKreisRadius(1) := 7,5", "Simulation.Animationsschritt()",
                               "Simulation.Animationsschritt()", "Diagramm.Erstellen()"}));
    EXPECT_FALSE(a.k.ZurücksetzenLäuft());
    // The model element's change resets as well.
    a.log().clear();
    // The model element's change notice runs the same reset, with the same ten log lines.
    a.k.Modell->ModellÄnderung();
    EXPECT_EQ(a.log().size(), 10);
    // An error inside the reset still ends it.
    a.kind("Simulation").verweigern(QStringLiteral("TimerStop"));
    // A refusal inside the reset reaches the caller, yet the run flag is still cleared, so later
    // resets are not blocked.
    EXPECT_THROW(a.k.Modell->ModellÄnderung(), Verweigerung);
    EXPECT_FALSE(a.k.ZurücksetzenLäuft());
}

TEST(KurvenfahrtPanel, JoystickKnoepfe)
{
    Aufbau a;
    a.gestartet();
    a.kind("Simulation").vorgeben(QStringLiteral("MaßstabEinsZu"), 200.0);
    for (int i = 0; i < 3; ++i)
        a.k.Steuerung->JoystickButton(8);
    // Three presses of 8 give 200 × 1.953125, which is 200 × 1.25³. One press of 2 then leaves 200
    // × 1.5625, which is 1.25². Each press also asks the view to adjust its scale.
    EXPECT_DOUBLE_EQ(a.kind("Simulation").wert(QStringLiteral("MaßstabEinsZu")).toDouble(), 200 * 1.953125);
    EXPECT_EQ(a.log().count(QStringLiteral("Simulation.MaßstabsAnpassung()")), 3);
    a.k.Steuerung->JoystickButton(2);
    EXPECT_DOUBLE_EQ(a.kind("Simulation").wert(QStringLiteral("MaßstabEinsZu")).toDouble(), 200 * 1.5625);
    a.log().clear();
    // Numbers other than the single buttons handled here, including 0 and the sums 3 and 5, log
    // nothing.
    for (int n : {3, 0, 64, 5})
        a.k.Steuerung->JoystickButton(n);
    EXPECT_TRUE(a.log().isEmpty());
    struct Fall {
        int nummer;
        const char* zeile;
    };
    for (const Fall& f : {Fall{1, "Simulation.TimerStart()"}, Fall{4, "Simulation.TimerStop()"},
                          Fall{16, "Simulation.WiedergabeStarten()"}, Fall{32, "Diagramm.Erstellen()"}}) {
        a.log().clear();
        a.k.Steuerung->JoystickButton(f.nummer);
        EXPECT_EQ(a.log().last(), QString::fromUtf8(f.zeile)) << f.nummer;
    }
    // A button reported while the reset runs is dropped.
    a.b.steuerung->knopf = 1;
    a.log().clear();
    a.k.Panel->Klick(QStringLiteral("Zurücksetzen"));
    EXPECT_FALSE(a.log().contains(QStringLiteral("Simulation.TimerStart()")));
    a.k.Steuerung->MausAktion();
    EXPECT_EQ(a.log().last(), QStringLiteral("Simulation.TimerStart()"));
}

TEST(KurvenfahrtPanel, FahrzeugwahlInfoUndMethoden)
{
    Aufbau a;
    a.gestartet();
    a.kind("FahrzeugwahlFenster").vorgeben(QStringLiteral("Width"), 4995);
    a.kind("FahrzeugwahlFenster").vorgeben(QStringLiteral("Height"), 4440);
    a.k.Panel->Klick(QStringLiteral("Fahrzeug auswählen"));
    // The chooser window is centred on the form: (13995 − 4995) / 2 = 4500 and (10440 − 4440) / 2
    // = 3000. It is shown after being told the current vehicle.
    EXPECT_FLOAT_EQ(a.maß("FahrzeugwahlFenster", "Left"), 4500);
    EXPECT_FLOAT_EQ(a.maß("FahrzeugwahlFenster", "Top"), 3000);
    EXPECT_TRUE(folge(a.log(), zeilen({"FahrzeugwahlFenster.DarstellungAktualisieren(Sportwagen)",
                                       "FahrzeugwahlFenster.Visible := true"})));
    a.log().clear();
    // A choice sets FahrzeugTyp, passes the vehicle to object 1 and rebuilds the diagram before
    // hiding the window. No change notice reaches the host.
    a.k.FahrzeugwahlFenster->Auswahl(QStringLiteral("Motorrad"));
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("FahrzeugTyp")).toString(), QStringLiteral("Motorrad"));
    EXPECT_TRUE(folge(a.log(), zeilen({"Simulation.ObjektObjektName(1) := Motorrad", "Diagramm.Erstellen()",
                                       "FahrzeugwahlFenster.Visible := false"})));
    EXPECT_TRUE(a.geändert.isEmpty());
    a.log().clear();
    // Cancel only hides the window and keeps the vehicle.
    a.k.FahrzeugwahlFenster->Abbruch(QStringLiteral("Motorrad"));
    EXPECT_EQ(a.log(), zeilen({"FahrzeugwahlFenster.Visible := false"}));

    a.kind("Info").vorgeben(QStringLiteral("Höhe"), 5505.0);
    a.kind("Info").vorgeben(QStringLiteral("Breite"), 6915.0);
    a.log().clear();
    // The logo click sizes the info frame, then centres it: (10440 − 5505) / 2 = 2467.5 and (13995
    // − 6915) / 2 = 3540. It is shown last, and a click on it hides it.
    a.k.Logo->Klick();
    EXPECT_EQ(a.log().first(), QStringLiteral("Info.Größenanpassung(Kurvenfahrt)"));
    EXPECT_FLOAT_EQ(a.maß("Info", "Top"), 2467.5f);
    EXPECT_FLOAT_EQ(a.maß("Info", "Left"), 3540);
    EXPECT_EQ(a.log().last(), QStringLiteral("Info.Visible := true"));
    a.k.Info->Klick();
    EXPECT_FALSE(a.sichtbar("Info"));

    a.kind("Modell").vorgeben(QStringLiteral("ModellGeändert"), true);
    // The host methods forward to the model and the view. ModellGeändert returns the model's own
    // value.
    EXPECT_TRUE(a.k.methodeAufrufen(QStringLiteral("ModellGeändert")).toBool());
    a.log().clear();
    a.k.methodeAufrufen(QStringLiteral("ModellSpeichern"));
    a.k.methodeAufrufen(QStringLiteral("AufzeichnungSpeichern"));
    a.k.methodeAufrufen(QStringLiteral("AufzeichnungÖffnen"));
    EXPECT_EQ(a.log(), zeilen({"Modell.ModellSpeichern()", "Simulation.AufzeichnungSpeichernMitDialog()",
                               "Simulation.AufzeichnungÖffnenMitDialog()"}));
}

TEST(KurvenfahrtAusgabe, TitelTeileUndListen)
{
    Aufbau a;
    a.gestartet();
    EXPECT_EQ(a.kind("Ausgabe").wert(QStringLiteral("Titel")).toString(), QStringLiteral("Geschwindigkeit (Betrag)"));
    a.kind("Simulation").vorgeben(QStringLiteral("ObjektX(1, Geschwindigkeit)"), 3.0);
    a.kind("Simulation").vorgeben(QStringLiteral("ObjektBetrag(1, Geschwindigkeit)"), 5.0);
    double t = 0;
    // On a time step the output gets object 1's magnitude, 5, while the default part is in effect.
    // After AusgabeTeil is set to "Wert", it gets the x value, 3.
    a.k.Simulation->Zeitschritt(t);
    EXPECT_DOUBLE_EQ(a.kind("Ausgabe").wert(QStringLiteral("Wert")).toDouble(), 5.0);
    a.k.setEigenschaft(QStringLiteral("AusgabeTeil"), QStringLiteral("Wert"));
    EXPECT_DOUBLE_EQ(a.kind("Ausgabe").wert(QStringLiteral("Wert")).toDouble(), 3.0);
    a.k.setEigenschaft(QStringLiteral("AusgabeTeil"), QStringLiteral("betrag"));
    // The lower-case "betrag" does not select the magnitude: the value stays 3, while the title
    // shows the text as given.
    EXPECT_DOUBLE_EQ(a.kind("Ausgabe").wert(QStringLiteral("Wert")).toDouble(), 3.0);
    EXPECT_EQ(a.kind("Ausgabe").wert(QStringLiteral("Titel")).toString(), QStringLiteral("Geschwindigkeit (betrag)"));

    a.log().clear();
    short null = 0, eins = 1;
    // A change with arguments 0 and 1 rebuilds nothing. With 2 and 2 the diagram is redefined and
    // the chooser's lists are filled again. The output title is rewritten too.
    a.k.Simulation->DiagrammrelevanteÄnderung(null, eins);
    EXPECT_TRUE(a.log().isEmpty());
    short zwei = 2;
    a.k.Simulation->DiagrammrelevanteÄnderung(zwei, zwei);
    EXPECT_TRUE(folge(a.log(), zeilen({"Diagramm.GrößenDefinieren(Simulation)", "Diagramm.Modus := 1",
                                       "Simulation.ListeNamen(2, true, true)", "Größenwahl.ListeGrößen := ",
                                       "Simulation.ListeSchlüssel(2, true, true)", "Simulation.ListeTeile(2)",
                                       "Ausgabe.Titel := Geschwindigkeit (betrag)"})));

    // A choice in the chooser is taken without a notice to the host.
    a.kind("Größenwahl").vorgeben(QStringLiteral("WertGröße"), QStringLiteral("Position"));
    a.kind("Größenwahl").vorgeben(QStringLiteral("WertTeil"), QStringLiteral("y"));
    // The chooser's part change is taken from its current values and updates the title. Only the
    // two lets above raised notices.
    a.k.Größenwahl->Änderung(QStringLiteral("Teil"));
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("AusgabeTeil")).toString(), QStringLiteral("y"));
    EXPECT_EQ(a.kind("Ausgabe").wert(QStringLiteral("Titel")).toString(), QStringLiteral("Position (y)"));
    EXPECT_TRUE(a.geändert.size() == 2); // the two lets above only

    a.log().clear();
    short o = 1, g = 4;
    double x = 1, y = 2, z = 3;
    // A single diagram value is passed on with its five arguments, a value takeover reads the
    // bound data, and a diagram rebuild stops the timer.
    a.k.Simulation->DiagrammEinzelwert(o, g, x, y, z);
    a.k.Simulation->DiagrammWertübernahme();
    a.k.Diagramm->Rekonstruktion();
    EXPECT_EQ(a.log(), zeilen({"Diagramm.GebundenEinzelwert(1, 4, 1, 2, 3)", "Diagramm.GebundenEinlesen()",
                               "Simulation.TimerStop()"}));
}

TEST(KurvenfahrtLauf, PedaleLenkungUndKreisfarbe)
{
    struct Fall {
        double posY;
        double gas, bremse;
        bool berührt;
        const char* farbe;
    };
    // PosY below zero becomes brake and above zero becomes gas, each by its magnitude, so −0.5
    // gives brake 0.5 and 0.5 gives gas 0.5. The circle and the third vector turn red only when
    // the circle is touched.
    for (const Fall& f : {Fall{0, 0, 0, false, "Grün"}, Fall{-0.5, 0, 0.5, true, "Rot"}, Fall{0.5, 0.5, 0, false, "Grün"}}) {
        Aufbau a;
        a.gestartet();
        a.kind("Steuerung").vorgeben(QStringLiteral("PosX"), -0.25);
        a.kind("Steuerung").vorgeben(QStringLiteral("PosY"), f.posY);
        a.kind("Simulation").vorgeben(QStringLiteral("ObjektBetrag(1, Haftgrenze)"), 8.0);
        a.kind("Simulation").vorgeben(QStringLiteral("LinearKombiKreisberührung(1)"), f.berührt);
        double t = 0.01;
        // One step copies steering, pedals and the adhesion limit, which is 8 here, into object 1
        // and the circle radius.
        a.k.Simulation->Zeitschritt(t);
        auto& s = a.kind("Simulation");
        EXPECT_DOUBLE_EQ(s.wert(QStringLiteral("ObjektX(1, Gas)")).toDouble(), f.gas) << f.posY;
        EXPECT_DOUBLE_EQ(s.wert(QStringLiteral("ObjektX(1, Bremse)")).toDouble(), f.bremse) << f.posY;
        EXPECT_DOUBLE_EQ(s.wert(QStringLiteral("ObjektX(1, Lenkung)")).toDouble(), -0.25);
        EXPECT_DOUBLE_EQ(s.wert(QStringLiteral("LinearKombiKreisRadius(1)")).toDouble(), 8.0);
        EXPECT_EQ(s.wert(QStringLiteral("LinearKombiKreisFarbe(1)")).toString(), QString::fromUtf8(f.farbe));
        EXPECT_EQ(s.wert(QStringLiteral("LinearKombiVektorFarbe(1, 3)")).toString(), QString::fromUtf8(f.farbe));
        // The output value first, then the steering.
        EXPECT_TRUE(folge(a.log(), zeilen({"Ausgabe.Wert := 0", "Steuerung.PosX", "Simulation.ObjektX(1, Lenkung) := -0,25",
                                           "Simulation.ObjektBetrag(1, Haftgrenze)", "Steuerung.PosY"})));
    }
}
