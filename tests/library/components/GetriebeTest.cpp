/*
 * Checks the Getriebe component against children that record every call, using the Aufbau fixture,
 * which creates the component through a Bausatz that keeps a handle on the model it hands out.
 * Most tests first call gestartet() to size and start an instance. They then set a property, click
 * a panel or lever, or advance a time step, and compare the recorded log, property values and
 * child positions against fixed expected lines and numbers. The groups cover the property table
 * and bag order, initialisation, property setters, the button panel, the gear list, one simulation
 * step, the torque characteristic, the seeded scene and the column layout.
 */
#include "library/components/AufzeichnendeKinder.h"
#include "library/components/Getriebe.h"
#include "library/components/Komponentenfabrik.h"
#include "library/components/Verweigerung.h"
#include "library/engine/mBerechnung.h"
#include "platform/Zufall.h"
#include "tests/library/components/Komponentenpruefung.h"

#include <QTemporaryDir>
#include <tuple>
#include <gtest/gtest.h>

using namespace Quindel;
using namespace Quindel::Pruefung;

namespace {

// Kit that remembers the model it creates, so a test can give that model a torque table through
// a.b.modell after the component has been built.
class Bausatz : public AufzeichnenderBausatz {
public:
    // Stores a raw pointer before returning the unique_ptr: ownership goes to the caller, and only
    // the most recently created model is kept.
    std::unique_ptr<iModell> neuesModell(const QString& n) override
    {
        auto m = neu<AufzeichnendesModell>(n);
        modell = m.get();
        return m;
    }
    // Stays nullptr until the component asks the kit for a model; it does not own the model.
    AufzeichnendesModell* modell = nullptr;
};

struct Aufbau : Komponentenaufbau<Getriebe, Bausatz> {
    // Turns on recording of redraws, so Resize and gear clicks leave "Neuzeichnen" lines that
    // later tests look for.
    Aufbau() { neuzeichnenAufzeichnen(); }
    // A started instance with the form's size.
    void gestartet() { starten(10995, 7995); }
    // The ratio table's smallest and largest input.
    void übersetzung(double von, double bis)
    {
        // Minimum and maximum input of the model's ratio table; the gear tests build their
        // expected button list from these two bounds.
        kind("Modell").vorgeben(QStringLiteral("TabelleMinX(Übersetzung)"), von);
        kind("Modell").vorgeben(QStringLiteral("TabelleMaxX(Übersetzung)"), bis);
    }
    // Sets a value of simulation object 1 that the component reads back during a step or a gear
    // change, for example Motordrehzahl.
    void objekt(const char* größe, double w) { kind("Simulation").vorgeben(QStringLiteral("ObjektX(1, %1)").arg(QString::fromUtf8(größe)), w); }
    // The gear panel's button list as one semicolon-separated string, compared directly with lists
    // such as "5;4;3;2;1".
    QString gänge() { return wert("PanelGänge", "SchalterListe").toString(); }
};

// Panel button list of a started instance with every element shown. Entries are separated by ';'
// and the last entry has none, so the panel tests can delete an entry by removing "label;".
const char* const standardListe =
    "Start / Stop;Zurücksetzen;Fahrzeug auswählen;Simulation ausblenden;Diagramm ausblenden;Modell ausblenden;"
    "Fluss ausblenden;Kurven ausblenden;Ausgabe ausblenden;Simulation bearbeiten;Diagramm fixieren;Modell fixieren;"
    "Ausgabe fixieren";

} // namespace

// The table holds 41 properties and a read order of 41 entries, but the write order has only 40;
// BeutelReihenfolgen shows that AktualisierungAussetzen is the one never written.
TEST(Getriebe, TabelleHatEinundvierzigEigenschaften)
{
    const Komponententabelle& t = Getriebe::Tabelle();
    EXPECT_EQ(t.eigenschaften.size(), 41u);
    EXPECT_EQ(t.lesefolge.size(), 41u);
    EXPECT_EQ(t.schreibfolge.size(), 40);
    EXPECT_EQ(t.eigenschaften[8].name, QStringLiteral("DatenDatei"));
    EXPECT_EQ(t.eigenschaften[9].name, QStringLiteral("NameAngezeigtesModell"));
    EXPECT_EQ(t.eigenschaften.back().name, QStringLiteral("AktualisierungAussetzen"));
    EXPECT_EQ(t.seiten.last(), QStringLiteral("pExtra1"));
    EXPECT_EQ(t.methoden.size(), 6);
    AufzeichnenderBausatz b;
    // The factory must find the component by its qualified name and build it with a plain
    // recording kit.
    EXPECT_NE(Komponentenfabrik::erzeugen(QStringLiteral("Quindel.Getriebe"), b), nullptr);
}

// Initialize logs just two calls. The required-quantities list has 13 entries: 2 Zustand, 5
// Zwischengröße and 6 Parameter. Numbers inside it use a decimal comma, as in "0,4".
TEST(GetriebeStart, InitializeGibtDemModellDreizehnErforderlicheGroessen)
{
    Aufbau a;
    a.k.Initialize();
    const QString liste = Getriebe::ListeErforderlicheGrößen();
    EXPECT_EQ(a.log(), QStringList({QStringLiteral("Ausgabe.WertAnpassung := 0"),
                                    QStringLiteral("Modell.ListeErforderlicheGrößen(") + liste + u')'}));
    EXPECT_EQ(liste.split(u';'),
              zeilen({"Zustand|Position|s|m|1|Vektor|1|1|2|2|0", "Zustand|Zeit|t|s|1|Skalar|2|1|0",
                      "Zwischengröße|Ausrichtung|w||1|Vektor|1|2",
                      "Zwischengröße|Motordrehzahl|n'Motor|U / min|60|Skalar|2|2",
                      "Zwischengröße|Motordrehmoment|M'Motor|N * m|1|Skalar|3|2",
                      "Zwischengröße|Raddrehzahl|n'Rad|U / min|60|Skalar|4|2",
                      "Zwischengröße|Raddrehmoment|M'Rad|N * m|1|Skalar|5|2",
                      "Parameter|Minimaldrehzahl|n'min|U / min|60|Skalar|1|3|1000",
                      "Parameter|Maximaldrehzahl|n'max|U / min|60|Skalar|2|3|6000",
                      "Parameter|Ausdehnung|V|m|1|Vektor|3|3|0,4|0,4|0,4", "Parameter|Gas|G||1|Skalar|4|3|0",
                      "Parameter|Schaltstufe|N||1|Skalar|5|3|0", "Parameter|Kupplung|k||1|Skalar|6|3|0"}));
    // Both characteristic maxima stay 0 until a curve has been drawn; GetriebeKennlinie shows them
    // rising to 6000 and 200.
    EXPECT_EQ(a.k.KennlinieMaxDrehzahl(), 0);
    EXPECT_EQ(a.k.KennlinieMaxDrehmoment(), 0);
}

