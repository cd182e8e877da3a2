/*
 * Tests the Anhalteweg component against recording children, which log each property write and
 * each call as a line of text. The tests compare those lines, the children's stored values and the
 * component's own members with expected ones. Aufbau gives the model km/h and kg factors, a
 * vehicle mass of 100, fixed logo and input sizes and an inner size of 11055 × 8000, and it counts
 * how often the start procedure reports its end. The tests cover the property table and bag order,
 * the start sequence, each property's let, the diagram texts and axes, the layout under various
 * counters, the panel's button list and the factory. Logged numbers use the decimal comma.
 */
#include "library/components/Anhalteweg.h"
#include "library/components/AufzeichnendeKinder.h"
#include "library/components/Komponentenfabrik.h"
#include "library/components/Verweigerung.h"
#include "platform/Zahlen.h"
#include "platform/Zufall.h"
#include "tests/library/components/Komponentenpruefung.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

using namespace Quindel;
using namespace Quindel::Pruefung;

namespace {

// Converts from UTF-8, so names with umlauts such as Bremsverzögerung compare correctly.
QString T(const char* s) { return QString::fromUtf8(s); }

// The component with recording children, a model that knows km/h and kg, and the form's
// sizes of logo and inputs.
struct Aufbau {
    AufzeichnenderBausatz bausatz;
    Anhalteweg k{bausatz, std::make_unique<Plattform::HandTaktgeber>()};
    int gemeldet = 0;

    Aufbau()
    {
        // A speed factor of 3.6 makes the inputs km/h; the mass factor 1 and the vehicle's 100 kg
        // feed the energy axis expected below.
        kind("Modell").vorgeben(T("SIFaktor(Geschwindigkeit)"), 3.6);
        kind("Modell").vorgeben(T("SIFaktor(Masse)"), 1.0);
        kind("Simulation1").vorgeben(T("ObjektX(1, Masse)"), 100.0);
        // The layout expectations follow from these sizes: the panel is as wide as the logo (1575)
        // and starts at 120 + 1215 + 60 = 1395.
        kind("Logo").vorgeben(T("Width"), 1575.0f);
        kind("Logo").vorgeben(T("Height"), 1215.0f);
        kind("Logo").vorgeben(T("Top"), 120.0f);
        kind("EingabeTempo1").vorgeben(T("Height"), 255.0f);
        k.setInnenmaß(11055, 8000);
        // Counts each end of the start procedure, to check it is reported only once.
        k.StartprozedurAbgeschlossen.verbinden([this] { ++gemeldet; });
    }
    QStringList& log() { return *bausatz.protokoll(); }
    AufzeichnendesKind& kind(const char* n) { return *bausatz.kind(T(n)); }
    double lage(const char* n, const char* glied) { return kind(n).wert(T(glied)).toDouble(); }
    int zahl(const char* n) { return k.eigenschaft(T(n)).toInt(); }
    // The log lines that begin with the text.
    QStringList mit(const char* anfang) const { return mitAnfang(*bausatz.protokoll(), T(anfang)); }
    // The argument of the last one-argument call of that member, as a number.
    double letztes(const char* aufruf) const
    {
        const QStringList z = mit(aufruf);
        if (z.isEmpty())
            return std::nan("");
        QString a = z.last().mid(static_cast<qsizetype>(std::strlen(aufruf)) + 1);
        a.chop(1);
        return Plattform::CDbl(a);
    }
};

} // namespace

TEST(Anhalteweg, InitializeGibtDieAchtGroessenWieSieStehen)
{
    Aufbau a;
    a.k.Initialize();
    // Initialize sends all eight quantities in one call, with units, the 3,6 factor and defaults
    // in the listed order.
    EXPECT_EQ(a.log(), QStringList{T("Modell.ListeErforderlicheGrößen(Zustand|Position|s|m|1|Vektor|1|1|2|2|0;"
                                     "Zustand|Geschwindigkeit|v|km / h|3,6|Vektor|1|2|0|0|0;"
                                     "Zustand|Zeit|t|s|1|Skalar|3|1|0;"
                                     "Parameter|Ausdehnung|V|m|1|Vektor|2|1|0,4|0,4|0,4;"
                                     "Parameter|Ausrichtung|w||1|Vektor|2|2;"
                                     "Parameter|Bremse|B||1|Skalar|2|3|0;"
                                     "Parameter|Haftgrenze|a'Haft|m / s ^ 2|1|Skalar|1|4;"
                                     "Zwischengröße|Energie|E'kin|J|1|Skalar|m / 2 * v ^ 2)")});
    EXPECT_TRUE(a.k.AutomatischAnpassen());
    EXPECT_FALSE(a.k.AktualisierungAussetzen());
}

TEST(Anhalteweg, TabelleHat42EigenschaftenUndDenBeutelwert)
{
    const Komponententabelle& t = Anhalteweg::Tabelle();
    // 43 table entries, of which 42 are public; the one kept only for the bag refuses both read
    // and write with Verweigerung.
    EXPECT_EQ(t.eigenschaften.size(), 43u);
    Aufbau a;
    int öffentlich = 0;
    for (const Eigenschaft& e : t.eigenschaften)
        öffentlich += a.k.hatEigenschaft(e.name) ? 1 : 0;
    EXPECT_EQ(öffentlich, 42);
    EXPECT_FALSE(a.k.hatEigenschaft(T("ObjektLeisteAnzeigen")));
    EXPECT_THROW(a.k.eigenschaft(T("ObjektLeisteAnzeigen")), Verweigerung);
    EXPECT_THROW(a.k.setEigenschaft(T("ObjektLeisteAnzeigen"), 0), Verweigerung);
    EXPECT_EQ(t.seiten, zeilen({"pAllgemein1", "pDateien1", "pSimulation2", "pDiagramm2", "pModell1", "pIteration1", "pExtra3"}));
}

