/*
 * Tests Stoßdämpfer over recording children: its table, its lets, what Initialize and a new start
 * send, bump values read from a bag, and the round trip through bags. It also tests the layout at
 * the design size and under the visibility properties, the panel's clicks, the color scheme, and
 * the bump wave that the view's time steps write to the wheel height. The Aufbau helper adds short
 * forms for reading and setting properties, and gestartet presets the input heights and the rest
 * height before starting at the design size. lauf steps the view's time and collects the wheel
 * height written at each step.
 */
#include "library/components/AufzeichnendeKinder.h"
#include "library/components/Komponentenfabrik.h"
#include "library/components/Stossdaempfer.h"
#include "library/components/Verweigerung.h"
#include "library/engine/mBerechnung.h"
#include "tests/library/components/Komponentenpruefung.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace Quindel;
using namespace Quindel::Pruefung;

namespace {

// Stoßdämpfer whose steps write to the children's log; of the steps only the layout runs.
using Prüfling = Schrittprotokoll<Stoßdämpfer>;

// The real component over recording children, started at the design size with the form's
// sizes of logo, output field and inputs.
struct Aufbau : Komponentenaufbau<Stoßdämpfer> {
    // Reads a property as a double, so tests can compare numbers directly.
    double eigenschaft(const char* n) { return k.eigenschaft(QString::fromUtf8(n)).toDouble(); }
    void setzen(const char* n, const QVariant& w) { k.setEigenschaft(QString::fromUtf8(n), w); }
    // The three inputs get a height of 255 and the view is preset to report the rest height. The
    // start then lays out at the design size of 10995×7995.
    void gestartet(double ruhe = 0.4)
    {
        // The input height enters the layout: the input row's top is 7995 − 120 − 255 = 7620.
        for (const char* e : {"EingabeDauer", "EingabeIntervall", "EingabeAmplitude"})
            kind(e).vorgeben(QStringLiteral("Height"), 255);
        kind("Simulation").vorgeben(QStringLiteral("ObjektZ(1, Radposition)"), ruhe);
        starten(10995, 7995);
    }
};

// This is the panel's full button list when every element is shown and can be fixed.
const char* const vollListe = "Start / Stop;Zurücksetzen;Simulation ausblenden;Diagramm ausblenden;Modell ausblenden;"
                              "Ausgabe ausblenden;Simulation fixieren;Diagramm fixieren;Modell fixieren;Ausgabe fixieren";

} // namespace

// The table has 35 properties, 34 read and write entries, 8 pages ending with pExtra2, and 6
// methods. The names in the loop belong to other components and are absent here.
TEST(Stossdaempfer, TabelleMitFuenfunddreissigEigenschaften)
{
    const Komponententabelle& t = Stoßdämpfer::Tabelle();
    EXPECT_EQ(t.klasse, QStringLiteral("Stoßdämpfer"));
    EXPECT_EQ(t.eigenschaften.size(), 35u);
    EXPECT_EQ(t.lesefolge.size(), 34u);
    EXPECT_EQ(t.schreibfolge.size(), 34);
    EXPECT_EQ(t.seiten.size(), 8);
    EXPECT_EQ(t.seiten.last(), QStringLiteral("pExtra2"));
    EXPECT_EQ(t.methoden.size(), 6);
    AufzeichnenderBausatz b;
    Stoßdämpfer k(b);
    for (const char* n : {"SteuerungsVariante", "SzenarioDatei", "KammKreisAnzeigen", "ZeichnungsDatei", "DatenDatei",
                          "FahrzeugWahl", "FahrzeugTyp"})
        EXPECT_FALSE(k.hatEigenschaft(QString::fromUtf8(n))) << n;
    EXPECT_NE(Komponentenfabrik::erzeugen(QStringLiteral("Quindel.Stoßdämpfer"), b), nullptr);
}

TEST(Stossdaempfer, JedesLetGibtSeineSchritteDannDieMeldung)
{
    QTemporaryDir ordner;
    // A model file change also rereads the rest height before its notice. The two automatic
    // settings only forward to the model and send no notice.
    const std::vector<Letfall> fälle = {
        {"VektorDatei", "a.vkt", zeilen({"Schritt VektorDateiSetzen", "Geändert VektorDatei"})},
        {"ObjektDatei", "a.obj", zeilen({"Schritt ObjektDateiSetzen", "Geändert ObjektDatei"})},
        {"ErforderlicheAutomatisch", 0, zeilen({"Modell.ErforderlicheAutomatisch := 0"})},
        {"ZuordnungenAutomatisch", 0, zeilen({"Modell.ZuordnungenAutomatisch := 0"})},
        {"IterationsIntervall", 0.5, zeilen({"Simulation.IterationsIntervall := 0,5", "Geändert IterationsIntervall"})},
        {"StörungsDauer", 1, zeilen({"Schritt EingabeWerteSetzen", "Geändert StörungsDauer"})},
        {"StörungsAmplitude", 1, zeilen({"Schritt EingabeWerteSetzen", "Geändert StörungsAmplitude"})},
        {"StörungsIntervall", 1, zeilen({"Schritt EingabeWerteSetzen", "Geändert StörungsIntervall"})},
        {"ModellLeiste", 0, zeilen({"Schritt Anordnen", "angeordnet", "Geändert ModellLeiste"})},
        {"DiagrammDatei", "a.ddr", zeilen({"Schritt DiagrammDateiSetzen", "Geändert DiagrammDatei"})},
        {"ModellDatei", "a.mod", zeilen({"Schritt ModellLaden", "Schritt RuheHöheLesen", "Geändert ModellDatei"})},
        {"AusgabeTeil", "x", zeilen({"Schritt AusgabeListenFüllen", "Geändert AusgabeTeil"})},
        {"Pfad", ordner.path(), zeilen({"Schritt ModellLaden", "Geändert Pfad"})},
        {"FarbSchema", 2, zeilen({"Schritt FarbschemaSetzen", "Geändert FarbSchema"})},
    };
    letsPrüfen<Prüfling>(fälle);
}