// InitProperties must reach the object file only after the scene and background are set up; the
// expected calls are listed in order.
TEST(GetriebeStart, FuenfzehnSchritteMitDerObjektdateiNachDerSzene)
{
    Aufbau a;
    a.k.InitProperties();
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("SimulationLeiste")).toInt(), 0);
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("SimulationÄnderungReal")).toInt(), 0);
    EXPECT_TRUE(folge(a.log(), zeilen({
        "Modell.ErforderlicheAutomatisch := 1", "Simulation.IterationsModus := 0",
        "Simulation.IterationsIntervall := 0,01", "Simulation.ZeichnungsDatei := Getriebe.drw",
        "FahrzeugwahlFenster.ZeichnungsDatei := Getriebe.drw", "Logo.Anpassung()",
        "Modell.ModellDatei := Getriebe.mod", "Modell.HauptModellName := Fahrzeug", "Modell.ModellEinlesen()",
        "Modell.AktuellesTeilModell := Antrieb", "Simulation.ModellDatei := Getriebe.mod",
        "Simulation.ObjekteAktualisieren()", "Simulation.ModellAktualisieren()",
        "Hintergrund.FarbschemaAktualisieren()", "Flussdiagramm.FarbschemaAktualisieren()",
        "FahrzeugwahlFenster.FarbschemaAktualisieren()", "MomentFenster.Visible := true",
        "MomentFenster.Visible := false", "Simulation.MaßstabEinsZu := 200", "Simulation.Perspektive := seitlich",
        "Simulation.FarbeHintergrund := HimmelBlau",
        "Simulation.ErzeugeGegenstand(0, 0, 0, 100, , 0,8, HellGrau, DunkelRot, false)",
        // Without the object file here a new instance has no object 1 to drive.
        "Simulation.ObjektDatei := Getriebe.obj", "Simulation.ObjektX(1, Position) := 15",
        "Simulation.ObjektY(1, Position) := 0", "Simulation.ObjektZ(1, Position) := 1,75",
        "Diagramm.KonfigDatei := Getriebe.ddr", "Flussdiagramm.FarbenZuweisen(Hellgrün, Hellgelb, Hellgrün, Hellgelb)",
        "Flussdiagramm.NamenZuweisen(n, M, n, M, Getriebe)", "Flussdiagramm.EinheitenZuweisen(U/min, Nm, U/min, Nm)",
        "Flussdiagramm.WerteZuweisen(0, 0, 0, 0)", "PanelGänge.SchalterListe := 1", "Kupplung.NegativeWerte := false",
        "Größenwahl.ListeGrößen := ", "Ausgabe.Titel := Geschwindigkeit (Betrag)", "KurvenDiagramm.Modus := 0",
        "KurvenDiagramm.Titel := Motorkennlinie", "KurvenDiagramm.AuswahlLeiste := 0",
        "Simulation.ObjektObjektName(1) := Sportwagen", "Simulation.DatenDatei := Getriebe.dat",
        "Simulation.ObjekteAktualisieren()", "Simulation.BezugNachführen()", "Simulation.BezugAktualisieren()",
        "FahrzeugwahlFenster.ModellDatei := Getriebe.mod", "Modell.DatensatzEinlesen(Getriebe.dat, Sportwagen)",
        "Simulation.VektorDatei := Getriebe.vkt", "Simulation.VektorDateiEinlesen()", "KurvenDiagramm.Erstellen()",
        "KurvenDiagramm.GrenzenNullX(0)", "KurvenDiagramm.Wiederherstellen()", "KurvenDiagramm.GrenzenNullX(0)",
        "KurvenDiagramm.GrenzenNullY(0)", "KurvenDiagramm.Wiederherstellen()"})));
    // The final limit reset of the curve diagram is the last logged call, so nothing runs after
    // it.
    EXPECT_EQ(a.log().last(), QStringLiteral("KurvenDiagramm.Wiederherstellen()"));
    // The gemeldet counter is 1 after initialisation and is still 1 after ModelDatei is set, so
    // that setter does not add to it.
    EXPECT_EQ(a.gemeldet, 1);
    // Start position 15 matches the ObjektX write above. End position 190 is the point where a
    // step wraps the vehicle back to 15 (see GetriebeLauf).
    EXPECT_EQ(a.k.Startposition(), 15);
    EXPECT_EQ(a.k.Endposition(), 190);
    a.k.setEigenschaft(QStringLiteral("ModelDatei"), QStringLiteral("b.mod"));
    EXPECT_EQ(a.gemeldet, 1);
}