TEST(Anhalteweg, NeueInstanz)
{
    Aufbau a;
    a.k.Initialize();
    a.k.InitProperties();
    // InitProperties runs the start procedure, which reports its end exactly once.
    EXPECT_EQ(a.gemeldet, 1);
    EXPECT_EQ(a.zahl("SimulationAnzeigen"), 2);
    EXPECT_EQ(a.zahl("SimulationAnzeigenReal"), 2);
    // The first layout lowers the diagrams to what the run scheme uses.
    EXPECT_EQ(a.zahl("DiagrammAnzeigen"), 1);
    EXPECT_EQ(a.zahl("DiagrammAnzeigenReal"), 1);
    EXPECT_EQ(a.zahl("ModellAnzeigen"), 1);
    EXPECT_EQ(a.zahl("ModellAnzeigenReal"), 0);
    EXPECT_EQ(a.zahl("FarbSchema"), 2);
    EXPECT_EQ(a.zahl("Vorgabe"), 1);
    EXPECT_EQ(a.zahl("MauerAnzeigen"), 1);
    EXPECT_EQ(a.zahl("ReaktionsModus1"), 2);
    EXPECT_EQ(a.zahl("ReaktionsModus2"), 3);
    EXPECT_EQ(a.k.eigenschaft(T("FahrzeugTyp")).toString(), T("Motorrad"));
    EXPECT_EQ(a.k.LaufZustand, -1);
    EXPECT_FALSE(a.k.WiederholenMöglich);
    EXPECT_EQ(a.mit("Panel.SchalterListeMitMarkierung").last(),
              T("Panel.SchalterListeMitMarkierung(Start;Neustart;Mauer entfernen;Fahrzeug auswählen;Simulation "
                "ausblenden;Diagramm ausblenden;Modell einblenden;Diagramm fixieren;Diagramm auswählen, Start)"));
    // Both iteration settings reach both scenes.
    for (const char* s : {"Simulation1", "Simulation2"})
        EXPECT_DOUBLE_EQ(a.lage(s, "IterationsIntervall"), 0.01);
    // Both scenes get the drawing file set by the start procedure.
    EXPECT_EQ(a.kind("Simulation2").wert(T("ZeichnungsDatei")).toString(), T("Anhalteweg.drw"));

    // A second start does not raise the event again.
    a.k.Startprozedur();
    EXPECT_EQ(a.gemeldet, 1);
}

// folge checks that the marks appear in this order, with any lines between them.
TEST(Anhalteweg, StartprozedurLaeuftInIhrerReihenfolge)
{
    Aufbau a;
    a.k.InitProperties();
    const QStringList marken = zeilen({"Logo.Anpassung()", "Modell.ModellEinlesen()", "Hintergrund.FarbschemaAktualisieren()",
                                       "MomentFenster.Visible := true", "EingabeTempo1.Titel := Tempolimit",
                                       "EingabeTempo1.Wert := 70", "Simulation1.Perspektive := seitlich",
                                       "Modell.DatensatzEinlesen(Anhalteweg.dat, Motorrad)",
                                       "Simulation2.VektorDatei := Anhalteweg.vkt", "Diagramm2.Erstellen()"});
    EXPECT_TRUE(folge(a.log(), marken));
    // The model is the vehicles' motion whatever the scene says.
    EXPECT_EQ(a.kind("Modell").wert(T("HauptModellName")).toString(), T("Bewegung"));
    EXPECT_DOUBLE_EQ(a.k.TempoFaktor, 3.6);
    // No key timer is touched, and the upper scene's path is set exactly once.
    EXPECT_FALSE(a.mit("TastenTimer").size());
    EXPECT_EQ(a.mit("Simulation1.Pfad :=").size(), 1);
}

TEST(Anhalteweg, BeutelReihenfolgenUndObjektLeisteAnzeigen)
{
    Plattform::Eigenschaftsbeutel beutel;
    // A bag with only two entries, so every other key is read with its default.
    beutel.ausZeilen({T("ObjektLeisteAnzeigen = 0"), T("IterationsIntervall = 0.02")});
    QStringList bl;
    AufzeichnenderBeutel ab(beutel, bl);
    Aufbau a;
    a.k.ReadProperties(ab);
    // Reading asks 47 keys; the iteration triple comes twice, and the three drawing-file reads and
    // Vorgabe come last.
    EXPECT_EQ(bl.size(), 47);
    EXPECT_EQ(bl.mid(0, 11), zeilen({"ObjektLeisteAnzeigen", "VektorDatei", "ObjektDatei", "ErforderlicheAutomatisch",
                                     "ZuordnungenAutomatisch", "IterationsModus", "IterationsIntervall",
                                     "IterationsVerfahren", "IterationsModus", "IterationsIntervall",
                                     "IterationsVerfahren"}));
    EXPECT_EQ(bl.count(T("ZeichnungsDatei")), 3);
    EXPECT_EQ(bl.mid(43), zeilen({"ZeichnungsDatei", "ZeichnungsDatei", "ZeichnungsDatei", "Vorgabe"}));
    // Of the three drawing-file reads, only one is forwarded to the vehicle picker.
    EXPECT_EQ(a.mit("FahrzeugwahlFenster.ZeichnungsDatei").size(), 1);
    for (const char* s : {"Simulation1", "Simulation2"})
        EXPECT_DOUBLE_EQ(a.lage(s, "IterationsIntervall"), 0.02);
    // Reading the bag runs the start procedure, which reports its end once.
    EXPECT_EQ(a.gemeldet, 1);

    // The value nothing reads is written back as it was read.
    Plattform::Eigenschaftsbeutel aus;
    bl.clear();
    AufzeichnenderBeutel ba(aus, bl);
    // Writing asks 42 keys; the iteration settings are written once, in a different order from
    // reading, and AktualisierungAussetzen is not written.
    a.k.WriteProperties(ba);
    EXPECT_EQ(bl.size(), 42);
    EXPECT_EQ(bl.mid(0, 8), zeilen({"ObjektLeisteAnzeigen", "VektorDatei", "ObjektDatei", "ErforderlicheAutomatisch",
                                    "ZuordnungenAutomatisch", "IterationsIntervall", "IterationsVerfahren",
                                    "IterationsModus"}));
    EXPECT_EQ(bl.last(), T("ReaktionsVorgabe2"));
    EXPECT_FALSE(bl.contains(T("AktualisierungAussetzen")));
    // The bag-only value 0, which nothing reads, comes out as it went in.
    EXPECT_TRUE(aus.zeilen().contains(T("ObjektLeisteAnzeigen = 0"))) << aus.zeilen().join(u'\n').toStdString();
}