// Initialize first turns off the output's value adjustment and then sends the required quantities
// twice: a list of nine entries and then a list of two.
TEST(Stossdaempfer, InitializeGibtNeunEintraegeDannDieZweiGeschriebenen)
{
    Aufbau a;
    a.k.Initialize();
    const QString r = QStringLiteral(
        "Zustand|Position|s|m|1|Vektor|1|1|2|2|0;Zustand|Zeit|t|s|1|Skalar|1|2|0;"
        "Parameter|Radposition|s'Rad|m|1|Vektor|2|1|0,4|0,4|0,4;Parameter|Federradius|r'F|m|1|Skalar|2|2|0,075;"
        "Parameter|Windungszahl|n||1|Skalar|2|3|4;Parameter|Kolbenlänge|l'k|m|1|Skalar|2|4|0,2;"
        "Parameter|Ruhelänge|l'0|m|1|Skalar|3|1|0,5;Parameter|Reifenradius|r'R|m|1|Skalar|3|2|0,3;"
        "Parameter|Straßenhöhe|s'0|m|1|Skalar|3|3|0,6");
    // The second list holds whole entries, so Radposition stays required and Zeit is dropped.
    const QString zwei = QStringLiteral(
        "Zustand|Position|s|m|1|Vektor|1|1|2|2|0;Parameter|Radposition|s'Rad|m|1|Vektor|2|1|0,4|0,4|0,4");
    EXPECT_EQ(a.log(), QStringList({QStringLiteral("Ausgabe.WertAnpassung := 0"),
                                    QStringLiteral("Modell.ListeErforderlicheGrößen(") + r + u')',
                                    QStringLiteral("Modell.ListeErforderlicheGrößen(") + zwei + u')'}));
    // After Initialize, automatic adjustment is on and updates are not suspended.
    EXPECT_TRUE(a.k.AutomatischAnpassen());
    EXPECT_FALSE(a.k.AktualisierungAussetzen());
}

TEST(Stossdaempfer, NeueInstanzStartetInZwoelfSchrittenUndMeldetEinmal)
{
    Aufbau a;
    a.k.InitProperties();
    // The default path ends in the component's name.
    const QString pfad = a.k.eigenschaft(QStringLiteral("Pfad")).toString();
    EXPECT_TRUE(pfad.endsWith(QStringLiteral("/Stoßdämpfer")));
    EXPECT_TRUE(folge(a.log(), {QStringLiteral("Logo.Anpassung()"), QStringLiteral("Diagramm.Pfad := ") + pfad,
                                QStringLiteral("Simulation.Pfad := ") + pfad, QStringLiteral("Modell.Pfad := ") + pfad}));
    // The start loads the model file into the model and the view and sets the side view at scale
    // 15. It then reads the wheel's height, sets up the diagram, the output and the three inputs,
    // and ends with the input values.
    EXPECT_TRUE(folge(a.log(), zeilen({
        "Modell.ModellDatei := Stoßdämpfer.mod", "Modell.HauptModellName := Stoßdämpfer", "Modell.ModellEinlesen()",
        "Simulation.ModellDatei := Stoßdämpfer.mod", "Simulation.ModellAktualisieren()",
        "Simulation.Perspektive := seitlich", "Simulation.StatusAnzeigen := false", "Simulation.ModellAktualisieren()",
        "Simulation.MaßstabEinsZu := 15", "Simulation.ZeitPunkt", "Hintergrund.FarbschemaAktualisieren()",
        "EingabeAmplitude.FarbschemaAktualisieren()", "MomentFenster.Visible := true", "MomentFenster.Visible := false",
        "Simulation.ObjektDatei := Stoßdämpfer.obj", "Simulation.ObjektZ(1, Radposition)",
        "Diagramm.AutomatischWiederherstellen := true", "Diagramm.KonfigDatei := Stoßdämpfer.ddr",
        "Größenwahl.ListeGrößen := ", "Ausgabe.Titel := Geschwindigkeit (Betrag)",
        "EingabeDauer.Titel := Störungsdauer", "EingabeIntervall.Titel := Störungsintervall",
        "EingabeAmplitude.Titel := Störungsamplitude", "EingabeAmplitude.Schriftgröße := 7",
        "EingabeAmplitude.EingabeTyp := 0", "EingabeDauer.Einheit := s", "EingabeIntervall.Einheit := s",
        "EingabeAmplitude.Einheit := m", "EingabeDauer.Intervall := 0,05", "EingabeIntervall.Intervall := 0,05",
        "EingabeAmplitude.Intervall := 0,01", "EingabeDauer.Wert := 0,5", "Simulation.VektorDatei := Stoßdämpfer.vkt",
        "Simulation.VektorDateiEinlesen()", "EingabeDauer.Wert := 0,5", "EingabeIntervall.Wert := 2",
        "EingabeAmplitude.Wert := 0,15"})));
    EXPECT_EQ(a.log().last(), QStringLiteral("EingabeAmplitude.Wert := 0,15"));
    // These view steps and the scenario file must not appear in this component's start.
    for (const char* fremd : {"Simulation.ObjekteAktualisieren()", "Simulation.BezugAktualisieren()",
                              "Simulation.SzenarioDatei := Stoßdämpfer.szn"})
        EXPECT_FALSE(a.log().contains(QString::fromUtf8(fremd))) << fremd;
    // The start is reported once. A later model file or automatic adjustment does not report it
    // again.
    EXPECT_EQ(a.gemeldet, 1);
    a.setzen("ModellDatei", "b.mod");
    a.k.methodeAufrufen(QStringLiteral("AutomatischeGrößenanpassung"), {true});
    EXPECT_EQ(a.gemeldet, 1);
}