// Read and write orders differ: the read order begins with the iteration keys as Modus, Intervall,
// Verfahren, while the write order puts Intervall first. The last ten entries agree.
TEST(GetriebeStart, BeutelReihenfolgen)
{

    Plattform::Eigenschaftsbeutel beutel;
    QStringList gelesen;
    // The recording bag appends each key name to the list in the order the component asks for it.
    AufzeichnenderBeutel b(beutel, gelesen);
    Aufbau a;
    a.k.ReadProperties(b);
    ASSERT_EQ(gelesen.size(), 41);
    EXPECT_EQ(gelesen.mid(4, 5), zeilen({"IterationsModus", "IterationsIntervall", "IterationsVerfahren", "FahrzeugTyp",
                                         "FahrzeugWahl"}));
    // ZeichnungsDatei is read twice, at positions 39 and 40. The write order's positions 30 to 39
    // match only the first ten of these, so the second read has no write.
    EXPECT_EQ(gelesen.mid(30, 11), zeilen({"ModelDatei", "Pfad", "FarbSchema", "KurveAnzeigen", "KurveAnzeigenReal",
                                           "FlussAnzeigen", "FlussAnzeigenReal", "NameAngezeigtesModell", "DatenDatei",
                                           "ZeichnungsDatei", "ZeichnungsDatei"}));
    QStringList geschrieben;
    AufzeichnenderBeutel w(beutel, geschrieben);
    a.k.WriteProperties(w);
    ASSERT_EQ(geschrieben.size(), 40);
    EXPECT_EQ(geschrieben.mid(2, 7), zeilen({"ErforderlicheAutomatisch", "ZuordnungenAutomatisch", "IterationsIntervall",
                                             "IterationsVerfahren", "IterationsModus", "FahrzeugTyp", "FahrzeugWahl"}));
    EXPECT_EQ(geschrieben.mid(30, 10), gelesen.mid(30, 10));
    EXPECT_FALSE(geschrieben.contains(QStringLiteral("AktualisierungAussetzen")));
}

// The component's own key is spelled ModelDatei, so a ModellDatei line leaves the default
// Getriebe.mod in place and adds no property of that name.
TEST(GetriebeStart, BeutelSchluesselUndDatenDatei)
{
    // Another component's key for the model file is not read.
    Plattform::Eigenschaftsbeutel beutel;
    beutel.ausZeilen({QStringLiteral("ModellDatei = x.mod"), QStringLiteral("DatenDatei = y.dat"),
                      QStringLiteral("KurveAnzeigenReal = 0")});
    Beutel b(beutel);
    Aufbau a;
    a.k.ReadProperties(b);
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("ModelDatei")).toString(), QStringLiteral("Getriebe.mod"));
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("KurveAnzeigenReal")).toInt(), 0);
    EXPECT_FALSE(a.k.hatEigenschaft(QStringLiteral("ModellDatei")));
    EXPECT_EQ(a.gemeldet, 1);
    // DatenDatei reads the view; the bag gets the component's own copy.
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("DatenDatei")).toString(), QStringLiteral("y.dat"));
    // The DatenDatei getter returns the simulation child's value, so changing the child alone
    // changes what the component reports.
    a.kind("Simulation").vorgeben(QStringLiteral("DatenDatei"), QStringLiteral("anders.dat"));
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("DatenDatei")).toString(), QStringLiteral("anders.dat"));
    Plattform::Eigenschaftsbeutel aus;
    Beutel ba(aus);
    a.k.WriteProperties(ba);
    // Writing still produces y.dat, the value taken from the bag, not the child's anders.dat; this
    // bag receives two lines in all.
    EXPECT_TRUE(aus.zeilen().contains(QStringLiteral("DatenDatei = y.dat"))) << aus.zeilen().join(u'\n').toStdString();
    EXPECT_EQ(aus.zeilen().size(), 2);
    a.k.setEigenschaft(QStringLiteral("DatenDatei"), QStringLiteral("z.dat"));
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("DatenDatei")).toString(), QStringLiteral("z.dat"));
}

// Each case uses a fresh started instance and sets one property. The expected calls must appear in
// the log, and geändert must list that property's name exactly once.
TEST(GetriebeStart, LetsUndIhreSchritte)
{
    QTemporaryDir ordner;
    struct Fall {
        const char* name;
        QVariant wert;
        QStringList erwartet;
    };
    // Pfad uses a real temporary directory so the path exists. The padded vehicle name reaches
    // ObjektObjektName unchanged, which gives two blanks after ":=".
    const std::vector<Fall> fälle = {
        {"FahrzeugTyp", " Motorrad ", zeilen({"Simulation.ObjektObjektName(1) :=  Motorrad ", "PanelGänge.SchalterListe := 1",
                                              "KurvenDiagramm.Erstellen()"})},
        {"NameAngezeigtesModell", "Motor", zeilen({"Modell.AktuellesTeilModell := Motor", "Simulation.BezugNachführen()",
                                                   "PanelGänge.SchalterListe := 1", "KurvenDiagramm.Erstellen()"})},
        {"KurveAnzeigen", 0, zeilen({"MomentFenster.Visible := false", "KurvenDiagramm.Erstellen()"})},
        {"ZeichnungsDatei", "a.drw", zeilen({"FahrzeugwahlFenster.ZeichnungsDatei := a.drw", "Simulation.BezugNachführen()"})},
        {"ModelDatei", "a.mod", zeilen({"Modell.ModellDatei := a.mod", "Simulation.ModellAktualisieren()"})},
        {"Pfad", ordner.path(), zeilen({"Modell.ModellEinlesen()", "KurvenDiagramm.Erstellen()"})},
        {"VektorDatei", "a.vkt", zeilen({"Simulation.VektorDatei := a.vkt", "Simulation.VektorDateiEinlesen()"})},
        {"ObjektDatei", "a.obj", zeilen({"Simulation.ObjektDatei := a.obj", "Simulation.ObjektX(1, Position) := 15"})},
    };
    for (const Fall& f : fälle) {
        Aufbau a;
        a.gestartet();
        a.k.setEigenschaft(QString::fromUtf8(f.name), f.wert);
        EXPECT_TRUE(folge(a.log(), f.erwartet)) << f.name;
        EXPECT_EQ(a.geändert, QStringList{QString::fromUtf8(f.name)});
    }
    // The vehicle's name keeps its blanks, the run is not reset and the chooser not touched.
    Aufbau a;
    a.gestartet();
    a.k.setEigenschaft(QStringLiteral("FahrzeugTyp"), QStringLiteral(" Motorrad "));
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("FahrzeugTyp")).toString(), QStringLiteral(" Motorrad "));
    EXPECT_FALSE(a.log().contains(QStringLiteral("Simulation.TimerStop()")));
    EXPECT_FALSE(a.log().contains(QStringLiteral("FahrzeugwahlFenster.Visible := false")));
}