TEST(Anhalteweg, BeutelEinerNeuenInstanzLiestSichGleichZurueck)
{
    Aufbau neu;
    neu.k.InitProperties();
    Plattform::Eigenschaftsbeutel b;
    Beutel bb(b);
    neu.k.WriteProperties(bb);
    // The first layout's stores differ from the defaults; everything else is a default.
    EXPECT_EQ(b.zeilen(), zeilen({"SimulationAuswahl = 0", "SimulationÄnderungReal = 0", "DiagrammAnzeigen = 1",
                                  "DiagrammAnzeigenReal = 1", "DiagrammAuswahl = 0"}));
    Aufbau wieder;
    wieder.k.ReadProperties(bb);
    for (const Eigenschaft& e : Anhalteweg::Tabelle().eigenschaften)
        if (!e.nurBeutel) {
            EXPECT_EQ(wieder.k.eigenschaft(e.name), neu.k.eigenschaft(e.name)) << e.name.toStdString();
        }
}

TEST(Anhalteweg, LetsDerEigenschaften)
{
    Aufbau a;
    a.k.InitProperties();
    QStringList geändert;
    a.k.EigenschaftGeändert.verbinden([&](const QString& n) { geändert.append(n); });

    a.log().clear();
    // The interval goes to both scenes, while reading it back returns the upper scene's current
    // value, not a stored copy.
    a.k.setEigenschaft(T("IterationsIntervall"), 0.02);
    EXPECT_EQ(a.log(), zeilen({"Simulation1.IterationsIntervall := 0,02", "Simulation2.IterationsIntervall := 0,02"}));
    a.kind("Simulation1").vorgeben(T("IterationsIntervall"), 0.05);
    EXPECT_DOUBLE_EQ(a.k.eigenschaft(T("IterationsIntervall")).toDouble(), 0.05);

    a.log().clear();
    a.k.setEigenschaft(T("ZeichnungsDatei"), T("b.drw"));
    // The drawing file goes to both scenes and the picker, then the vehicle is set again by name.
    EXPECT_EQ(a.log().mid(0, 4), zeilen({"Simulation1.ZeichnungsDatei := b.drw", "Simulation2.ZeichnungsDatei := b.drw",
                                         "FahrzeugwahlFenster.ZeichnungsDatei := b.drw",
                                         "Simulation1.ObjektObjektName(1) := Motorrad"}));

    // The vehicle type keeps its blanks.
    a.k.setEigenschaft(T("FahrzeugTyp"), T(" Auto "));
    EXPECT_EQ(a.k.eigenschaft(T("FahrzeugTyp")).toString(), T(" Auto "));
    EXPECT_TRUE(a.log().contains(T("Modell.DatensatzEinlesen(Anhalteweg.dat,  Auto )")));

    a.log().clear();
    a.k.setEigenschaft(T("Tempo1"), 90);
    // The speed is written to its input twice, and the let ends with a call on the lower scene's
    // vehicle.
    EXPECT_EQ(a.log().mid(0, 2), zeilen({"EingabeTempo1.Wert := 90", "EingabeTempo1.Wert := 90"}));
    EXPECT_EQ(a.log().last(), T("Simulation2.ObjektX(1, Haftgrenze) := 7"));
    // Above the second speed until the inputs are read back.
    EXPECT_DOUBLE_EQ(a.k.eigenschaft(T("Tempo2")).toDouble(), 80);

    // Numbers go to the inputs in the locale's notation and come back alike.
    a.k.setEigenschaft(T("Bremsverzögerung1"), 7.5);
    // The number reaches the input as "7,5", and reading the inputs back parses it with the same
    // locale.
    EXPECT_EQ(a.kind("EingabeBremsverzögerung1").wert(T("Wert")).toString(), T("7,5"));
    a.k.EingabenÜbernehmen();
    EXPECT_DOUBLE_EQ(a.k.eigenschaft(T("Bremsverzögerung1")).toDouble(), 7.5);
    // Reading the inputs ends with a redraw of the first diagram.
    EXPECT_EQ(a.log().last(), T("Diagramm1.Wiederherstellen()"));

    a.log().clear();
    a.k.setEigenschaft(T("ErforderlicheAutomatisch"), 0);
    a.k.setEigenschaft(T("FahrzeugWahl"), 0);
    EXPECT_FALSE(a.mit("Panel.SchalterListeMitMarkierung").last().contains(T("Fahrzeug auswählen")));
    EXPECT_FALSE(a.log().contains(T("MomentFenster.Visible := true")));
    // The change event fired for these six lets in this order; the ErforderlicheAutomatisch let is
    // not among them.
    EXPECT_EQ(geändert, zeilen({"IterationsIntervall", "ZeichnungsDatei", "FahrzeugTyp", "Tempo1", "Bremsverzögerung1",
                                "FahrzeugWahl"}));
}

TEST(Anhalteweg, Vorgabe2StelltZweiDiagrammeEinUndOrdnetNichtAn)
{
    Aufbau a;
    a.k.InitProperties();
    a.log().clear();
    // Vorgabe 2 stores the real diagram count 2 and allows changes, but does not lay out again:
    // DiagrammAnzeigen stays 1, the second diagram stays hidden and the panel is updated once.
    a.k.setEigenschaft(T("Vorgabe"), 2);
    EXPECT_EQ(a.zahl("DiagrammAnzeigenReal"), 2);
    EXPECT_EQ(a.zahl("DiagrammÄnderungReal"), 1);
    EXPECT_EQ(a.zahl("DiagrammAnzeigen"), 1);
    EXPECT_FALSE(a.log().contains(T("MomentFenster.Visible := true")));
    EXPECT_FALSE(a.log().contains(T("Diagramm2.Visible := true")));
    EXPECT_EQ(a.mit("Panel.SchalterListeMitMarkierung").size(), 1);
    EXPECT_EQ(a.mit("Diagramm2.Erstellen").size(), 1);
    // Only the next layout raises DiagrammAnzeigen to 2 and shows the second diagram.
    a.k.Resize();
    EXPECT_EQ(a.zahl("DiagrammAnzeigen"), 2);
    EXPECT_TRUE(a.log().contains(T("Diagramm2.Visible := true")));
}