TEST(Stossdaempfer, StoerungswerteAusDemBeutelDirektGespeichert)
{
    struct Fall {
        QStringList beutel;
        double intervall, amplitude, dauer;
        const char* eingabe;
    };
    // An empty bag gives the defaults of 2, 0.15 and 0.5. Given values are taken directly, decimal
    // commas are read, and no change notice is sent.
    const std::vector<Fall> fälle = {
        {{}, 2, 0.15, 0.5, "2"},
        {{QStringLiteral("StörungsIntervall = 3")}, 3, 0.15, 0.5, "3"},
        {{QStringLiteral("StörungsAmplitude = -0,2"), QStringLiteral("StörungsDauer = 0,25")}, 2, -0.2, 0.25, "2"},
    };
    for (const Fall& f : fälle) {
        Plattform::Eigenschaftsbeutel beutel;
        beutel.ausZeilen(f.beutel);
        Beutel b(beutel);
        Aufbau a;
        a.k.ReadProperties(b);
        EXPECT_DOUBLE_EQ(a.eigenschaft("StörungsIntervall"), f.intervall);
        EXPECT_DOUBLE_EQ(a.eigenschaft("StörungsAmplitude"), f.amplitude);
        EXPECT_DOUBLE_EQ(a.eigenschaft("StörungsDauer"), f.dauer);
        EXPECT_EQ(a.wert("EingabeIntervall", "Wert").toString(), QString::fromUtf8(f.eingabe));
        EXPECT_TRUE(a.geändert.isEmpty());
        EXPECT_EQ(a.gemeldet, 1);
    }
}

TEST(Stossdaempfer, BeutelfolgenUndRundreise)
{
    Plattform::Eigenschaftsbeutel leer;
    Beutel bl(leer);
    Aufbau a;
    a.k.ReadProperties(bl);
    Aufbau neu;
    // Reading an empty bag must give the same value for every property as a new instance's
    // defaults.
    neu.k.InitProperties();
    for (const Eigenschaft& e : Stoßdämpfer::Tabelle().eigenschaften)
        EXPECT_EQ(a.k.eigenschaft(e.name), neu.k.eigenschaft(e.name)) << e.name.toStdString();

    a.setzen("StörungsAmplitude", 0.3);
    a.setzen("IterationsModus", 1);
    Plattform::Eigenschaftsbeutel voll;
    Beutel bv(voll);
    a.k.WriteProperties(bv);
    // Only the two values that differ from their defaults are written, in write order, so
    // IterationsModus comes before StörungsAmplitude.
    EXPECT_EQ(voll.zeilen(), zeilen({"IterationsModus = 1", "StörungsAmplitude = 0,3"}));
    Aufbau wieder;
    wieder.k.ReadProperties(bv);
    EXPECT_DOUBLE_EQ(wieder.eigenschaft("StörungsAmplitude"), 0.3);
    // IterationsModus is fourth in the read order but moves behind IterationsIntervall and
    // IterationsVerfahren in the write order.
    EXPECT_EQ(Stoßdämpfer::Tabelle().schreibfolge.mid(4, 3),
              zeilen({"IterationsIntervall", "IterationsVerfahren", "IterationsModus"}));
    EXPECT_EQ(Stoßdämpfer::Tabelle().lesefolge[4].schlüssel, QStringLiteral("IterationsModus"));
    EXPECT_EQ(Stoßdämpfer::Tabelle().schreibfolge.last(), QStringLiteral("StörungsDauer"));
}