// While AktualisierungAussetzen is true, a KurveAnzeigen change and Resize log only the logo
// layout. Clearing the flag runs the deferred work once: one window hide and one curve build.
TEST(GetriebeStart, AussetzenUndResize)
{
    Aufbau a;
    a.gestartet();
    a.k.setEigenschaft(QStringLiteral("AktualisierungAussetzen"), true);
    a.k.setEigenschaft(QStringLiteral("KurveAnzeigen"), 0);
    a.k.Resize();
    EXPECT_EQ(a.log(), zeilen({"Logo.Anpassung()"}));
    a.k.setEigenschaft(QStringLiteral("AktualisierungAussetzen"), false);
    EXPECT_EQ(a.log().count(QStringLiteral("MomentFenster.Visible := false")), 1);
    EXPECT_EQ(a.log().count(QStringLiteral("KurvenDiagramm.Erstellen()")), 1);
    EXPECT_FALSE(a.sichtbar("KurvenDiagramm"));

    // Resize draws the characteristic right after the layout.
    a.log().clear();
    // Order needed by Resize: logo layout, window hide, redraw, then the curve build, so the curve
    // is drawn into the finished layout.
    a.k.Resize();
    EXPECT_TRUE(folge(a.log(), zeilen({"Logo.Anpassung()", "MomentFenster.Visible := false", "Neuzeichnen",
                                       "KurvenDiagramm.Erstellen()"})));
}

// Each case turns one property to 0 and derives the expected list from standardListe.
// FlussAnzeigen 0 removes "Fluss ausblenden;" entirely, while FlussAnzeigenReal 0 keeps the button
// and relabels it "Fluss einblenden".
TEST(GetriebePanel, ListeNachDenSichtbarkeitsgliedern)
{
    struct Fall {
        const char* name;
        int wert;
        const char* fehlt;
        const char* neu;
    };
    for (const Fall& f : {Fall{"FlussAnzeigen", 0, "Fluss ausblenden;", ""}, Fall{"KurveAnzeigen", 0, "Kurven ausblenden;", ""},
                          Fall{"FlussAnzeigenReal", 0, "", "Fluss einblenden"}, Fall{"FahrzeugWahl", 0, "Fahrzeug auswählen;", ""}}) {
        Aufbau a;
        a.gestartet();
        EXPECT_EQ(a.liste(), QString::fromUtf8(standardListe));
        a.k.setEigenschaft(QString::fromUtf8(f.name), f.wert);
        QString erwartet = QString::fromUtf8(standardListe).remove(QString::fromUtf8(f.fehlt));
        // An empty neu string means the case only removes an entry, with no relabel.
        if (*f.neu)
            erwartet.replace(QStringLiteral("Fluss ausblenden"), QString::fromUtf8(f.neu));
        EXPECT_EQ(a.liste(), erwartet) << f.name;
    }
}

// Clicking "Kurven ausblenden" clears KurveAnzeigenReal and hides the curve. The model element
// then takes the whole right column: Top 1953 and Height 5922, the column height used in the
// layout test. No curve build is logged while the curve is hidden.
TEST(GetriebePanel, KurvenAusblendenGibtDemModellDieSpalte)
{
    Aufbau a;
    a.gestartet();
    a.k.Panel->Klick(QStringLiteral("Kurven ausblenden"));
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("KurveAnzeigenReal")).toInt(), 0);
    EXPECT_FALSE(a.sichtbar("KurvenDiagramm"));
    EXPECT_FLOAT_EQ(a.maß("Modell", "Top"), 1953);
    EXPECT_FLOAT_EQ(a.maß("Modell", "Height"), 5922);
    EXPECT_TRUE(a.liste().contains(QStringLiteral("Kurven einblenden")));
    EXPECT_FALSE(a.log().contains(QStringLiteral("KurvenDiagramm.Erstellen()")));
    a.k.Panel->Klick(QStringLiteral("Fluss ausblenden"));
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("FlussAnzeigenReal")).toInt(), 0);
    EXPECT_FLOAT_EQ(a.maß("Diagramm", "Height"), 5922);
    a.k.Panel->Klick(QStringLiteral("Fluss einblenden"));
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("FlussAnzeigenReal")).toInt(), 1);
    // Panel clicks change the visibility values but report no property change through geändert.
    EXPECT_TRUE(a.geändert.isEmpty());
    a.log().clear();
    // Unknown labels and an empty label must do nothing at all, so the log stays empty.
    for (const char* b : {"Kamm'scher Kreis", "Fluss bearbeiten", "Kurven fixieren", ""})
        a.k.Panel->Klick(QString::fromUtf8(b));
    EXPECT_TRUE(a.log().isEmpty());
}

// Values other than 0 and 1 count as hidden both for visibility and for placement, so the element
// disappears and its space is given to others.
TEST(GetriebePanel, HandgeschriebeneSichtbarkeitZeigtNurWasPlatziertIst)
{
    // Values other than 0 and 1 from a hand-edited bag: hidden for showing and placing alike.
    for (const auto& [name, wert, kind] : {std::tuple{"KurveAnzeigen", -1, "KurvenDiagramm"},
                                           std::tuple{"FlussAnzeigenReal", 2, "Flussdiagramm"},
                                           std::tuple{"DiagrammAnzeigenReal", 2, "Diagramm"}}) {
        Aufbau a;
        a.gestartet();
        a.k.setEigenschaft(QString::fromUtf8(name), wert);
        EXPECT_FALSE(a.sichtbar(kind)) << name;
    }
    // The model element takes the column the characteristic leaves.
    Aufbau a;
    a.gestartet();
    a.k.setEigenschaft(QStringLiteral("KurveAnzeigen"), -1);
    EXPECT_FLOAT_EQ(a.maß("Modell", "Top"), 1953);
    EXPECT_FLOAT_EQ(a.maß("Modell", "Height"), 5922);
}