TEST(Anhalteweg, JedeSzeneEineStrasseUnd24Gegenstaende)
{
    // Three seeds, because the houses' places and colours are drawn by chance; the scale and both
    // scenes' objects must still match.
    for (const std::uint32_t saat : {1u, 7u, 12345u}) {
        Plattform::ZufallSetzen(saat);
        Aufbau a;
        a.k.InitProperties();
        EXPECT_DOUBLE_EQ(a.k.SzenenMaßstab, 135);
        QList<QStringList> szenen;
        for (const char* s : {"Simulation1", "Simulation2"}) {
            EXPECT_EQ(a.mit((std::string(s) + ".ErzeugeStraße").c_str()),
                      QStringList{T(s) + T(".ErzeugeStraße(500, 0, 1, 1, MittelGrau, 1000)")});
            QStringList g;
            for (const QString& z : a.mit((std::string(s) + ".ErzeugeGegenstand(").c_str()))
                g.append(z.section(u'(', 1));
            ASSERT_EQ(g.size(), 24);
            szenen.append(g);
        }
        // Both roads have the same houses in the same colours.
        EXPECT_EQ(szenen[0], szenen[1]);
        const QStringList& g = szenen[0];
        // Each of the first 20 houses lies within 6 m before 10k on a grid of 1.5; for k = 3 that
        // allows 30, 28.5, 27, 25.5 or 24.
        for (int k = 1; k <= 20; ++k) {
            const QStringList arg = g[k - 1].chopped(1).split(QStringLiteral(", "));
            ASSERT_EQ(arg.size(), 9);
            EXPECT_EQ(arg[0], T("1"));
            const double x = Plattform::CDbl(arg[1]);
            EXPECT_GE(x, 10.0 * k - 6);
            EXPECT_LE(x, 10.0 * k);
            EXPECT_DOUBLE_EQ(std::fmod(10.0 * k - x, 1.5), 0.0);
            EXPECT_EQ(arg.mid(2, 4), zeilen({"5", "2,6", "", "4"}));
            // Splits a colour integer into its three bytes from low to high.
            const auto teile = [](const QString& t) {
                const int c = t.toInt();
                return std::array<int, 3>{c & 255, (c >> 8) & 255, c >> 16};
            };
            // Every byte of the first colour is between 100 and 250, the lowest byte is at most
            // 200 and the other two at least 150; the second colour's bytes are between 50 and
            // 150.
            for (int n : teile(arg[6])) {
                EXPECT_GE(n, 100);
                EXPECT_LE(n, 250);
            }
            EXPECT_LE(teile(arg[6])[0], 200);
            EXPECT_GE(teile(arg[6])[1], 150);
            EXPECT_GE(teile(arg[6])[2], 150);
            for (int n : teile(arg[7])) {
                EXPECT_GE(n, 50);
                EXPECT_LE(n, 150);
            }
        }
        // The last four objects are fixed and identical for every seed.
        EXPECT_EQ(g.mid(20), zeilen({"2, 50, 5, 3,1, , 4,2, HellGrau, DunkelRot, )",
                                     "2, 100, 5, 3,1, , 4,2, HellGrau, DunkelRot, )",
                                     "2, 150, 5, 3,1, , 4,2, HellGrau, DunkelRot, )",
                                     "0, 0, 0, 100, , 0,8, HellGrau, DunkelRot, false)"}));
    }
}

TEST(Anhalteweg, DiagrammTexteNachVorgabeArtUndMauer)
{
    struct Fall {
        short vorgabe, art, mauer;
        QStringList erster, zweiter;
    };
    const std::vector<Fall> fälle = {
        {1, 3, 0, zeilen({"Energie gegen Zeit", "Zeit", "s", "Energie", "J"}),
         zeilen({"Startgeschwindigkeit", "km / h", "Anhalteweg gegen Starttempo", "Anhalteweg", "m"})},
        {2, 0, 1, zeilen({"Geschwindigkeit gegen Weg", "Weg", "m", "Geschwindigkeit", "km / h"}),
         zeilen({"Startgeschwindigkeit", "km / h", "Aufpralltempo gegen Starttempo", "Auspralltempo", "km / h"})},
        {1, 2, 2, zeilen({"Energie gegen Weg", "Weg", "m", "Energie", "J"}),
         zeilen({"Startgeschwindigkeit", "km / h", "Anhalteweg gegen Starttempo", "Anhalteweg", "m"})},
        {1, 1, 1, zeilen({"Geschwindigkeit gegen Zeit", "Zeit", "s", "Geschwindigkeit", "km / h"}),
         zeilen({"Startgeschwindigkeit", "km / h", "Aufpralltempo gegen Starttempo", "Auspralltempo", "km / h"})},
    };
    for (const Fall& f : fälle) {
        Aufbau a;
        a.k.InitProperties();
        a.k.setEigenschaft(T("Vorgabe"), f.vorgabe);
        a.k.setEigenschaft(T("MauerAnzeigen"), f.mauer);
        a.k.DiagrammArt = f.art;
        // DiagrammeEinrichten resets any run state to idle (-1) before setting the texts.
        a.k.LaufZustand = 5;
        a.log().clear();
        a.k.DiagrammeEinrichten();
        EXPECT_EQ(a.k.LaufZustand, -1);
        QStringList erster, zweiter;
        for (const char* g : {"Titel", "BezeichnungX", "EinheitX", "BezeichnungY", "EinheitY"}) {
            erster.append(a.kind("Diagramm1").wert(T(g)).toString());
            zweiter.append(a.kind("Diagramm2").wert(T(g)).toString());
        }
        EXPECT_EQ(erster, f.erster) << f.art;
        // Reorders the second diagram's values to match the table: X label, X unit, title, Y
        // label, Y unit.
        EXPECT_EQ(QStringList({zweiter[1], zweiter[2], zweiter[0], zweiter[3], zweiter[4]}), f.zweiter) << f.art;
        // Each setup starts the first diagram with two zero points and the second with one.
        EXPECT_EQ(a.mit("Diagramm1.Punkt"), zeilen({"Diagramm1.Punkt(1, 0, 0, 0)", "Diagramm1.Punkt(2, 0, 0, 0)"}));
        EXPECT_EQ(a.mit("Diagramm2.Punkt"), zeilen({"Diagramm2.Punkt(1, 0, 0, 2)"}));
        EXPECT_EQ(a.log().last(), T("Diagramm2.Erstellen()"));
    }

    // With Vorgabe 0 the diagrams show the recordings and keep their own texts.
    Aufbau a;
    a.k.InitProperties();
    // With Vorgabe 0 the diagrams switch to mode 1 and load the file, and no texts or points are
    // set.
    a.k.setEigenschaft(T("Vorgabe"), 0);
    a.log().clear();
    a.k.setEigenschaft(T("DiagrammDatei"), T("x.ddr"));
    EXPECT_EQ(a.log().mid(0, 4), zeilen({"Diagramm1.Modus := 1", "Diagramm2.Modus := 1", "Diagramm1.KonfigDatei := x.ddr",
                                         "Diagramm2.KonfigDatei := x.ddr"}));
    EXPECT_TRUE(a.mit("Diagramm1.Titel").isEmpty());
    EXPECT_TRUE(a.mit("Diagramm1.Punkt").isEmpty());
}