TEST(Stossdaempfer, LetZeigtDenWertEingabeSchrittMeldetNichts)
{
    Aufbau a;
    a.gestartet();
    // A let shows its value in the input and sends exactly one notice.
    a.setzen("StörungsAmplitude", 0.3);
    EXPECT_EQ(a.wert("EingabeAmplitude", "Wert").toString(), QStringLiteral("0,3"));
    EXPECT_EQ(a.geändert, QStringList{QStringLiteral("StörungsAmplitude")});

    // The input stepped up once: its text is read back by the locale's rules.
    a.log().clear();
    a.geändert.clear();
    // The input's text "0,31" is read with a decimal comma as 0.31.
    a.kind("EingabeAmplitude").vorgeben(QStringLiteral("Wert"), QStringLiteral("0,31"));
    a.k.EingabeAmplitude->Änderung();
    EXPECT_DOUBLE_EQ(a.eigenschaft("StörungsAmplitude"), 0.31);
    EXPECT_DOUBLE_EQ(a.eigenschaft("StörungsDauer"), 0.5);
    EXPECT_DOUBLE_EQ(a.eigenschaft("StörungsIntervall"), 2);
    EXPECT_TRUE(a.geändert.isEmpty());
    // A change in one input reads back all three inputs' values in this order, and no notice is
    // sent.
    EXPECT_EQ(a.log(), zeilen({"EingabeDauer.Wert", "EingabeIntervall.Wert", "EingabeAmplitude.Wert"}));
}

TEST(StossdaempferLayout, EntwurfsgroesseMitAllemGezeigt)
{
    Aufbau a;
    a.gestartet();
    a.k.Resize();
    // Worked layout at the design size: the view and the diagram are each 3532.5 high with a 60
    // gap, 435 + 3532.5 + 60 = 4027.5, and together they make the model's height of 7125. The
    // model's left is 1755 + 6050 + 60 = 7865. Each input starts 60 after the one before: 1755 +
    // 2995 + 60 = 4810. The amplitude input ends at 7865 + 3010 = 10875 = 10995 − 120.
    a.lagenPrüfen({
        {"Panel", "Left", 120},           {"Panel", "Top", 1395},           {"Panel", "Width", 1575},
        {"Panel", "Height", 6480},        {"EingabeDauer", "Top", 7620},    {"EingabeDauer", "Left", 1755},
        {"EingabeDauer", "Width", 2995},  {"EingabeIntervall", "Top", 7620}, {"EingabeIntervall", "Left", 4810},
        {"EingabeIntervall", "Width", 2995}, {"EingabeAmplitude", "Top", 7620}, {"EingabeAmplitude", "Left", 7865},
        {"EingabeAmplitude", "Width", 3010}, {"Größenwahl", "Left", 1755},  {"Größenwahl", "Width", 6050},
        {"Größenwahl", "Top", 120},       {"Ausgabe", "Left", 7865},        {"Ausgabe", "Width", 3010},
        {"Ausgabe", "Top", 120},          {"Simulation", "Left", 1755},     {"Simulation", "Top", 435},
        {"Simulation", "Width", 6050},    {"Simulation", "Height", 3532.5f}, {"Diagramm", "Left", 1755},
        {"Diagramm", "Top", 4027.5f},     {"Diagramm", "Height", 3532.5f},  {"Diagramm", "Width", 6050},
        {"Modell", "Left", 7865},         {"Modell", "Top", 435},           {"Modell", "Width", 3010},
        {"Modell", "Height", 7125},       {"Hintergrund", "Width", 10995},  {"Hintergrund", "Height", 7995},
        {"Logo", "Top", 120},             {"Logo", "Left", 120},
    });
    a.gezeigtPrüfen({"Simulation", "Diagramm", "Modell", "Ausgabe", "Größenwahl", "Panel", "EingabeDauer",
                     "EingabeIntervall", "EingabeAmplitude"});
    EXPECT_EQ(a.liste(), QString::fromUtf8(vollListe));
    // During layout the moment window is shown and then hidden again, and the bars are set in this
    // order.
    EXPECT_TRUE(folge(a.log(), zeilen({"MomentFenster.Visible := true", "Simulation.Visible := false",
                                       "EingabeAmplitude.Visible := false", "Simulation.Benutzerleiste := 1",
                                       "Simulation.AuswahlLeiste := 1", "Diagramm.Benutzerleiste := 1",
                                       "Diagramm.AuswahlLeiste := 1", "Modell.Benutzerleiste := 3",
                                       "EingabeAmplitude.Visible := true", "MomentFenster.Visible := false"})));
    EXPECT_FALSE(a.log().contains(QStringLiteral("Simulation.BezugAktualisieren()")));

    // The diagram hidden: view and model element share the area in halves.
    a.setzen("DiagrammAnzeigenReal", 0);
    EXPECT_FLOAT_EQ(a.maß("Simulation", "Width"), 4530);
    EXPECT_FLOAT_EQ(a.maß("Simulation", "Height"), 7125);
    EXPECT_FLOAT_EQ(a.maß("Modell", "Left"), 6345);
    EXPECT_FLOAT_EQ(a.maß("Modell", "Width"), 4530);
    EXPECT_FALSE(a.sichtbar("Diagramm"));
}