// The Zurücksetzen click and a model change run the same nine-call reset, ending with gear 1
// marked and both levers at 0.
TEST(GetriebePanel, ZuruecksetzenOhneWache)
{
    Aufbau a;
    a.gestartet();
    const QStringList erwartet = zeilen({"Simulation.ModellAktualisieren()", "Simulation.TimerStop()", "Simulation.Neustart()",
                                         "Simulation.ObjektX(1, Position) := 15", "Simulation.Animationsschritt()",
                                         "Diagramm.Erstellen()", "PanelGänge.Markieren(1)", "Steuerung.Wert := 0",
                                         "Kupplung.Wert := 0"});
    a.k.Panel->Klick(QStringLiteral("Zurücksetzen"));
    EXPECT_EQ(a.log(), erwartet);
    a.log().clear();
    a.k.Modell->ModellÄnderung();
    EXPECT_EQ(a.log(), erwartet);
    // No reset-in-progress flag is left set after either path.
    EXPECT_FALSE(a.k.ZurücksetzenLäuft());
}

// Choosing Lkw with ratio bounds 1 and 4 reads the data set and rebuilds the gears as "4;3;2;1".
// It then stops the timer, marks gear 1, zeroes the clutch and hides the chooser, and geändert
// stays empty.
TEST(GetriebePanel, FahrzeugwahlBautGaengeUndKennlinieNeu)
{
    Aufbau a;
    a.gestartet();
    a.übersetzung(1, 4);
    a.k.FahrzeugwahlFenster->Auswahl(QStringLiteral("Lkw"));
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("FahrzeugTyp")).toString(), QStringLiteral("Lkw"));
    EXPECT_TRUE(folge(a.log(), zeilen({"Modell.DatensatzEinlesen(Getriebe.dat, Lkw)", "PanelGänge.SchalterListe := 4;3;2;1",
                                       "KurvenDiagramm.Erstellen()", "Simulation.TimerStop()", "PanelGänge.Markieren(1)",
                                       "Kupplung.Wert := 0", "FahrzeugwahlFenster.Visible := false"})));
    EXPECT_TRUE(a.geändert.isEmpty());
    // The levers and the characteristic's mouse.
    a.log().clear();
    // Both levers start the timer, and a mouse press on the curve rebuilds it.
    a.k.Steuerung->MausAktion();
    a.k.Kupplung->MausAktion();
    a.k.KurvenDiagramm->MausGedrückt(10, 20);
    EXPECT_EQ(a.log().mid(0, 3), zeilen({"Simulation.TimerStart()", "Simulation.TimerStart()", "KurvenDiagramm.Erstellen()"}));
    a.log().clear();
    a.k.Logo->Klick();
    EXPECT_EQ(a.log().first(), QStringLiteral("Info.Größenanpassung(Getriebe)"));
    // Still bound with no objects.
    a.log().clear();
    short null = 0, eins = 1;
    // A diagram-relevant change with no objects still binds the diagram to the simulation and
    // empties the quantity choice.
    a.k.Simulation->DiagrammrelevanteÄnderung(null, eins);
    EXPECT_TRUE(folge(a.log(), zeilen({"Diagramm.GrößenDefinieren(Simulation)", "Diagramm.Modus := 1",
                                       "Größenwahl.ListeGrößen := "})));
}

// The gear list counts down from the upper bound to the lower bound. With bounds 2.5 to 5 the list
// ends at 2, with 1.5 it ends at 2 and with 3.5 it ends at 4. When no bound gives a gear of at
// least 1, as with 0 to 0 or -2 to 0.5, the list is just "1".
TEST(GetriebeGaenge, ListeAusDerUebersetzungstabelle)
{
    struct Fall {
        double von, bis;
        const char* liste;
    };
    for (const Fall& f : {Fall{1, 5, "5;4;3;2;1"}, Fall{0, 0, "1"}, Fall{0.5, 5, "5;4;3;2;1"}, Fall{2.5, 5, "5;4;3;2"},
                          Fall{1.5, 4, "4;3;2"}, Fall{3.5, 5, "5;4"}, Fall{-2, 0.5, "1"}}) {
        Aufbau a;
        a.gestartet();
        a.übersetzung(f.von, f.bis);
        // A DatenDatei change must copy the model's clutch value 0.7 onto the lever, allow no
        // negative values and turn off the control lever's automatic return.
        a.kind("Modell").vorgeben(QStringLiteral("GrößeX(Kupplung)"), 0.7);
        a.k.setEigenschaft(QStringLiteral("DatenDatei"), QStringLiteral("x.dat"));
        EXPECT_EQ(a.gänge(), QString::fromUtf8(f.liste)) << f.von << " " << f.bis;
        EXPECT_DOUBLE_EQ(a.wert("Kupplung", "Wert").toDouble(), 0.7);
        EXPECT_FALSE(a.wert("Kupplung", "NegativeWerte").toBool());
        EXPECT_FALSE(a.wert("Steuerung", "AutomatischZurück").toBool());
    }
    Aufbau a;
    a.gestartet();
    // A table from 1 to 25 gives 25 buttons, from "25" down to "1".
    a.übersetzung(1, 25);
    a.k.setEigenschaft(QStringLiteral("DatenDatei"), QStringLiteral("x.dat"));
    const QStringList gänge = a.gänge().split(u';');
    EXPECT_EQ(gänge.size(), 25);
    EXPECT_EQ(gänge.first(), QStringLiteral("25"));
    EXPECT_EQ(gänge.last(), QStringLiteral("1"));
    // Gear numbers are 16-bit: a larger input overflows to the caller and leaves the buttons.
    a.übersetzung(1, 40000);
    // The refused change must keep the previous 25 buttons; the panel is not left half rebuilt.
    EXPECT_THROW(a.k.setEigenschaft(QStringLiteral("DatenDatei"), QStringLiteral("y.dat")), Verweigerung);
    EXPECT_EQ(a.gänge().split(u';').size(), 25);
}

