/*
 * Tests the Punktmassen component's start, panel commands, collision flags per time step and
 * layout against recording children. A local Simulation view clears couplings along with
 * collisions, and the local kit builds that view, so a reset really unbinds objects. Aufbau
 * records redraws. Its gestartet gives a started instance at inner size 10995×7995 with a 465-high
 * object bar, and schritt runs one time step. Tests call Initialize before InitProperties, and
 * compare whole logs or check with folge that lines appear in a given order.
 */
#include "library/components/AufzeichnendeKinder.h"
#include "library/components/Punktmassen.h"
#include "library/components/Verweigerung.h"
#include "library/engine/mBerechnung.h"
#include "tests/library/components/Komponentenpruefung.h"

#include <gtest/gtest.h>

using namespace Quindel;
using namespace Quindel::Pruefung;

namespace {

// A view whose couplings are cleared as the real view clears them.
class Simulation : public AufzeichnendeSimulation {
public:
    using AufzeichnendeSimulation::AufzeichnendeSimulation;
    // Each coupling from 1 to AnzahlObjekte is set to 0 after the base class records the call. The
    // count read here is itself logged, which is why the reset test removes those lines before
    // comparing.
    void KollisionenLöschen() override
    {
        AufzeichnendeSimulation::KollisionenLöschen();
        for (int i = 1; i <= AnzahlObjekte(); ++i)
            vorgeben(QStringLiteral("Kopplung(%1)").arg(i), 0);
    }
};

class Bausatz : public AufzeichnenderBausatz {
public:
    // The kit builds the Simulation child as the view above instead of the plain recording one.
    std::unique_ptr<iSimulation> neueSimulation(const QString& n) override { return neu<Simulation>(n); }
};

struct Aufbau : Komponentenaufbau<Punktmassen, Bausatz> {
    // Redraws are recorded too, which puts the "Neuzeichnen" line into the start log below.
    Aufbau() { neuzeichnenAufzeichnen(); }
    // A started instance with the form's size of the object bar.
    void gestartet()
    {
        // The bar's height must be set before the start, because the layout places the size list
        // and output below it: 120 + 465 + 60 gives their Top of 645.
        kind("Objektleiste").vorgeben(QStringLiteral("Height"), 465);
        starten(10995, 7995);
    }
    void schritt()
    {
        // One time step of 0.01 drives the per-step collision flagging.
        double t = 0.01;
        k.Simulation->Zeitschritt(t);
    }
};

// This is the panel's full list with the object bar available and shown. Entries are separated by
// semicolons, and tests swap one entry to check a toggle.
const char* const Standardliste =
    "Start / Stop;Zurücksetzen;Objektleiste ausblenden;Simulation ausblenden;Diagramm ausblenden;Modell ausblenden;"
    "Ausgabe ausblenden;Simulation fixieren;Diagramm fixieren;Modell fixieren;Ausgabe fixieren";

} // namespace

TEST(PunktmassenStart, InitializeGibtDreiErforderlicheGroessen)
{
    Aufbau a;
    // Initialize sets the output's adjustment to 0 and then publishes three required quantities,
    // with decimals in the locale's notation such as "0,4".
    a.k.Initialize();
    const QString liste = QStringLiteral("Zustand|Position|s|m|1|Vektor|1|1|2|2|0;Zustand|Zeit|t|s|1|Skalar|2|1|0;"
                                         "Parameter|Ausdehnung|V|m|1|Vektor|1|2|0,4|0,4|0,4");
    EXPECT_EQ(Punktmassen::ListeErforderlicheGrößen(), liste);
    EXPECT_EQ(a.log(), QStringList({QStringLiteral("Ausgabe.WertAnpassung := 0"),
                                    QStringLiteral("Modell.ListeErforderlicheGrößen(") + liste + u')'}));
    // Before any property is set, the object bar counts as visible and automatic adjustment is on.
    EXPECT_EQ(a.k.ObjektleisteSichtbar(), 1);
    EXPECT_TRUE(a.k.AutomatischAnpassen());
}