TEST(StossdaempferLayout, ListeUndLeistenNachDenSichtbarkeitsgliedern)
{
    struct Fall {
        std::vector<std::pair<const char*, int>> werte;
        const char* liste;
        // The bar values are keyed as "Kind.Glied".
        std::vector<std::pair<const char*, int>> leisten; // -1: not set by this layout
    };
    const std::vector<Fall> fälle = {
        {{}, vollListe, {{"Simulation.Benutzerleiste", 1}, {"Modell.Benutzerleiste", 3}}},
        {{{"SimulationAnzeigen", 0}, {"DiagrammAnzeigen", 0}, {"ModellAnzeigen", 0}, {"AusgabeAnzeigen", 0}},
         "Start / Stop;Zurücksetzen",
         {{"Simulation.Benutzerleiste", -1}, {"Diagramm.Benutzerleiste", -1}, {"Modell.Benutzerleiste", -1}}},
        {{{"SimulationAnzeigenReal", 0}},
         "Start / Stop;Zurücksetzen;Simulation einblenden;Diagramm ausblenden;Modell ausblenden;Ausgabe ausblenden;"
         "Diagramm fixieren;Modell fixieren;Ausgabe fixieren",
         {{"Simulation.Benutzerleiste", -1}, {"Simulation.AuswahlLeiste", -1}}},
        {{{"SimulationLeiste", 1}, {"SimulationAuswahl", 0}, {"SimulationÄnderungReal", 0}},
         "Start / Stop;Zurücksetzen;Simulation ausblenden;Diagramm ausblenden;Modell ausblenden;Ausgabe ausblenden;"
         "Simulation bearbeiten;Diagramm fixieren;Modell fixieren;Ausgabe fixieren",
         {{"Simulation.Benutzerleiste", 0}, {"Simulation.AuswahlLeiste", 0}}},
        {{{"SimulationLeiste", 1}, {"SimulationAuswahl", 0}},
         vollListe, {{"Simulation.Benutzerleiste", 1}, {"Simulation.AuswahlLeiste", 0}}},
        {{{"ModellLeiste", 0}},
         "Start / Stop;Zurücksetzen;Simulation ausblenden;Diagramm ausblenden;Modell ausblenden;Ausgabe ausblenden;"
         "Simulation fixieren;Diagramm fixieren;Ausgabe fixieren",
         {{"Modell.Benutzerleiste", 0}}},
        {{{"DiagrammLeiste", -1}, {"DiagrammAuswahl", 0}},
         "Start / Stop;Zurücksetzen;Simulation ausblenden;Diagramm ausblenden;Modell ausblenden;Ausgabe ausblenden;"
         "Simulation fixieren;Modell fixieren;Ausgabe fixieren",
         {{"Diagramm.Benutzerleiste", 0}, {"Diagramm.AuswahlLeiste", 0}}},
    };
    // Each case sets its values while updates are suspended, clears the bar values, and then lifts
    // the suspension so that one layout decides both the list and the bars.
    for (const Fall& f : fälle) {
        Aufbau a;
        a.gestartet();
        a.setzen("AktualisierungAussetzen", true);
        for (const auto& [n, w] : f.werte)
            a.setzen(n, w);
        // The bars are cleared after the lets, so an invalid value afterwards means this layout
        // did not set that bar.
        for (const char* k : {"Simulation", "Diagramm"})
            a.kind(k).vorgeben(QStringLiteral("AuswahlLeiste"), QVariant());
        for (const char* k : {"Simulation", "Diagramm", "Modell"})
            a.kind(k).vorgeben(QStringLiteral("Benutzerleiste"), QVariant());
        a.setzen("AktualisierungAussetzen", false);
        EXPECT_EQ(a.liste(), QString::fromUtf8(f.liste)) << f.liste;
        for (const auto& [glied, w] : f.leisten) {
            const QString g = QString::fromUtf8(glied);
            // The key is split at the dot into the child's name and its value's name.
            const QVariant v = a.kind(g.section(u'.', 0, 0).toUtf8().constData()).wert(g.section(u'.', 1));
            if (w < 0)
                EXPECT_FALSE(v.isValid()) << glied << " " << f.liste;
            else
                EXPECT_EQ(v.toInt(), w) << glied << " " << f.liste;
        }
        // In every case the panel and the three inputs remain visible.
        for (const char* e : {"Panel", "EingabeDauer", "EingabeIntervall", "EingabeAmplitude"})
            EXPECT_TRUE(a.sichtbar(e)) << e;
    }
}

TEST(StossdaempferLayout, AusgabeOhneWahlUndAussetzen)
{
    Aufbau a;
    a.gestartet();
    // Without a chooser the output spans 1755…10875, a width of 9120. The chooser is hidden but
    // keeps its top of 120.
    a.setzen("AusgabeÄnderungReal", 0);
    EXPECT_FLOAT_EQ(a.maß("Ausgabe", "Left"), 1755);
    EXPECT_FLOAT_EQ(a.maß("Ausgabe", "Width"), 9120);
    EXPECT_FALSE(a.sichtbar("Größenwahl"));
    EXPECT_FLOAT_EQ(a.maß("Größenwahl", "Top"), 120);

    // Without the output row the element area starts at 120.
    a.setzen("AusgabeAnzeigenReal", 0);
    EXPECT_FLOAT_EQ(a.maß("Simulation", "Top"), 120);
    EXPECT_FLOAT_EQ(a.maß("Modell", "Height"), 7440);

    // While updates are suspended, a let does not lay out, and Resize only adjusts the logo.
    a.setzen("AktualisierungAussetzen", true);
    a.log().clear();
    a.setzen("SimulationAnzeigen", 0);
    a.k.Resize();
    EXPECT_EQ(a.log(), zeilen({"Logo.Anpassung()"}));
}