// A gear click does not need a running simulation. It marks the button, writes the gear to the
// model and object 1, and reads the four speeds and torques. It then passes them to the flow
// diagram with a decimal comma (12,345) and redraws.
TEST(GetriebeGaenge, KlickSchaltetAuchImStillstand)
{
    Aufbau a;
    a.gestartet();
    a.objekt("Motordrehzahl", 2000);
    a.objekt("Raddrehmoment", 12.345);
    a.k.PanelGänge->Klick(QStringLiteral("3"));
    EXPECT_EQ(a.log(), zeilen({"PanelGänge.Markieren(3)", "Modell.GrößeX(Schaltstufe) := 3",
                               "Simulation.ObjektX(1, Schaltstufe) := 3", "Simulation.ObjektX(1, Motordrehzahl)",
                               "Simulation.ObjektX(1, Motordrehmoment)", "Simulation.ObjektX(1, Raddrehzahl)",
                               "Simulation.ObjektX(1, Raddrehmoment)", "Flussdiagramm.WerteZuweisen(2000, 0, 0, 12,345)",
                               "Neuzeichnen"}));
    a.log().clear();
    // The reverse button "R" sets Schaltstufe 0.
    a.k.PanelGänge->Klick(QStringLiteral("R"));
    EXPECT_TRUE(a.log().contains(QStringLiteral("Simulation.ObjektX(1, Schaltstufe) := 0")));
}

// One time step of 0.01 with speed limits 1000 and 6000 and a motor torque of 150.
TEST(GetriebeLauf, JederSchritt)
{
    struct Fall {
        double x, hebel, drehzahl;
        double xNeu, gas, bremse;
        const char* warnung;
    };
    // Position 190 or beyond wraps to the start 15, while 189.9 stays. A positive lever value goes
    // to Gas and a negative one, as -0.4, goes to Bremse as 0.4. Speeds 900 and 6100 give
    // warnings, but exactly 1000 or 6000 does not, so both limits are allowed.
    for (const Fall& f : {Fall{190, 0, 1000, 15, 0, 0, ""}, Fall{250, 0.5, 3000, 15, 0.5, 0, ""},
                          Fall{189.9, -0.4, 900, 189.9, 0, 0.4, "Motor stottert"},
                          Fall{20, 1, 6100, 20, 1, 0, "Motor überdreht"}, Fall{20, 1, 6000, 20, 1, 0, ""}}) {
        Aufbau a;
        a.gestartet();
        a.objekt("Position", f.x);
        a.objekt("Minimaldrehzahl", 1000);
        a.objekt("Maximaldrehzahl", 6000);
        a.objekt("Motordrehzahl", f.drehzahl);
        a.objekt("Motordrehmoment", 150);
        a.kind("Steuerung").vorgeben(QStringLiteral("Wert"), f.hebel);
        a.kind("Kupplung").vorgeben(QStringLiteral("Wert"), 0.25);
        double t = 0.01;
        a.k.Simulation->Zeitschritt(t);
        auto& s = a.kind("Simulation");
        EXPECT_DOUBLE_EQ(s.wert(QStringLiteral("ObjektX(1, Position)")).toDouble(), f.xNeu) << f.x;
        // The start-position write appears in the log only when the position actually wrapped.
        EXPECT_EQ(a.log().contains(QStringLiteral("Simulation.ObjektX(1, Position) := 15")), f.xNeu != f.x) << f.x;
        EXPECT_DOUBLE_EQ(s.wert(QStringLiteral("ObjektX(1, Gas)")).toDouble(), f.gas) << f.hebel;
        EXPECT_DOUBLE_EQ(s.wert(QStringLiteral("ObjektX(1, Bremse)")).toDouble(), f.bremse) << f.hebel;
        EXPECT_DOUBLE_EQ(s.wert(QStringLiteral("ObjektX(1, Kupplung)")).toDouble(), 0.25);
        // The warning call is logged every step; with no warning its text is empty.
        const QString warnung = QStringLiteral("Simulation.WarntextAnzeigen(%1, 18, Rot)").arg(QString::fromUtf8(f.warnung));
        // Brake values are written with a decimal comma, so 0.4 appears as "0,4".
        EXPECT_TRUE(folge(a.log(), {QStringLiteral("Simulation.ObjektX(1, Bremse) := %1").arg(f.bremse == 0 ? QStringLiteral("0") : QStringLiteral("0,4")),
                                    warnung, QStringLiteral("Simulation.ObjektX(1, Kupplung) := 0,25"),
                                    QStringLiteral("Ausgabe.Wert := 0"), QStringLiteral("Flussdiagramm.WerteZuweisen(%1, 150, 0, 0)").arg(f.drehzahl),
                                    QStringLiteral("KurvenDiagramm.HervorhebungSetzen(%1, 150, Rot, 0,05)").arg(f.drehzahl)}))
            << f.drehzahl;
    }
}

// The characteristic samples the torque table and draws only positive values. Maximum speed is the
// largest speed with positive torque, and maximum torque is the peak.
TEST(GetriebeKennlinie, NurPositivesDrehmomentZaehlt)
{
    Aufbau a;
    a.gestartet();
    // Positive from 1000 to 6000, largest at 4000; negative below and zero above.
    a.b.modell->tabelleVorgeben(QStringLiteral("Motordrehmoment"), [](double n) {
        if (n < 1000)
            return -5.0;
        if (n > 6000)
            return 0.0;
        return 200 - (n - 4000) * (n - 4000) / 100000;
    });
    a.k.KurvenDiagramm->MausGedrückt(0, 0);
    const QStringList punkte = mitAnfang(a.log(), QStringLiteral("KurvenDiagramm.Punkt("));
    // 201 queries, the last at 10000, fit a step of 50 from 0. The 101 points are the samples from
    // 1000 to 6000 inclusive, where the torque is positive.
    EXPECT_EQ(punkte.size(), 101);
    EXPECT_EQ(punkte.first(), QStringLiteral("KurvenDiagramm.Punkt(1, 1000, 110, 1)"));
    EXPECT_EQ(punkte.last(), QStringLiteral("KurvenDiagramm.Punkt(1, 6000, 160, 1)"));
    EXPECT_EQ(a.log().count(QStringLiteral("Modell.TabellenAbfrage(Motordrehmoment, 10000)")), 1);
    EXPECT_EQ(mitAnfang(a.log(), QStringLiteral("Modell.TabellenAbfrage(")).size(), 201);
    EXPECT_DOUBLE_EQ(a.k.KennlinieMaxDrehzahl(), 6000);
    EXPECT_DOUBLE_EQ(a.k.KennlinieMaxDrehmoment(), 200);
    // Axis limits 6600 = 1.1 × 6000 and 240 = 1.2 × 200.
    EXPECT_TRUE(folge(a.log(), zeilen({"KurvenDiagramm.Erstellen()", "KurvenDiagramm.GrenzenNullX(6600)",
                                       "KurvenDiagramm.GrenzenNullY(240)", "KurvenDiagramm.Wiederherstellen()"})));

    // Nothing positive: no point and both maxima 0 (an axis limit of 0 leaves the axis).
    a.b.modell->tabelleVorgeben(QStringLiteral("Motordrehmoment"), [](double) { return -1.0; });
    a.log().clear();
    a.k.KurvenDiagramm->MausGedrückt(0, 0);
    EXPECT_TRUE(mitAnfang(a.log(), QStringLiteral("KurvenDiagramm.Punkt(")).isEmpty());
    EXPECT_EQ(a.k.KennlinieMaxDrehzahl(), 0);
    EXPECT_EQ(a.k.KennlinieMaxDrehmoment(), 0);
    EXPECT_TRUE(folge(a.log(), zeilen({"KurvenDiagramm.GrenzenNullX(0)", "KurvenDiagramm.GrenzenNullY(0)"})));
}