TEST(Anhalteweg, AchsenAusDemErwartetenAnhalteweg)
{
    struct Fall {
        short art;
        double x, y;
    };
    // 70 km/h at 7 m/s²: v²/2a + 2 s of driving; the energy of 100 kg at the second speed.
    const double v = 70 / 3.6, s = v * v / 14 + 2 * v, t = std::sqrt(2 * s / 7);
    const double E = (80 / 3.6) * (80 / 3.6) * 100 / 2;
    const std::vector<Fall> fälle = {{0, s, 96}, {1, t, 96}, {2, s, E * 1.2}, {3, t, E * 1.2}};
    for (const Fall& f : fälle) {
        Aufbau a;
        a.k.InitProperties();
        a.k.DiagrammArt = f.art;
        a.log().clear();
        a.k.EingabenÜbernehmen();
        EXPECT_NEAR(a.letztes("Diagramm1.GrenzenNullX"), f.x, 1e-9) << f.art;
        EXPECT_NEAR(a.letztes("Diagramm1.GrenzenNullY"), f.y, 1e-9) << f.art;
        EXPECT_EQ(a.log().last(), T("Diagramm1.Wiederherstellen()"));
    }
    Aufbau a;
    a.k.InitProperties();
    EXPECT_NEAR(a.letztes("Diagramm1.GrenzenNullX"), 65.895, 5e-4);
    EXPECT_NEAR(a.letztes("Diagramm1.GrenzenNullY"), 96, 1e-12);

    // A second speed below the first is raised to it; with two diagrams the series' step and
    // the second diagram's axes follow.
    a.k.setEigenschaft(T("Vorgabe"), 2);
    a.kind("EingabeTempo2").vorgeben(T("Wert"), T("50"));
    a.log().clear();
    // The input's 50 is raised to the first speed 70 and written back, and equal speeds give a
    // step of 0.
    a.k.EingabenÜbernehmen();
    EXPECT_DOUBLE_EQ(a.k.eigenschaft(T("Tempo2")).toDouble(), 70);
    EXPECT_TRUE(a.log().contains(T("EingabeTempo2.Wert := 70")));
    EXPECT_DOUBLE_EQ(a.k.TempoSchritt, 0);
    EXPECT_NEAR(a.letztes("Diagramm2.GrenzenNullX"), 84, 1e-12);
    EXPECT_EQ(a.log().last(), T("Diagramm2.Wiederherstellen()"));
    a.kind("EingabeTempo2").vorgeben(T("Wert"), T("80"));
    a.k.EingabenÜbernehmen();
    // From 70 to 80 in eight steps: (80 - 70) / 8 = 1.25.
    EXPECT_DOUBLE_EQ(a.k.TempoSchritt, 1.25);

    // Without the wall and with both roads shown, the lower vehicle sets the distance.
    a.k.setEigenschaft(T("MauerAnzeigen"), 0);
    a.kind("EingabeBremsverzögerung2").vorgeben(T("Wert"), T("5"));
    a.k.EingabenÜbernehmen();
    const double u = 80 / 3.6;
    EXPECT_NEAR(a.letztes("Diagramm1.GrenzenNullX"), u * u / 10 + 2 * u, 1e-9);
}

TEST(Anhalteweg, OhneBrauchbareFaktorenBleibenDieAchsen)
{
    struct Fall {
        const char* name;
        const char* glied;
        QVariant wert;
    };
    // Each row leaves the axes unset: zero speed or mass factor, zero deceleration, a speed of
    // 1e200 or a factor of 1e-300.
    const std::vector<Fall> fälle = {
        {"Modell", "SIFaktor(Geschwindigkeit)", 0.0},
        {"Modell", "SIFaktor(Masse)", 0.0},
        {"EingabeBremsverzögerung1", "Wert", T("0")},
        {"EingabeTempo1", "Wert", T("1e200")},
        {"Modell", "SIFaktor(Geschwindigkeit)", 1e-300},
    };
    for (const Fall& f : fälle) {
        Aufbau a;
        a.k.InitProperties();
        a.kind(f.name).vorgeben(T(f.glied), f.wert);
        a.log().clear();
        a.k.EingabenÜbernehmen();
        EXPECT_TRUE(a.mit("Diagramm1.Grenzen").isEmpty()) << f.glied << " " << f.wert.toString().toStdString();
        EXPECT_TRUE(a.mit("Diagramm1.Wiederherstellen").isEmpty());
    }
    // Neither does an input whose text is no number change its property.
    Aufbau a;
    a.k.InitProperties();
    // A text that is no number leaves Tempo1 at 70.
    a.kind("EingabeTempo1").vorgeben(T("Wert"), T("schnell"));
    a.k.EingabenÜbernehmen();
    EXPECT_DOUBLE_EQ(a.k.eigenschaft(T("Tempo1")).toDouble(), 70);
}