TEST(PunktmassenStart, ZwoelfSchritteDannDasEreignisGenauEinmal)
{
    Aufbau a;
    a.k.Initialize();
    a.log().clear();
    // The path goes to Logo, Diagramm, Simulation and Modell before the model, scenario, data,
    // colours, bar, objects, diagram, sizes, output title, redraw and vectors follow.
    a.k.InitProperties();
    const QString pfad = a.k.eigenschaft(QStringLiteral("Pfad")).toString();
    EXPECT_TRUE(folge(a.log(), {QStringLiteral("Logo.Anpassung()"), QStringLiteral("Diagramm.Pfad := ") + pfad,
                                QStringLiteral("Simulation.Pfad := ") + pfad, QStringLiteral("Modell.Pfad := ") + pfad}));
    EXPECT_TRUE(folge(a.log(), zeilen({
        "Modell.ModellDatei := Punktmassen.mod", "Modell.ModellEinlesen()", "Simulation.ModellDatei := Punktmassen.mod",
        "Simulation.ObjekteAktualisieren()", "Simulation.ModellAktualisieren()", "Simulation.BezugAktualisieren()",
        // Before the bar is connected: the bar does nothing yet.
        "Objektleiste.ListenBestücken()",
        "Simulation.SzenarioDatei := Punktmassen.szn", "Simulation.LadeSzenario()", "Simulation.Animationsschritt()",
        "Simulation.DatenDatei := Punktmassen.dat", "Simulation.ObjekteAktualisieren()",
        "Simulation.BezugAktualisieren()", "Hintergrund.FarbschemaAktualisieren()",
        "Objektleiste.FarbschemaAktualisieren()", "MomentFenster.Visible := true", "MomentFenster.Visible := false",
        "Objektleiste.Simulation := Simulation", "Objektleiste.Modell := Modell", "Objektleiste.ListenBestücken()",
        "Simulation.ObjektDatei := Punktmassen.obj", "Objektleiste.FelderBestücken()",
        "Diagramm.KonfigDatei := Punktmassen.ddr", "Größenwahl.ListeGrößen := ",
        "Ausgabe.Titel := Geschwindigkeit (Betrag)", "Neuzeichnen", "Simulation.VektorDatei := Punktmassen.vkt"})));
    // The vector file is the final step, so nothing follows it.
    EXPECT_EQ(a.log().last(), QStringLiteral("Simulation.VektorDatei := Punktmassen.vkt"));
    // The component leaves the main model, scale, background and camera to others.
    for (const QString& z : a.log()) {
        EXPECT_FALSE(z.startsWith(QStringLiteral("Modell.HauptModellName"))) << z.toStdString();
        EXPECT_FALSE(z.startsWith(QStringLiteral("Simulation.MaßstabEinsZu"))) << z.toStdString();
        EXPECT_FALSE(z.startsWith(QStringLiteral("Simulation.FarbeHintergrund"))) << z.toStdString();
        EXPECT_FALSE(z.startsWith(QStringLiteral("Simulation.BezugObjekt"))) << z.toStdString();
    }
    // gemeldet counts the start event. Later lets, even one that reconnects the bar, must not
    // raise it again.
    EXPECT_EQ(a.gemeldet, 1);
    a.k.setEigenschaft(QStringLiteral("ModellDatei"), QStringLiteral("b.mod"));
    a.k.setEigenschaft(QStringLiteral("ObjektLeisteAnzeigen"), 1);
    EXPECT_EQ(a.gemeldet, 1);

    // A restored instance shows the bar again and is reported once.
    Aufbau b;
    Plattform::Eigenschaftsbeutel leer;
    Beutel bl(leer);
    // ReadProperties from an empty bag starts the instance as InitProperties does, with the same
    // single event and the bar shown.
    b.k.ReadProperties(bl);
    EXPECT_EQ(b.gemeldet, 1);
    EXPECT_TRUE(b.sichtbar("Objektleiste"));
}

TEST(PunktmassenStart, FarbSchemaFaerbtNeunKinderInDieserFolge)
{
    Aufbau a;
    // Setting FarbSchema stores the value in mBerechnung's global scheme and then refreshes nine
    // children, background first and object bar last.
    a.k.setEigenschaft(QStringLiteral("FarbSchema"), 4);
    EXPECT_EQ(mBerechnung::Farbschema, 4);
    EXPECT_EQ(a.log(), zeilen({"Hintergrund.FarbschemaAktualisieren()", "Modell.FarbschemaAktualisieren()",
                               "Diagramm.FarbschemaAktualisieren()", "Simulation.FarbschemaAktualisieren()",
                               "Panel.FarbschemaAktualisieren()", "Logo.FarbschemaAktualisieren()",
                               "Größenwahl.FarbschemaAktualisieren()", "Ausgabe.FarbschemaAktualisieren()",
                               "Objektleiste.FarbschemaAktualisieren()"}));
    // The global scheme is reset so other tests see the default.
    mBerechnung::zurücksetzen();
}