// The scene is built twice with the same seed and must give the same objects both times.
TEST(GetriebeSzene, GesaetSzeneMitStrasseHaeusernUndBaeumen)
{
    QStringList erste;
    for (int lauf = 0; lauf < 2; ++lauf) {
        Plattform::ZufallSetzen(4711);
        Aufbau a;
        a.k.SzeneAufbauen();
        const QStringList straßen = mitAnfang(a.log(), QStringLiteral("Simulation.ErzeugeStraße("));
        // 56 streets from -4 to 216 in steps of 4: (216 + 4) / 4 + 1 = 56.
        ASSERT_EQ(straßen.size(), 56);
        EXPECT_EQ(straßen.first(), QStringLiteral("Simulation.ErzeugeStraße(-4, 0, 1, 1, MittelGrau, 4)"));
        EXPECT_EQ(straßen.last(), QStringLiteral("Simulation.ErzeugeStraße(216, 0, 1, 1, MittelGrau, 4)"));
        const QStringList gegenstände = mitAnfang(a.log(), QStringLiteral("Simulation.ErzeugeGegenstand("));
        // 22 objects: 18 random ones of type 1, then three of type 2 at 50, 100 and 150, then the
        // type 0 object at 0.
        ASSERT_EQ(gegenstände.size(), 22);
        for (int i = 0; i < 18; ++i) {
            // The offset 29 skips "Simulation.ErzeugeGegenstand(" and chopped drops ")". Splitting
            // on ", " keeps decimal-comma values such as "2,6" in one field.
            const QStringList t = gegenstände[i].mid(29).chopped(1).split(QStringLiteral(", "));
            ASSERT_EQ(t.size(), 9) << gegenstände[i].toStdString();
            EXPECT_EQ(t[0], QStringLiteral("1"));
            // Object i lies in the 8-wide band ending at 10(i + 2): i = 0 gives 12 to 20 and i =
            // 17 gives 182 to 190, inside the drive range.
            const int k = i + 2;
            const double x = t[1].toDouble();
            EXPECT_TRUE(x >= 10 * k - 8 && x <= 10 * k && x >= 12 && x <= 190) << x;
            EXPECT_EQ(t.mid(2, 4), zeilen({"5", "2,6", "", "4"}));
            for (int c = 0; c < 2; ++c) {
                const int farbe = t[6 + c].toInt();
                const int basis = c == 0 ? 150 : 50;
                // Low, middle and high byte of the colour. Each channel of the first colour lies
                // in 150 to 250, and each of the second in 50 to 150.
                for (int kanal : {farbe & 255, (farbe >> 8) & 255, farbe >> 16})
                    EXPECT_TRUE(kanal >= basis && kanal <= basis + 100) << kanal;
            }
        }
        EXPECT_EQ(gegenstände.mid(18), zeilen({"Simulation.ErzeugeGegenstand(2, 50, 5, 3,1, , 4,2, HellGrau, DunkelRot, )",
                                               "Simulation.ErzeugeGegenstand(2, 100, 5, 3,1, , 4,2, HellGrau, DunkelRot, )",
                                               "Simulation.ErzeugeGegenstand(2, 150, 5, 3,1, , 4,2, HellGrau, DunkelRot, )",
                                               "Simulation.ErzeugeGegenstand(0, 0, 0, 100, , 0,8, HellGrau, DunkelRot, false)"}));
        EXPECT_TRUE(folge(a.log(), zeilen({"Simulation.Visible := false", "Simulation.MaßstabEinsZu := 200",
                                           "Simulation.Perspektive := seitlich", "Simulation.WarntextAnzeigen(, 30, Rot)",
                                           "Simulation.StatusAnzeigen := false", "Simulation.MaßstabAnzeigen := 4",
                                           "Simulation.TimerStop()", "Simulation.FarbeHintergrund := HimmelBlau"})));
        // The same seed, the same scene.
        if (lauf == 0)
            erste = gegenstände;
        else
            EXPECT_EQ(gegenstände, erste);
    }
}