TEST(StossdaempferLayout, EinVerweigertesKindKostetNurSeineAnweisung)
{
    Aufbau a;
    a.gestartet();
    // EingabeDauer is preset to a top of 1 and refuses its Height, and the panel refuses its
    // button list.
    a.kind("EingabeDauer").vorgeben(QStringLiteral("Top"), 1);
    a.kind("EingabeDauer").verweigern(QStringLiteral("Height"));
    a.kind("Panel").verweigern(QStringLiteral("SchalterListe"));
    a.setzen("SimulationAnzeigen", 1);
    // The other placements still come out as at the design size. Only the input's top stays at its
    // preset of 1, the moment window ends hidden, and the notice is still sent.
    EXPECT_FLOAT_EQ(a.maß("Modell", "Height"), 7125);
    EXPECT_FLOAT_EQ(a.maß("EingabeDauer", "Width"), 2995);
    EXPECT_FLOAT_EQ(a.maß("EingabeIntervall", "Left"), 4810);
    EXPECT_FLOAT_EQ(a.maß("EingabeDauer", "Top"), 1);
    EXPECT_TRUE(a.sichtbar("EingabeAmplitude"));
    EXPECT_FALSE(a.sichtbar("MomentFenster"));
    EXPECT_EQ(a.geändert, QStringList{QStringLiteral("SimulationAnzeigen")});
}

TEST(StossdaempferPanel, KlicksZuruecksetzenUndEreignisse)
{
    Aufbau a;
    a.gestartet();
    // A click on a panel button changes the real value without a change notice.
    a.k.Panel->Klick(QStringLiteral("Modell ausblenden"));
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("ModellAnzeigenReal")).toInt(), 0);
    EXPECT_FALSE(a.sichtbar("Modell"));
    EXPECT_TRUE(a.geändert.isEmpty());

    a.log().clear();
    // Unknown names, a different letter case and an empty name do nothing.
    for (const char* b : {"Kamm'scher Kreis", "Fahrzeug auswählen", "start / stop", ""})
        a.k.Panel->Klick(QString::fromUtf8(b));
    EXPECT_TRUE(a.log().isEmpty());
    a.k.Panel->Klick(QStringLiteral("Start / Stop"));
    EXPECT_EQ(a.log(), zeilen({"Simulation.TimerStartStop()"}));

    // A reset runs without a guard and starts no recording; the model element's change resets too.
    for (int i = 0; i < 2; ++i) {
        a.log().clear();
        if (i == 0)
            a.k.Panel->Klick(QStringLiteral("Zurücksetzen"));
        else
            a.k.Modell->ModellÄnderung();
        EXPECT_EQ(a.log(), zeilen({"Simulation.ModellAktualisieren()", "Simulation.TimerStop()",
                                   "Simulation.Animationsschritt()", "Diagramm.Erstellen()"}));
        EXPECT_FALSE(a.k.StörungAktiv());
        EXPECT_EQ(a.k.StörungsBeginn(), 0);
    }

    // The view's change of objects refills the chooser also without objects.
    a.log().clear();
    short null = 0, eins = 1;
    // A change in the view's objects redefines the diagram's quantities and refills the chooser
    // from object 1, even when there are no objects.
    a.k.Simulation->DiagrammrelevanteÄnderung(null, eins);
    EXPECT_TRUE(folge(a.log(), zeilen({"Diagramm.GrößenDefinieren(Simulation)", "Diagramm.Modus := 1",
                                       "Simulation.ListeNamen(1, true, true)", "Simulation.ListeSchlüssel(1, true, true)",
                                       "Simulation.ListeTeile(1)", "Ausgabe.Titel := Geschwindigkeit (Betrag)"})));

    // With the info box at 6915 wide, its left is (10995 − 6915) / 2 = 2040.
    a.kind("Info").vorgeben(QStringLiteral("Höhe"), 5505.0);
    a.kind("Info").vorgeben(QStringLiteral("Breite"), 6915.0);
    a.log().clear();
    a.k.Logo->Klick();
    EXPECT_EQ(a.log().first(), QStringLiteral("Info.Größenanpassung(Stoßdämpfer)"));
    EXPECT_FLOAT_EQ(a.maß("Info", "Left"), 2040);
    a.k.Info->Klick();
    EXPECT_FALSE(a.sichtbar("Info"));
    a.log().clear();
    // Saving the model calls the model element, and a diagram rebuild stops the view's timer.
    a.k.methodeAufrufen(QStringLiteral("ModellSpeichern"));
    a.k.Diagramm->Rekonstruktion();
    EXPECT_EQ(a.log(), zeilen({"Modell.ModellSpeichern()", "Simulation.TimerStop()"}));
}