TEST(PunktmassenStart, LetsDerObjektleisteUndModellAenderung)
{
    Aufbau a;
    a.gestartet();
    // A new object file is passed to the view, and only the bar's fields are refilled, not its
    // lists.
    a.k.setEigenschaft(QStringLiteral("ObjektDatei"), QStringLiteral("Kugeln.obj"));
    EXPECT_EQ(a.log(), zeilen({"Simulation.ObjektDatei := Kugeln.obj", "Objektleiste.FelderBestücken()"}));
    a.log().clear();
    // Making the bar available connects it to view and model before its lists are refilled.
    a.k.setEigenschaft(QStringLiteral("ObjektLeisteAnzeigen"), 1);
    EXPECT_TRUE(folge(a.log(), zeilen({"MomentFenster.Visible := false", "Objektleiste.Simulation := Simulation",
                                       "Objektleiste.Modell := Modell", "Objektleiste.ListenBestücken()"})));
    a.log().clear();
    // A scenario file loads the scenario and draws one animation step, nothing more.
    a.k.setEigenschaft(QStringLiteral("SzenarioDatei"), QStringLiteral("b.szn"));
    EXPECT_EQ(a.log(), zeilen({"Simulation.SzenarioDatei := b.szn", "Simulation.LadeSzenario()",
                               "Simulation.Animationsschritt()"}));

    // A saved model refills the bar's lists and fields, then resets.
    a.log().clear();
    // ModellÄnderung refills the bar, applies the data file and ends like a reset, with the
    // diagram rebuilt last.
    a.k.Modell->ModellÄnderung();
    ASSERT_GE(a.log().size(), 3);
    EXPECT_EQ(a.log().mid(0, 3), zeilen({"Objektleiste.ListenBestücken()", "Objektleiste.FelderBestücken()",
                                         "Simulation.DatenDatei := Punktmassen.dat"}));
    EXPECT_EQ(a.log().last(), QStringLiteral("Diagramm.Erstellen()"));
}

TEST(PunktmassenPanel, ListeUndObjektleiste)
{
    Aufbau a;
    a.gestartet();
    // A started instance lists every entry, with the bar available and shown.
    EXPECT_EQ(a.liste(), QString::fromUtf8(Standardliste));
    EXPECT_TRUE(a.sichtbar("Objektleiste"));

    // The toggle entry's text flips between "ausblenden" and "einblenden" in place, keeping the
    // list order.
    a.k.Panel->Klick(QStringLiteral("Objektleiste ausblenden"));
    EXPECT_EQ(a.k.ObjektleisteSichtbar(), 0);
    EXPECT_EQ(a.liste(), QString::fromUtf8(Standardliste)
                             .replace(QStringLiteral("Objektleiste ausblenden"), QStringLiteral("Objektleiste einblenden")));
    EXPECT_FALSE(a.sichtbar("Objektleiste"));
    a.k.Panel->Klick(QStringLiteral("Objektleiste einblenden"));
    EXPECT_EQ(a.liste(), QString::fromUtf8(Standardliste));
    EXPECT_TRUE(a.sichtbar("Objektleiste"));
    // Panel toggles of the bar send no change notice.
    EXPECT_TRUE(a.geändert.isEmpty());

    // Not available: neither entry, and the panel's commands cannot show the bar.
    a.k.setEigenschaft(QStringLiteral("ObjektLeisteAnzeigen"), 0);
    EXPECT_FALSE(a.liste().contains(QStringLiteral("Objektleiste")));
    EXPECT_FALSE(a.sichtbar("Objektleiste"));
    a.k.Panel->Klick(QStringLiteral("Objektleiste einblenden"));
    EXPECT_FALSE(a.sichtbar("Objektleiste"));
    a.k.setEigenschaft(QStringLiteral("ObjektLeisteAnzeigen"), 2);
    EXPECT_FALSE(a.sichtbar("Objektleiste")); // a product other than 1 neither places nor shows it
    EXPECT_FALSE(a.liste().contains(QStringLiteral("Objektleiste")));
}