// Layout at the design size of 10995 by 7995 with everything shown. The levers sit at 120, 665 and
// 1210, each 485 wide with 60 between them. The two columns are 4530 wide at 1755 and 6345 (1755 +
// 4530 + 60), ending at 10875, the same edge as the simulation view.
TEST(GetriebeLayout, EntwurfsgroesseMitAllemGezeigt)
{
    Aufbau a;
    a.gestartet();
    a.k.Resize();
    // Height of the area below the top row shared by both columns. The upper element gets 40 % of
    // it and the lower one 60 %, less a gap of 30.
    const float H2 = 5922;
    a.lagenPrüfen({
        {"Steuerung", "Left", 120},     {"Steuerung", "Top", 6300},      {"Steuerung", "Width", 485},
        {"Steuerung", "Height", 1575},  {"PanelGänge", "Left", 665},     {"PanelGänge", "Top", 6300},
        {"PanelGänge", "Width", 485},   {"PanelGänge", "Height", 1575},  {"Kupplung", "Left", 1210},
        {"Kupplung", "Top", 6300},      {"Kupplung", "Width", 485},      {"Kupplung", "Height", 1575},
        {"Panel", "Top", 1395},         {"Panel", "Height", 4845},       {"Panel", "Width", 1575},
        {"Größenwahl", "Left", 1755},   {"Größenwahl", "Width", 6050},   {"Ausgabe", "Left", 7865},
        {"Ausgabe", "Width", 3010},     {"Simulation", "Left", 1755},    {"Simulation", "Top", 435},
        {"Simulation", "Width", 9120},  {"Simulation", "Height", 1458},  {"Flussdiagramm", "Left", 1755},
        {"Flussdiagramm", "Top", 1953}, {"Flussdiagramm", "Width", 4530}, {"KurvenDiagramm", "Left", 6345},
        {"KurvenDiagramm", "Top", 1953}, {"KurvenDiagramm", "Width", 4530}, {"Diagramm", "Left", 1755},
        {"Modell", "Left", 6345},       {"Diagramm", "Width", 4530},     {"Modell", "Width", 4530},
        {"Hintergrund", "Width", 10995}, {"Hintergrund", "Height", 7995},
    });
    // Single precision of the double results, fractions kept.
    for (const char* n : {"Flussdiagramm", "KurvenDiagramm"})
        EXPECT_EQ(a.maß(n, "Height"), static_cast<float>((1 - 0.6) * H2 - 30)) << n;
    for (const char* n : {"Diagramm", "Modell"}) {
        EXPECT_EQ(a.maß(n, "Top"), static_cast<float>((1 - 0.6) * H2 + 1953 + 30)) << n;
        EXPECT_EQ(a.maß(n, "Height"), static_cast<float>(0.6 * H2 - 30)) << n;
    }
    EXPECT_FLOAT_EQ(a.maß("Modell", "Top"), 4351.8f);
    EXPECT_FLOAT_EQ(a.maß("Diagramm", "Height"), 3523.2f);
    EXPECT_FLOAT_EQ(a.maß("Flussdiagramm", "Height"), 2338.8f);
    a.gezeigtPrüfen({"Simulation", "Diagramm", "Modell", "Ausgabe", "Größenwahl", "Panel", "Flussdiagramm", "KurvenDiagramm"});
    EXPECT_TRUE(folge(a.log(), zeilen({"Logo.Anpassung()", "MomentFenster.Visible := true", "Flussdiagramm.Visible := false",
                                       "Simulation.Benutzerleiste := 0", "Simulation.AuswahlLeiste := 0",
                                       QStringLiteral("Panel.SchalterListe := %1").arg(QString::fromUtf8(standardListe)).toUtf8().constData(),
                                       "Simulation.BezugAktualisieren()", "KurvenDiagramm.GrenzenNullX(0)",
                                       "KurvenDiagramm.Wiederherstellen()", "Simulation.Visible := true",
                                       "Simulation.Animationsschritt()", "KurvenDiagramm.Visible := true",
                                       "Panel.Visible := true", "MomentFenster.Visible := false",
                                       // Resize draws the characteristic after the layout.
                                       "KurvenDiagramm.Erstellen()"})));
}

// Each case hides some elements on a started instance and checks where one child ends up.
TEST(GetriebeLayout, SpaltenTeilenSichDenPlatz)
{
    struct Fall {
        std::vector<std::pair<const char*, int>> setzen;
        const char* kind;
        float left, top, width, height;
    };
    const std::vector<Fall> fälle = {
        // Only the view of the area's five: the whole element area.
        {{{"DiagrammAnzeigen", 0}, {"ModellAnzeigen", 0}, {"FlussAnzeigen", 0}, {"KurveAnzeigen", 0}}, "Simulation", 1755, 435, 9120, 7440},
        // No view: the columns start at T, without the output row at 120.
        {{{"SimulationAnzeigenReal", 0}}, "Flussdiagramm", 1755, 435, 4530, 0.4f * 7440 - 30},
        {{{"SimulationAnzeigenReal", 0}, {"AusgabeAnzeigen", 0}, {"DiagrammAnzeigen", 0}, {"KurveAnzeigen", 0}},
         "Flussdiagramm", 1755, 120, 4530, 7755},
        {{{"SimulationAnzeigenReal", 0}, {"AusgabeAnzeigen", 0}, {"DiagrammAnzeigen", 0}, {"KurveAnzeigen", 0}},
         "Modell", 6345, 120, 4530, 7755},
        // Neither diagram nor flow: the right column takes the whole width.
        {{{"DiagrammAnzeigen", 0}, {"FlussAnzeigen", 0}}, "KurvenDiagramm", 1755, 1953, 9120, 0.4f * 5922 - 30},
        {{{"DiagrammAnzeigen", 0}, {"FlussAnzeigen", 0}}, "Modell", 1755, 4351.8f, 9120, 3523.2f},
        {{{"FlussAnzeigenReal", 0}}, "Diagramm", 1755, 1953, 4530, 5922},
    };
    // The lever row keeps its place whatever is hidden; the control lever is never hidden.
    for (const Fall& f : fälle) {
        Aufbau a;
        a.gestartet();
        for (const auto& [n, w] : f.setzen)
            a.k.setEigenschaft(QString::fromUtf8(n), w);
        EXPECT_FLOAT_EQ(a.maß(f.kind, "Left"), f.left) << f.kind;
        EXPECT_FLOAT_EQ(a.maß(f.kind, "Top"), f.top) << f.kind;
        EXPECT_FLOAT_EQ(a.maß(f.kind, "Width"), f.width) << f.kind;
        EXPECT_FLOAT_EQ(a.maß(f.kind, "Height"), f.height) << f.kind;
        // The lever row stays placed and is never hidden.
        EXPECT_FLOAT_EQ(a.maß("Kupplung", "Left"), 1210);
        EXPECT_FALSE(a.log().contains(QStringLiteral("Steuerung.Visible := false")));
    }
}