TEST(StossdaempferPanel, FarbschemaFaerbtElfKinder)
{
    Aufbau a;
    // The scheme is stored in the global mBerechnung::Farbschema, and eleven children are
    // refreshed in the order shown.
    a.setzen("FarbSchema", 3);
    EXPECT_EQ(mBerechnung::Farbschema, 3);
    EXPECT_EQ(a.log(), zeilen({"Hintergrund.FarbschemaAktualisieren()", "Modell.FarbschemaAktualisieren()",
                               "Diagramm.FarbschemaAktualisieren()", "Simulation.FarbschemaAktualisieren()",
                               "Panel.FarbschemaAktualisieren()", "Logo.FarbschemaAktualisieren()",
                               "Größenwahl.FarbschemaAktualisieren()", "Ausgabe.FarbschemaAktualisieren()",
                               "EingabeIntervall.FarbschemaAktualisieren()", "EingabeDauer.FarbschemaAktualisieren()",
                               "EingabeAmplitude.FarbschemaAktualisieren()"}));
    // The global scheme is reset so that later tests do not start with scheme 3.
    mBerechnung::zurücksetzen();
}

namespace {

// The height written for object 1's Radposition at each step; empty when nothing was written.
std::vector<std::optional<double>> lauf(Aufbau& a, const std::vector<double>& zeiten)
{
    std::vector<std::optional<double>> h;
    for (double t : zeiten) {
        // The log is cleared before each step, so the filter finds only this step's write of the
        // wheel height.
        a.log().clear();
        a.k.Simulation->Zeitschritt(t);
        const bool geschrieben = !a.log().filter(QStringLiteral("Simulation.ObjektZ(1, Radposition) := ")).isEmpty();
        h.push_back(geschrieben ? std::optional<double>(a.wert("Simulation", "ObjektZ(1, Radposition)").toDouble())
                                : std::nullopt);
    }
    return h;
}

} // namespace

TEST(StossdaempferLauf, BuckelNachEinemZuruecksetzen)
{
    // The default bump has an interval of 2, a duration of 0.5 and an amplitude of 0.15. Its
    // height is ruhe + A·(1 − cos(2π·b/D))/2, where b is the time since the bump started.
    constexpr double ruhe = 0.4;
    struct Fall {
        const char* name;
        std::vector<std::pair<const char*, double>> werte;
        std::vector<double> zeiten;
        std::vector<std::optional<double>> höhen;
    };
    const auto nichts = std::nullopt;
    // Standard worked example: at t = 2.125, b = 0.125 and cos(π/2) = 0, which gives ruhe + 0.075.
    // At t = 2.25 the cosine is −1, which gives the peak of ruhe + 0.15. At t = 2.5 the rest
    // height is written once, and from 2.6 nothing is written until the next bump at 4.
    const std::vector<Fall> fälle = {
        {"Standard", {}, {0.01, 1.99, 2, 2.125, 2.25, 2.375, 2.5, 2.6, 3.99, 4, 4.25},
         {nichts, nichts, ruhe, ruhe + 0.075, ruhe + 0.15, ruhe + 0.075, ruhe, nichts, nichts, ruhe, ruhe + 0.15}},
        // A new bump cuts the running one short.
        {"Dauer über Intervall", {{"StörungsIntervall", 1}, {"StörungsDauer", 3}}, {0.5, 1, 1.75, 2, 2.75},
         {nichts, ruhe, ruhe + 0.15 * (1 - std::cos(2 * M_PI * 0.75 / 3)) / 2, ruhe,
          ruhe + 0.15 * (1 - std::cos(2 * M_PI * 0.75 / 3)) / 2}},
        {"Intervall null", {{"StörungsIntervall", 0}}, {0.01, 0.02, 0.03}, {ruhe, ruhe, ruhe}},
        {"Intervall negativ", {{"StörungsIntervall", -1}}, {0.01, 0.02}, {ruhe, ruhe}},
        {"Dauer null", {{"StörungsDauer", 0}}, {1, 2, 2.1, 4}, {nichts, ruhe, nichts, ruhe}},
        {"Senke", {{"StörungsAmplitude", -0.15}}, {2, 2.25, 2.5}, {ruhe, ruhe - 0.15, ruhe}},
    };
    for (const Fall& f : fälle) {
        Aufbau a;
        a.gestartet(ruhe);
        EXPECT_DOUBLE_EQ(a.k.RuheHöhe(), ruhe);
        for (const auto& [n, w] : f.werte)
            a.setzen(n, w);
        // The reset sets the bump start to 0, so the first bump comes one interval later.
        a.k.Panel->Klick(QStringLiteral("Zurücksetzen"));
        const auto h = lauf(a, f.zeiten);
        ASSERT_EQ(h.size(), f.höhen.size());
        for (std::size_t i = 0; i < h.size(); ++i) {
            ASSERT_EQ(h[i].has_value(), f.höhen[i].has_value()) << f.name << " t=" << f.zeiten[i];
            if (h[i]) {
                EXPECT_NEAR(*h[i], *f.höhen[i], 1e-12) << f.name << " t=" << f.zeiten[i];
            }
        }
    }
}