TEST(PunktmassenPanel, KlicksUndMethoden)
{
    Aufbau a;
    a.gestartet();
    a.k.Panel->Klick(QStringLiteral("Simulation ausblenden"));
    // Hiding the view through the panel sets SimulationAnzeigenReal to 0 and swaps its entry's
    // text.
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("SimulationAnzeigenReal")).toInt(), 0);
    EXPECT_TRUE(a.liste().contains(QStringLiteral("Simulation einblenden")));
    a.log().clear();
    // Entries of other components, a wrong letter case and an empty text match no command and log
    // nothing.
    for (const char* b : {"Kamm'scher Kreis", "Fahrzeug auswählen", "objektleiste ausblenden", ""})
        a.k.Panel->Klick(QString::fromUtf8(b));
    EXPECT_TRUE(a.log().isEmpty());
    // Start / Stop toggles the view's timer.
    a.k.Panel->Klick(QStringLiteral("Start / Stop"));
    EXPECT_EQ(a.log(), zeilen({"Simulation.TimerStartStop()"}));

    // With the info box 3995 wide and 1995 high on a 10995×7995 form, centring gives Top (7995 −
    // 1995) / 2 = 3000 and Left (10995 − 3995) / 2 = 3500.
    a.kind("Info").vorgeben(QStringLiteral("Höhe"), 1995.0);
    a.kind("Info").vorgeben(QStringLiteral("Breite"), 3995.0);
    a.log().clear();
    a.k.methodeAufrufen(QStringLiteral("InfoAnzeigen"));
    EXPECT_EQ(a.log().first(), QStringLiteral("Info.Größenanpassung(Punktmassen)"));
    EXPECT_FLOAT_EQ(a.maß("Info", "Top"), 3000);
    EXPECT_FLOAT_EQ(a.maß("Info", "Left"), 3500);
    a.log().clear();
    a.k.methodeAufrufen(QStringLiteral("ModellSpeichern"));
    a.k.methodeAufrufen(QStringLiteral("AufzeichnungÖffnen"));
    EXPECT_EQ(a.log(), zeilen({"Modell.ModellSpeichern()", "Simulation.AufzeichnungÖffnenMitDialog()"}));
    a.log().clear();
    a.k.methodeAufrufen(QStringLiteral("Zurücksetzen"));
    EXPECT_EQ(a.log().last(), QStringLiteral("Diagramm.Erstellen()"));
    // SimulationZurücksetzen is not a method of this component, so the call is refused.
    EXPECT_THROW(a.k.methodeAufrufen(QStringLiteral("SimulationZurücksetzen")), Verweigerung);
}

TEST(PunktmassenPanel, ZuruecksetzenUndDieWartendeDatenDatei)
{
    Aufbau a;
    a.gestartet();
    // The new data file waits: the view keeps Punktmassen.dat until the next reset applies it.
    a.k.setEigenschaft(QStringLiteral("DatenDatei"), QStringLiteral("Neu.dat"));
    EXPECT_EQ(a.kind("Simulation").wert(QStringLiteral("DatenDatei")).toString(), QStringLiteral("Punktmassen.dat"));
    a.log().clear();
    a.k.Panel->Klick(QStringLiteral("Zurücksetzen"));
    a.log().removeAll(QStringLiteral("Simulation.AnzahlObjekte")); // the stand-in's own count
    // A reset applies the waiting data file. It clears collisions and refreshes the model between
    // suspending and resuming collision handling, then stops the timer, draws one step and
    // rebuilds the diagram.
    EXPECT_EQ(a.log(), zeilen({"Simulation.DatenDatei := Neu.dat", "Simulation.ObjekteAktualisieren()",
                               "Simulation.BezugAktualisieren()", "Simulation.KollisionAussetzen := true",
                               "Simulation.KollisionenLöschen()", "Simulation.ModellAktualisieren()",
                               "Simulation.ObjekteAktualisieren()", "Simulation.KollisionAussetzen := false",
                               "Simulation.TimerStop()", "Simulation.Animationsschritt()", "Diagramm.Erstellen()"}));
    EXPECT_EQ(a.geändert, QStringList{QStringLiteral("DatenDatei")}); // the let's notice only

    // A refresh that fails passes its error on, and collisions are handled again.
    a.kind("Simulation").verweigern(QStringLiteral("ModellAktualisieren"));
    // The refused refresh leaves Zurücksetzen by an exception, yet KollisionAussetzen is back to
    // false afterwards.
    EXPECT_THROW(a.k.Zurücksetzen(), Verweigerung);
    EXPECT_FALSE(a.kind("Simulation").wert(QStringLiteral("KollisionAussetzen")).toBool());
}