TEST(Anhalteweg, AnordnenAllesGezeigt)
{
    Aufbau a;
    a.k.InitProperties();
    // Two diagrams and the model element with both scenes: everything is shown.
    a.k.setEigenschaft(T("Vorgabe"), 2);
    a.k.setEigenschaft(T("ModellAnzeigenReal"), 1);
    a.log().clear();
    a.k.Resize();
    struct Soll {
        const char* kind;
        double left, top, width, height;
    };
    const std::vector<Soll> soll = {
        {"Modell", 7905, 120, 3030, 7760},
        {"Simulation1", 1755, 435, 6090, 1595},
        {"Simulation2", 1755, 2405, 6090, 1595},
        {"Diagramm1", 1755, 4030, 3015, 3850},
        {"Diagramm2", 4830, 4030, 3015, 3850},
        {"Panel", 120, 1395, 1575, 6485},
        {"Hintergrund", 0, 0, 11055, 8000},
    };
    for (const Soll& s : soll) {
        EXPECT_DOUBLE_EQ(a.lage(s.kind, "Left"), s.left) << s.kind;
        EXPECT_DOUBLE_EQ(a.lage(s.kind, "Top"), s.top) << s.kind;
        EXPECT_DOUBLE_EQ(a.lage(s.kind, "Width"), s.width) << s.kind;
        EXPECT_DOUBLE_EQ(a.lage(s.kind, "Height"), s.height) << s.kind;
        // Visibility is checked for every element except the background at left 0.
        if (s.left > 0) {
            EXPECT_TRUE(a.kind(s.kind).wert(T("Visible")).toBool()) << s.kind;
        }
    }
    struct Spalte {
        const char* kind;
        double left, top, width;
    };
    const std::vector<Spalte> spalten = {
        {"EingabeTempo1", 1755, 120, 2000}, {"EingabeBremsverzögerung1", 3815, 120, 1970}, {"EingabeZeit1", 5845, 120, 2000},
        {"EingabeTempo2", 1755, 2090, 2000}, {"EingabeBremsverzögerung2", 3815, 2090, 1970}, {"EingabeZeit2", 5845, 2090, 2000},
    };
    for (const Spalte& s : spalten) {
        EXPECT_DOUBLE_EQ(a.lage(s.kind, "Left"), s.left) << s.kind;
        EXPECT_DOUBLE_EQ(a.lage(s.kind, "Top"), s.top) << s.kind;
        EXPECT_DOUBLE_EQ(a.lage(s.kind, "Width"), s.width) << s.kind;
        EXPECT_TRUE(a.kind(s.kind).wert(T("Visible")).toBool()) << s.kind;
    }
    EXPECT_FALSE(a.kind("Objektleiste").wert(T("Visible")).toBool());
    EXPECT_FALSE(a.kind("MomentFenster").wert(T("Visible")).toBool());
    EXPECT_EQ(a.k.ElementSchalterListe,
              T("Simulation ausblenden;Diagramm ausblenden;Modell ausblenden;Diagramm fixieren;Modell fixieren;Diagramm auswählen"));
    // Each shown scene is drawn once it is shown, each shown diagram redrawn before.
    EXPECT_LT(a.log().indexOf(T("Simulation2.Visible := true")), a.log().indexOf(T("Simulation2.Animationsschritt()")));
    EXPECT_LT(a.log().indexOf(T("Diagramm2.Wiederherstellen()")), a.log().indexOf(T("Diagramm2.Visible := true")));
    // The layout is followed by reading the inputs.
    EXPECT_EQ(a.log().last(), T("Diagramm2.Wiederherstellen()"));
}