TEST(StossdaempferLauf, BuckelbeginnUndZustand)
{
    Aufbau a;
    // The model time of 0.75 preset here becomes the last bump's start, so the next bump comes at
    // 0.75 + 2 = 2.75, not at 2.7.
    a.kind("Simulation").vorgeben(QStringLiteral("ZeitPunkt"), 0.75);
    a.gestartet();
    // The start takes the model time as the last bump's start.
    EXPECT_DOUBLE_EQ(a.k.StörungsBeginn(), 0.75);
    EXPECT_FALSE(a.k.StörungAktiv());
    lauf(a, {2.7, 2.75});
    EXPECT_TRUE(a.k.StörungAktiv());
    EXPECT_DOUBLE_EQ(a.k.StörungsBeginn(), 2.75);
    // The output value is set before the bump is written.
    a.log().clear();
    double t = 2.8;
    a.k.Simulation->Zeitschritt(t);
    // The output value must appear in the log before the wheel height of the same step.
    const qsizetype wert = a.log().indexOf(QStringLiteral("Ausgabe.Wert := 0"));
    const qsizetype höhe = a.log().indexOf(QRegularExpression(QStringLiteral("^Simulation\\.ObjektZ\\(1, Radposition\\) := .*")));
    EXPECT_GE(wert, 0);
    EXPECT_GT(höhe, wert);
    // A change of the amplitude takes effect at the next step, in the middle of a bump.
    a.setzen("StörungsAmplitude", 0.3);
    // At t = 3.0, b = 0.25, which is half of the 0.5 duration, so the cosine term is at its peak
    // and the new amplitude gives 0.4 + 0.3.
    EXPECT_NEAR(*lauf(a, {3.0})[0], 0.4 + 0.3, 1e-12);
    // The output field follows a choice in the chooser from the next step on.
    a.kind("Größenwahl").vorgeben(QStringLiteral("WertGröße"), QStringLiteral("Position"));
    a.kind("Größenwahl").vorgeben(QStringLiteral("WertTeil"), QStringLiteral("z"));
    // Choosing Position z in the chooser makes the output show the view's 0.7 from the next step
    // on.
    a.k.Größenwahl->Änderung(QStringLiteral("Teil"));
    a.kind("Simulation").vorgeben(QStringLiteral("ObjektZ(1, Position)"), 0.7);
    lauf(a, {3.1});
    EXPECT_DOUBLE_EQ(a.wert("Ausgabe", "Wert").toDouble(), 0.7);
    EXPECT_TRUE(a.geändert == QStringList{QStringLiteral("StörungsAmplitude")});
}

TEST(StossdaempferLauf, ZeitRueckwaertsImBuckel)
{
    struct Fall {
        double dauer;
        bool aktivDanach;
    };
    // The model time restarts during a bump (a new model file): b is negative. A positive
    // duration goes on with the wave; one of 0 or less ends the bump with the rest height.
    for (const Fall& f : {Fall{0.5, true}, Fall{0, false}, Fall{-0.5, false}}) {
        Aufbau a;
        a.gestartet();
        a.k.Panel->Klick(QStringLiteral("Zurücksetzen"));
        // The bump starts at 2.0, and the time then jumps back to 0.1, so b = 0.1 − 2.0 = −1.9.
        lauf(a, {2.0, 2.1});
        ASSERT_TRUE(a.k.StörungAktiv());
        a.setzen("StörungsDauer", f.dauer);
        const auto h = lauf(a, {0.1});
        ASSERT_TRUE(h[0].has_value()) << f.dauer;
        EXPECT_TRUE(std::isfinite(*h[0])) << f.dauer;
        // For a positive duration the wave formula is used with b = −1.9. Otherwise only the rest
        // height is expected.
        const double d = f.dauer > 0 ? 0.15 * (1 - std::cos(2 * M_PI * -1.9 / 0.5)) / 2 : 0.0;
        EXPECT_NEAR(*h[0], 0.4 + d, 1e-9) << f.dauer;
        EXPECT_EQ(a.k.StörungAktiv(), f.aktivDanach) << f.dauer;
    }
}

TEST(StossdaempferLauf, ModellDateiLiestDieRuhehoeheNeu)
{
    Aufbau a;
    a.gestartet(0.4);
    // A new model file reads the rest height from the view again, here 0.25, after loading the
    // file into the view.
    a.kind("Simulation").vorgeben(QStringLiteral("ObjektZ(1, Radposition)"), 0.25);
    a.log().clear();
    a.setzen("ModellDatei", "b.mod");
    EXPECT_DOUBLE_EQ(a.k.RuheHöhe(), 0.25);
    EXPECT_TRUE(folge(a.log(), zeilen({"Modell.HauptModellName := Stoßdämpfer", "Simulation.ModellDatei := b.mod",
                                       "Simulation.ObjektZ(1, Radposition)"})));
    // Without an object 1 the view reads 0: the rest height is 0, nothing is reported.
    Aufbau o;
    // An invalid answer for object 1's height gives a rest height of 0.
    o.kind("Simulation").vorgeben(QStringLiteral("ObjektZ(1, Radposition)"), QVariant());
    o.k.InitProperties();
    EXPECT_EQ(o.k.RuheHöhe(), 0);
}