TEST(PunktmassenLauf, KollisionSagtJedemObjektObEsGebundenIst)
{
    struct Fall {
        const char* wozu;
        std::vector<int> kopplungen;
        std::vector<double> kollision;
    };
    // Couplings are given per object from 1. In every case here, an object with a nonzero coupling
    // gets Kollision 1 and one with 0 gets 0, whatever the sign or group number.
    const std::vector<Fall> fälle = {
        {"1 und 2 gekoppelt", {1, 1, 0}, {1, 1, 0}},
        {"3 von Gegenstand 2 gestoppt", {0, 0, -2}, {0, 0, 1}},
        {"zwei Gruppen und ein Gegenstand", {2, -1, 2, 3, 3}, {1, 1, 1, 1, 1}},
        {"alle frei", {0, 0}, {0, 0}},
    };
    for (const Fall& f : fälle) {
        Aufbau a;
        a.gestartet();
        auto& s = a.kind("Simulation");
        // The object count goes to the view first, since the step reads the couplings up to it.
        s.vorgeben(QStringLiteral("AnzahlObjekte"), static_cast<int>(f.kopplungen.size()));
        for (std::size_t i = 0; i < f.kopplungen.size(); ++i)
            s.vorgeben(QStringLiteral("Kopplung(%1)").arg(i + 1), f.kopplungen[i]);
        a.schritt();
        for (std::size_t i = 0; i < f.kollision.size(); ++i) {
            // ObjektX(i, Kollision) must have been written for each object, not merely left unset.
            const QVariant w = s.wert(QStringLiteral("ObjektX(%1, Kollision)").arg(i + 1));
            ASSERT_TRUE(w.isValid()) << f.wozu << " " << i + 1;
            EXPECT_DOUBLE_EQ(w.toDouble(), f.kollision[i]) << f.wozu << " " << i + 1;
        }
        // The output value first, then the couplings, each read once.
        EXPECT_TRUE(folge(a.log(), zeilen({"Ausgabe.Wert := 0", "Simulation.AnzahlObjekte", "Simulation.Kopplung(1)"})));
        EXPECT_EQ(a.log().count(QStringLiteral("Simulation.AnzahlObjekte")), 1) << f.wozu;
    }
}

TEST(PunktmassenLauf, NachDemZuruecksetzenIstKeinesMehrGebunden)
{
    Aufbau a;
    a.gestartet();
    auto& s = a.kind("Simulation");
    // Objects 1 and 2 share coupling 1, and object 3 is free.
    s.vorgeben(QStringLiteral("AnzahlObjekte"), 3);
    for (int i = 1; i <= 3; ++i)
        s.vorgeben(QStringLiteral("Kopplung(%1)").arg(i), i == 3 ? 0 : 1);
    a.schritt();
    EXPECT_DOUBLE_EQ(s.wert(QStringLiteral("ObjektX(2, Kollision)")).toDouble(), 1);
    // The reset clears the couplings through the view above, so the next step flags no object.
    a.k.Panel->Klick(QStringLiteral("Zurücksetzen"));
    a.schritt();
    for (int i = 1; i <= 3; ++i)
        EXPECT_DOUBLE_EQ(s.wert(QStringLiteral("ObjektX(%1, Kollision)").arg(i)).toDouble(), 0) << i;

    // Without objects nothing is written; a model without "Kollision" is the view's to ignore.
    Aufbau leer;
    // With no object count given, the step writes no collision value at all.
    leer.gestartet();
    leer.schritt();
    for (const QString& z : leer.log())
        EXPECT_FALSE(z.contains(QStringLiteral("Kollision"))) << z.toStdString();
}