TEST(Anhalteweg, AnordnenNachZaehlern)
{
    struct Fall {
        const char* name;
        short vorgabe, simA, simR, diaA, diaR, modA, modR, reaktion;
        const char* liste;
        std::vector<const char*> gezeigt;
    };
    const std::vector<Fall> fälle = {
        {"eine Szene ohne Diagramm", 0, 1, 1, 0, 0, 0, 0, 0, "Simulation ausblenden;Simulation fixieren;Diagramm auswählen",
         {"Simulation1", "EingabeTempo1", "EingabeBremsverzögerung1"}},
        {"zwei verfügbar, eine gewünscht", 0, 2, 1, 0, 0, 0, 0, 1,
         "Simulation hinzufügen;Simulation fixieren;Diagramm auswählen",
         {"Simulation1", "EingabeTempo1", "EingabeBremsverzögerung1", "EingabeZeit1"}},
        {"eine verfügbar, zwei gewünscht", 0, 1, 2, 0, 0, 0, 0, 0,
         "Simulation hinzufügen;Simulation fixieren;Diagramm auswählen", {"Simulation1", "EingabeTempo1", "EingabeBremsverzögerung1"}},
        {"keine verfügbar", 0, 0, 2, 2, 2, 1, 1, 1,
         "Diagramm ausblenden;Modell ausblenden;Diagramm fixieren;Modell fixieren;Diagramm auswählen",
         {"Diagramm1", "Diagramm2", "Modell"}},
        {"alles verborgen", 0, 1, 0, 1, 0, 1, 0, 1, "Simulation einblenden;Diagramm einblenden;Modell einblenden;Diagramm auswählen",
         {}},
        {"alles verborgen mit Vorgabe", 1, 1, 0, 1, 0, 1, 0, 1,
         "Simulation einblenden;Diagramm einblenden;Modell einblenden;Diagramm auswählen", {}},
        {"Zähler über 2 zählen als 2", 0, 3, 5, 3, 3, 1, 0, 1,
         "Simulation ausblenden;Diagramm ausblenden;Modell einblenden;Simulation fixieren;Diagramm fixieren;Diagramm auswählen",
         {"Simulation1", "Simulation2", "Diagramm1", "Diagramm2", "EingabeTempo1", "EingabeTempo2",
          "EingabeBremsverzögerung1", "EingabeBremsverzögerung2", "EingabeZeit1", "EingabeZeit2"}},
    };
    const QStringList alle = zeilen({"Simulation1", "Simulation2", "Diagramm1", "Diagramm2", "Modell", "EingabeTempo1",
                                     "EingabeTempo2", "EingabeBremsverzögerung1", "EingabeBremsverzögerung2",
                                     "EingabeZeit1", "EingabeZeit2", "Objektleiste"});
    for (const Fall& f : fälle) {
        Aufbau a;
        a.k.InitProperties();
        // The counters are set while updates are suspended, so the layout runs once, on release,
        // with all of them in place.
        a.k.setEigenschaft(T("AktualisierungAussetzen"), true);
        a.k.setEigenschaft(T("Vorgabe"), f.vorgabe);
        a.k.setEigenschaft(T("SimulationLeiste"), 1);
        const std::pair<const char*, short> werte[] = {
            {"SimulationAnzeigen", f.simA}, {"SimulationAnzeigenReal", f.simR}, {"DiagrammAnzeigen", f.diaA},
            {"DiagrammAnzeigenReal", f.diaR}, {"ModellAnzeigen", f.modA}, {"ModellAnzeigenReal", f.modR},
            {"ReaktionAnzeigen", f.reaktion}, {"SimulationÄnderungReal", 1}, {"DiagrammÄnderungReal", 1}};
        for (const auto& [n, w] : werte)
            a.k.setEigenschaft(T(n), w);
        a.k.setEigenschaft(T("AktualisierungAussetzen"), false);
        EXPECT_EQ(a.k.ElementSchalterListe, T(f.liste)) << f.name;
        for (const QString& k : alle) {
            bool soll = false;
            for (const char* g : f.gezeigt)
                soll = soll || k == T(g);
            // Exactly the listed elements are visible and every other one in alle is hidden; the
            // object bar is always hidden.
            EXPECT_EQ(a.kind(k.toUtf8().constData()).wert(T("Visible")).toBool(), soll) << f.name << " " << k.toStdString();
        }
    }
}

TEST(Anhalteweg, AnordnenEinzelfaelle)
{
    struct Fall {
        const char* wozu;
        std::vector<std::pair<const char*, int>> setzen;
        std::vector<std::tuple<const char*, const char*, double>> lagen;
    };
    const std::vector<Fall> fälle = {
        // One scene, no diagram, no model element, no reaction inputs: two columns over the width.
        {"eine Szene",
         {{"Vorgabe", 0}, {"SimulationAnzeigen", 1}, {"SimulationAnzeigenReal", 1}, {"DiagrammAnzeigenReal", 0},
          {"ReaktionAnzeigen", 0}},
         {{"EingabeTempo1", "Width", 4560}, {"EingabeBremsverzögerung1", "Left", 6375},
          {"EingabeBremsverzögerung1", "Width", 4560}, {"Simulation1", "Top", 435}, {"Simulation1", "Height", 7445},
          {"Simulation1", "Width", 9180}}},
        // No scene, two diagrams and the model element.
        {"zwei Diagramme",
         {{"Vorgabe", 0}, {"SimulationAnzeigenReal", 0}, {"DiagrammAnzeigen", 2}, {"DiagrammAnzeigenReal", 2},
          {"ModellAnzeigenReal", 1}},
         {{"Diagramm1", "Top", 120}, {"Diagramm1", "Height", 3850}, {"Diagramm1", "Width", 6090},
          {"Diagramm2", "Top", 4030}, {"Diagramm2", "Left", 1755}, {"Modell", "Left", 7905}}},
    };
    for (const Fall& f : fälle) {
        Aufbau a;
        a.k.InitProperties();
        for (const auto& [n, w] : f.setzen)
            a.k.setEigenschaft(T(n), w);
        for (const auto& [kind, glied, w] : f.lagen)
            EXPECT_DOUBLE_EQ(a.lage(kind, glied), w) << f.wozu << ": " << kind << "." << glied;
    }
    // The design size keeps the quarters' fractions.
    {
        Aufbau a;
        a.k.setInnenmaß(10995, 7995);
        a.k.InitProperties();
        a.k.setEigenschaft(T("Vorgabe"), 2);
        a.k.setEigenschaft(T("ModellAnzeigenReal"), 1);
        // With the design size the inner height is 7755, whose quarter 1938.75 is fractional,
        // hence the float comparison.
        EXPECT_FLOAT_EQ(a.lage("Simulation1", "Height"), static_cast<float>(7755.0 / 4 - 30 - 315));
        EXPECT_FLOAT_EQ(a.lage("Simulation2", "Top"), static_cast<float>(7755.0 / 4 + 120 + 30 + 315));
    }
    // While suspended nothing changes, not even the run scheme's members.
    {
        Aufbau a;
        a.k.InitProperties();
        a.k.setEigenschaft(T("AktualisierungAussetzen"), true);
        // While updates are suspended, a Resize changes nothing, not even the counters that a
        // layout would raise.
        a.k.setEigenschaft(T("DiagrammAnzeigen"), 2);
        a.k.setEigenschaft(T("DiagrammAnzeigenReal"), 2);
        a.log().clear();
        a.k.Resize();
        EXPECT_EQ(a.zahl("DiagrammAnzeigen"), 2);
        EXPECT_TRUE(a.mit("MomentFenster").isEmpty());
        EXPECT_TRUE(a.mit("Simulation1.Top").isEmpty());
    }
    // The model element with its bars off offers no edit entry; the scenes' bars follow the rule.
    {
        Aufbau a;
        a.k.InitProperties();
        a.k.setEigenschaft(T("ModellAnzeigenReal"), 1);
        // With the model's bar off, the model has no bar and offers no edit entry, while the first
        // diagram keeps its user bar.
        a.k.setEigenschaft(T("ModellLeiste"), 0);
        EXPECT_EQ(a.kind("Modell").wert(T("Benutzerleiste")).toInt(), 0);
        EXPECT_FALSE(a.k.ElementSchalterListe.contains(T("Modell fixieren")));
        EXPECT_EQ(a.kind("Diagramm1").wert(T("Benutzerleiste")).toInt(), 1);
        EXPECT_EQ(a.kind("Diagramm1").wert(T("AuswahlLeiste")).toInt(), 0);
        EXPECT_EQ(a.kind("Simulation1").wert(T("Benutzerleiste")).toInt(), 0);
        a.k.setEigenschaft(T("Vorgabe"), 0);
        // The scene's bar value is used only while scene changes are allowed; at 0 the bar is off
        // but the list still offers editing.
        a.k.setEigenschaft(T("SimulationLeiste"), 4);
        a.k.setEigenschaft(T("SimulationÄnderungReal"), 1);
        EXPECT_EQ(a.kind("Simulation2").wert(T("Benutzerleiste")).toInt(), 4);
        a.k.setEigenschaft(T("SimulationÄnderungReal"), 0);
        EXPECT_EQ(a.kind("Simulation2").wert(T("Benutzerleiste")).toInt(), 0);
        EXPECT_TRUE(a.k.ElementSchalterListe.contains(T("Simulation bearbeiten;")));
    }
}