TEST(PunktmassenLayout, MitObjektleisteUndAllemGezeigt)
{
    Aufbau a;
    a.gestartet();
    // For 10995×7995, the panel at Left 120 and 1575 wide puts the bar at 120 + 1575 + 60 = 1755,
    // 9120 wide, which keeps 120 at the right. The size list ends where the output begins, at 1755
    // + 6050 + 60 = 7865, and the output is 3010 wide. View and diagram split 7875 − 960 − 60 =
    // 6855 into two heights of 3427.5, with the diagram at 960 + 3427.5 + 60 = 4447.5. The model
    // fills 960 to 7875, 6915 high.
    a.k.Resize();
    a.lagenPrüfen({
        {"Panel", "Top", 1395},          {"Panel", "Height", 6480},       {"Panel", "Left", 120},
        {"Panel", "Width", 1575},        {"Objektleiste", "Left", 1755},  {"Objektleiste", "Top", 120},
        {"Objektleiste", "Width", 9120}, {"Größenwahl", "Left", 1755},    {"Größenwahl", "Width", 6050},
        {"Größenwahl", "Top", 645},      {"Ausgabe", "Left", 7865},       {"Ausgabe", "Width", 3010},
        {"Ausgabe", "Top", 645},         {"Simulation", "Left", 1755},    {"Simulation", "Top", 960},
        {"Simulation", "Width", 6050},   {"Simulation", "Height", 3427.5f}, {"Diagramm", "Left", 1755},
        {"Diagramm", "Top", 4447.5f},    {"Diagramm", "Height", 3427.5f}, {"Diagramm", "Width", 6050},
        {"Modell", "Left", 7865},        {"Modell", "Top", 960},          {"Modell", "Width", 3010},
        {"Modell", "Height", 6915},      {"Hintergrund", "Width", 10995}, {"Hintergrund", "Height", 7995},
    });
    a.gezeigtPrüfen({"Simulation", "Diagramm", "Modell", "Ausgabe", "Größenwahl", "Objektleiste", "Panel"});
    // MomentFenster is shown for the whole layout and hidden last. The bar is hidden before the
    // toolbars get 7, 7 and 3, and is shown again with the other children.
    EXPECT_TRUE(folge(a.log(), zeilen({"MomentFenster.Visible := true", "Objektleiste.Visible := false",
                                       "Simulation.Benutzerleiste := 7", "Simulation.AuswahlLeiste := 7",
                                       "Modell.Benutzerleiste := 3", "Größenwahl.Visible := true",
                                       "Objektleiste.Visible := true", "Panel.Visible := true",
                                       "MomentFenster.Visible := false"})));
    // The layout never touches the view's LinearKombiAktiv switch.
    for (const QString& z : a.log())
        EXPECT_FALSE(z.startsWith(QStringLiteral("Simulation.LinearKombiAktiv"))) << z.toStdString();
}

TEST(PunktmassenLayout, ObjektleisteOderAusgabeVerborgen)
{
    Aufbau a;
    a.gestartet();
    a.k.Panel->Klick(QStringLiteral("Objektleiste ausblenden"));
    // With the bar hidden, everything moves up by 465 + 60 = 525: output and sizes to Top 120,
    // view and model to 435. The model grows to 7875 − 435 = 7440, while the panel keeps its
    // height.
    EXPECT_FLOAT_EQ(a.maß("Ausgabe", "Top"), 120);
    EXPECT_FLOAT_EQ(a.maß("Größenwahl", "Top"), 120);
    EXPECT_FLOAT_EQ(a.maß("Simulation", "Top"), 435);
    EXPECT_FLOAT_EQ(a.maß("Modell", "Height"), 7440);
    EXPECT_FALSE(a.sichtbar("Objektleiste"));
    EXPECT_FLOAT_EQ(a.maß("Panel", "Height"), 6480);

    Aufbau b;
    b.gestartet();
    // With the output hidden, its row disappears, so view and model start where sizes and output
    // would have been.
    b.k.setEigenschaft(QStringLiteral("AusgabeAnzeigenReal"), 0);
    EXPECT_FLOAT_EQ(b.maß("Simulation", "Top"), 645); // the bar's height + 180
    EXPECT_FLOAT_EQ(b.maß("Modell", "Top"), 645);
    EXPECT_FALSE(b.sichtbar("Ausgabe"));
    EXPECT_FALSE(b.sichtbar("Größenwahl"));
    EXPECT_TRUE(b.sichtbar("Objektleiste"));

    // A refusing child costs only its statement; the frame is hidden again.
    Aufbau c;
    c.gestartet();
    c.kind("Objektleiste").verweigern(QStringLiteral("Height"));
    // The numbers equal those of the hidden bar above: output Top 120 and model height 7440.
    c.k.Resize();
    EXPECT_FLOAT_EQ(c.maß("Ausgabe", "Top"), 120);
    EXPECT_FLOAT_EQ(c.maß("Modell", "Height"), 7440);
    EXPECT_FALSE(c.sichtbar("MomentFenster"));
}