TEST(Anhalteweg, EinVerweigerndesKindKostetNurSeineAnweisung)
{
    Aufbau a;
    a.k.InitProperties();
    // Three children refuse one property each; the refused write is logged and the rest of the
    // layout goes on.
    a.kind("Simulation1").verweigern(T("Top"));
    a.kind("Logo").verweigern(T("Width"));
    a.kind("EingabeTempo1").verweigern(T("Height"));
    a.log().clear();
    a.k.Resize();
    EXPECT_TRUE(a.log().contains(T("Simulation1.Top := 120 verweigert")));
    // Without the logo's width and the inputs' height both lengths are 0.
    EXPECT_DOUBLE_EQ(a.lage("Simulation1", "Left"), 0);
    // With zero lengths for the logo and inputs, the lower scene starts at 7760 / 4 + 150 = 2090.
    EXPECT_DOUBLE_EQ(a.lage("Simulation2", "Top"), 7760.0 / 4 + 150);
    EXPECT_TRUE(a.kind("Simulation2").wert(T("Visible")).toBool());
    EXPECT_FALSE(a.kind("MomentFenster").wert(T("Visible")).toBool());
}

TEST(Anhalteweg, SchalterListe)
{
    struct Fall {
        const char* laufSchalter;
        bool wiederholen;
        short mauer, wahl;
        const char* liste;
        const char* markiert;
    };
    // Each row gives the run's entry, whether repetition is possible, the wall setting, the picker
    // setting, the expected list and the marked entry. An empty run entry marks Neustart, and any
    // wall setting other than 1 offers "Mauer verwenden".
    const std::vector<Fall> fälle = {
        {"Start;", false, 1, 1, "Start;Neustart;Mauer entfernen;Fahrzeug auswählen;X", "Start"},
        {"Bremsen;", true, 0, 0, "Bremsen;Neustart;Wiederholen;Mauer verwenden;X", "Bremsen"},
        {";", false, 2, 1, ";Neustart;Mauer verwenden;Fahrzeug auswählen;X", "Neustart"},
        {"", false, 1, 0, "Neustart;Mauer entfernen;X", "Neustart"},
    };
    for (const Fall& f : fälle) {
        Aufbau a;
        // The wall's let prepares a new run, which sets the run's panel entries: they come after it.
        a.k.setEigenschaft(T("MauerAnzeigen"), f.mauer);
        a.k.LaufSchalter = T(f.laufSchalter);
        a.k.WiederholenMöglich = f.wiederholen;
        a.k.ElementSchalterListe = T("X");
        a.k.setEigenschaft(T("FahrzeugWahl"), f.wahl);
        EXPECT_EQ(a.mit("Panel.SchalterListeMitMarkierung").last(),
                  T("Panel.SchalterListeMitMarkierung(") + T(f.liste) + T(", ") + T(f.markiert) + T(")"));
    }
}

TEST(Anhalteweg, ObjektDateiUndResize)
{
    Aufbau a;
    a.k.InitProperties();
    a.log().clear();
    a.k.setEigenschaft(T("ObjektDatei"), T("x.obj"));
    // A new object file goes to both scenes, and each scene then gets its vehicle again at (3, 0,
    // 1,75).
    EXPECT_EQ(a.log(), zeilen({"Simulation1.ObjektDatei := x.obj", "Simulation2.ObjektDatei := x.obj",
                               "Simulation1.ErzeugeObjekt(Motorrad, Bewegung, Motorrad, Motorrad, Gelb, )",
                               "Simulation1.ObjektX(1, Position) := 3", "Simulation1.ObjektY(1, Position) := 0",
                               "Simulation1.ObjektZ(1, Position) := 1,75",
                               "Simulation2.ErzeugeObjekt(Motorrad, Bewegung, Motorrad, Motorrad, Gelb, )",
                               "Simulation2.ObjektX(1, Position) := 3", "Simulation2.ObjektY(1, Position) := 0",
                               "Simulation2.ObjektZ(1, Position) := 1,75"}));
    a.log().clear();
    // With automatic sizing off, Resize only adjusts the logo.
    a.k.AutomatischeGrößenanpassung(false);
    a.k.Resize();
    EXPECT_EQ(a.log(), zeilen({"Logo.Anpassung()"}));
}

TEST(Anhalteweg, FabrikKenntAnhalteweg)
{
    AufzeichnenderBausatz b;
    // The factory knows the component by its qualified name and reports the plain class name.
    const auto k = Komponentenfabrik::erzeugen(QStringLiteral("Quindel.Anhalteweg"), b);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->klasse(), T("Anhalteweg"));
}
