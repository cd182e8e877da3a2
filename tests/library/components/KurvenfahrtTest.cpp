/*
 * Checks the Kurvenfahrt component against a kit of recording children, so every test compares
 * logged child calls, step names and change notices with expected lines. The first tests cover its
 * property table, each let and refusal, the default start of InitProperties, and reading or
 * writing a property bag in the table's key order, where a restored instance must equal a fresh
 * one. The last tests cover the factory and the frame that Kurvenfahrt, Getriebe, Punktmassen and
 * Stoßdämpfer share: the order in which children are made, common steps run by name, and centring
 * the vehicle chooser. Each test builds its own instance, so every log starts empty.
 */
#include "library/components/AufzeichnendeKinder.h"
#include "library/components/Komponentenfabrik.h"
#include "library/components/Kurvenfahrt.h"
#include "library/components/Verweigerung.h"
#include "library/engine/mBerechnung.h"
#include "tests/library/components/Komponentenpruefung.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace Quindel;
using namespace Quindel::Pruefung;

namespace {

// Kurvenfahrt whose steps write to the children's log; of the steps only the layout and hiding
// the chooser run.
struct Prüfling : Schrittprotokoll<Kurvenfahrt> {
    // The named step's body runs, so in the FahrzeugTyp case below "FahrzeugwahlFenster.Visible :=
    // false" follows "Schritt FahrzeugwahlVerbergen". The layout's body likewise logs "angeordnet"
    // after "Schritt Anordnen".
    explicit Prüfling(AufzeichnenderBausatz& b) : Schrittprotokoll(b, {QStringLiteral("FahrzeugwahlVerbergen")}) {}
};

using Aufbau = Komponentenaufbau<Prüfling>;

// Every property's value, children's included.
QVariantMap zustand(Komponente& k)
{
    // Values come through the component's own getter, so properties it reads back from a child,
    // such as IterationsIntervall from Simulation, are compared as the child holds them. Two
    // instances match only if every table entry gives an equal QVariant.
    QVariantMap m;
    for (const Eigenschaft& e : k.tabelle().eigenschaften)
        m.insert(e.name, k.eigenschaft(e.name));
    return m;
}

} // namespace

TEST(Kurvenfahrt, TabelleHatVierzigEigenschaftenUndIhreSchluesselfolgen)
{
    const Komponententabelle& t = Kurvenfahrt::Tabelle();
    EXPECT_EQ(t.eigenschaften.size(), 40u);
    EXPECT_EQ(t.lesefolge.size(), 40u);
    // AktualisierungAussetzen has no write entry, which the next line checks, so 39 keys are
    // written against 40 read entries. The read entries hold ZeichnungsDatei twice, as the
    // ReadProperties test shows.
    EXPECT_EQ(t.schreibfolge.size(), 39);
    EXPECT_FALSE(t.schreibfolge.contains(QStringLiteral("AktualisierungAussetzen")));
    EXPECT_EQ(t.seiten.size(), 8);
    EXPECT_EQ(t.methoden.size(), 6);
}

TEST(Kurvenfahrt, JedesLetGibtSeineSchritteDannDieMeldung)
{
    QTemporaryDir ordner;
    // Cases are listed in table order, joined from this component's own lets and shared groups.
    // Each names a property, a value and the expected log: child assignments first, then the steps
    // the let runs, and its "Geändert" notice last.
    const std::vector<Letfall> fälle = verketten({
        {
            {"VektorDatei", "a.vkt", zeilen({"Schritt VektorDateiSetzen", "Geändert VektorDatei"})},
            {"ObjektDatei", "a.obj", zeilen({"Schritt ObjektDateiSetzen", "Geändert ObjektDatei"})},
            {"SteuerungsVariante", 2, zeilen({"Schritt SteuerungSetzen", "Geändert SteuerungsVariante"})},
        },
        rechnungLets(),
        {
            {"SzenarioDatei", "a.szn", zeilen({"Schritt SzenarioLaden", "Geändert SzenarioDatei"})},
            {"KammKreisAnzeigen", 0, zeilen({"Schritt SzenarioLaden", "Geändert KammKreisAnzeigen"})},
            {"KammKreisAnzeigenReal", 0, zeilen({"Schritt SzenarioLaden", "Geändert KammKreisAnzeigenReal"})},
            {"ZeichnungsDatei", "a.drw",
             zeilen({"Simulation.ZeichnungsDatei := a.drw", "FahrzeugwahlFenster.ZeichnungsDatei := a.drw",
                     "Schritt FahrzeugSetzen", "Schritt ModellLaden", "Geändert ZeichnungsDatei"})},
            {"DatenDatei", "a.dat", zeilen({"Schritt FahrzeugSetzen", "Geändert DatenDatei"})},
            {"FahrzeugWahl", 0, zeilen({"Schritt FahrzeugSetzen", "Schritt Anordnen", "angeordnet", "Geändert FahrzeugWahl"})},
            {"FahrzeugTyp", " Motorrad ",
             zeilen({"Schritt FahrzeugSetzen", "Schritt SimulationZurücksetzen", "Schritt FahrzeugwahlVerbergen",
                     "FahrzeugwahlFenster.Visible := false", "Geändert FahrzeugTyp"})},
        },
        elementLets(),
        {{"ModellDatei", "a.mod", zeilen({"Schritt ModellLaden", "Schritt FahrzeugSetzen", "Geändert ModellDatei"})}},
        ausgabeUndSchlussLets(ordner.path()),
    });
    // There is one case per property, matching the 40 table entries checked above.
    EXPECT_EQ(fälle.size(), 40u);
    letsPrüfen<Prüfling>(fälle);
}

TEST(Kurvenfahrt, AktualisierungAussetzenLaesstDieSchritteLaufenNurDasAnordnenNicht)
{
    Aufbau a;
    // While updates are suspended, each let still logs its steps, including "Schritt Anordnen",
    // but the layout body never logs "angeordnet". Setting the flag itself runs no layout.
    a.k.setEigenschaft(QStringLiteral("AktualisierungAussetzen"), true);
    a.k.setEigenschaft(QStringLiteral("SimulationAnzeigen"), 1);
    a.k.setEigenschaft(QStringLiteral("ModellLeiste"), 1);
    EXPECT_EQ(a.log(), zeilen({"Geändert AktualisierungAussetzen", "Schritt Anordnen", "Geändert SimulationAnzeigen",
                               "Schritt Anordnen", "Geändert ModellLeiste"}));
    a.log().clear();
    // Text counts as a boolean here: "Falsch" releases the suspension like false. Each release
    // lays out once, even when the flag is already false, which gives two "angeordnet" lines.
    a.k.setEigenschaft(QStringLiteral("AktualisierungAussetzen"), QStringLiteral("Falsch"));
    a.k.setEigenschaft(QStringLiteral("AktualisierungAussetzen"), false);
    EXPECT_EQ(a.log().count(QStringLiteral("angeordnet")), 2);
}

TEST(Kurvenfahrt, VerweigerteLetsAendernNichtsUndMeldenNichts)
{
    QTemporaryDir ordner;
    Aufbau a;
    // Pfad is set to an existing temporary folder so that the later move to a missing subfolder
    // has a valid old value to keep.
    a.k.setEigenschaft(QStringLiteral("Pfad"), ordner.path());
    a.k.setEigenschaft(QStringLiteral("ModellDatei"), QStringLiteral("alt.mod"));
    a.k.setEigenschaft(QStringLiteral("ZeichnungsDatei"), QStringLiteral("alt.drw"));
    a.log().clear();
    // These lets are refused quietly: none throws, or the test would fail, yet none logs a step or
    // notice. Pfad refuses a missing folder, and the three file properties refuse names with a
    // slash, a backslash or "..".
    a.k.setEigenschaft(QStringLiteral("Pfad"), ordner.path() + QStringLiteral("/fehlt"));
    for (const char* name : {"ModellDatei", "ZeichnungsDatei", "VektorDatei"})
        for (const char* wert : {"a/b.mod", "a\\b.mod", "../x.mod"})
            a.k.setEigenschaft(QString::fromUtf8(name), QString::fromUtf8(wert));
    EXPECT_TRUE(a.log().isEmpty()) << a.log().join(u'\n').toStdString();
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("Pfad")).toString(), ordner.path());
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("ModellDatei")).toString(), QStringLiteral("alt.mod"));
    // ZeichnungsDatei is forwarded to the chooser window, so the old value must still sit on that
    // child.
    EXPECT_EQ(a.kind("FahrzeugwahlFenster").wert(QStringLiteral("ZeichnungsDatei")).toString(), QStringLiteral("alt.drw"));
}

TEST(Kurvenfahrt, LetsStimmenWerteUndVerweigernUnpassende)
{
    Aufbau a;
    a.k.setEigenschaft(QStringLiteral("FahrzeugTyp"), QStringLiteral(" Motorrad "));
    // The let stores the trimmed text.
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("FahrzeugTyp")).toString(), QStringLiteral("Motorrad"));
    // Pages hand numbers over as text in the locale's notation.
    a.k.setEigenschaft(QStringLiteral("IterationsIntervall"), QStringLiteral("0,25"));
    // The text "0,25" reaches the Simulation child as the number 0.25.
    EXPECT_DOUBLE_EQ(a.kind("Simulation").wert(QStringLiteral("IterationsIntervall")).toDouble(), 0.25);
    a.log().clear();
    EXPECT_THROW(a.k.setEigenschaft(QStringLiteral("SimulationLeiste"), QStringLiteral("abc")), Verweigerung);
    // A value that parses but is too large for the property is refused like text that does not
    // parse.
    EXPECT_THROW(a.k.setEigenschaft(QStringLiteral("SimulationLeiste"), 70000), Verweigerung);
    EXPECT_THROW(a.k.setEigenschaft(QStringLiteral("Gibtsnicht"), 1), Verweigerung);
    EXPECT_THROW(a.k.eigenschaft(QStringLiteral("Gibtsnicht")), Verweigerung);
    // Refused lets, like refused reads of unknown names, leave no log line at all.
    EXPECT_TRUE(a.log().isEmpty());
    // A child's refusal passes to the caller of the let.
    a.kind("Simulation").verweigern(QStringLiteral("IterationsModus"));
    EXPECT_THROW(a.k.setEigenschaft(QStringLiteral("IterationsModus"), 1), Verweigerung);
}

TEST(Kurvenfahrt, IterationsIntervallLiestDieAnsicht)
{
    Aufbau a;
    a.kind("Simulation").vorgeben(QStringLiteral("IterationsIntervall"), 0.04);
    // Neither value is kept in the component: the getter returns what the Simulation or Modell
    // child holds, here a short 0 that reads back as int.
    EXPECT_DOUBLE_EQ(a.k.eigenschaft(QStringLiteral("IterationsIntervall")).toDouble(), 0.04);
    a.kind("Modell").vorgeben(QStringLiteral("ErforderlicheAutomatisch"), QVariant::fromValue<short>(0));
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("ErforderlicheAutomatisch")).toInt(), 0);
}

TEST(Kurvenfahrt, InitPropertiesSpeichertDirektUndStartetZuletzt)
{
    Aufbau a;
    // InitProperties stores defaults without lets, so no "Geändert" notice and no step appear. The
    // log holds only assignments to children, with the interval in the locale's notation "0,01",
    // and the start procedure last.
    a.k.InitProperties();
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("SimulationLeiste")).toInt(), 7);
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("ModellLeiste")).toInt(), 3);
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("FahrzeugTyp")).toString(), QStringLiteral("Sportwagen"));
    EXPECT_DOUBLE_EQ(a.kind("Simulation").wert(QStringLiteral("IterationsIntervall")).toDouble(), 0.01);
    EXPECT_EQ(a.log(), zeilen({"Modell.ErforderlicheAutomatisch := 1", "Modell.ZuordnungenAutomatisch := 1",
                               "Simulation.IterationsModus := 0", "Simulation.IterationsIntervall := 0,01",
                               "Simulation.IterationsVerfahren := 1", "Simulation.ZeichnungsDatei := Kurvenfahrt.drw",
                               "FahrzeugwahlFenster.ZeichnungsDatei := Kurvenfahrt.drw", "Schritt Startprozedur"}));
}

TEST(Kurvenfahrt, ReadPropertiesLiestVierzigSchluesselWritePropertiesNeununddreissig)
{
    Plattform::Eigenschaftsbeutel beutel;
    QStringList bl;
    AufzeichnenderBeutel ab(beutel, bl, QStringLiteral("lesen "), QStringLiteral("schreiben "));
    Aufbau a;
    // Each key taken from the bag is logged with the prefix "lesen ", in exactly the table's read
    // order. Reading ends with the start procedure and never runs the layout.
    a.k.ReadProperties(ab);
    ASSERT_EQ(bl.size(), 40);
    for (qsizetype i = 0; i < bl.size(); ++i)
        EXPECT_EQ(bl[i], QStringLiteral("lesen ") + Kurvenfahrt::Tabelle().lesefolge[static_cast<std::size_t>(i)].schlüssel);
    // Entries 34 and 35 both read ZeichnungsDatei.
    EXPECT_EQ(bl.mid(34, 2), zeilen({"lesen ZeichnungsDatei", "lesen ZeichnungsDatei"}));
    EXPECT_EQ(bl.first(), QStringLiteral("lesen VektorDatei"));
    EXPECT_EQ(bl.last(), QStringLiteral("lesen SteuerungsVariante"));
    EXPECT_EQ(a.log().last(), QStringLiteral("Schritt Startprozedur"));
    EXPECT_FALSE(a.log().contains(QStringLiteral("Schritt Anordnen")));

    bl.clear();
    // Writing visits 39 keys in an order of its own: entries 4 to 6 are interval, method and mode.
    // SteuerungsVariante comes last in both directions.
    a.k.WriteProperties(ab);
    ASSERT_EQ(bl.size(), 39);
    EXPECT_EQ(bl.mid(4, 3), zeilen({"schreiben IterationsIntervall", "schreiben IterationsVerfahren",
                                   "schreiben IterationsModus"}));
    EXPECT_EQ(bl.last(), QStringLiteral("schreiben SteuerungsVariante"));
    // Every value is its default: the bag stays empty.
    EXPECT_TRUE(beutel.zeilen().isEmpty()) << beutel.zeilen().join(u'\n').toStdString();
}

TEST(Kurvenfahrt, LeererBeutelGibtDenZustandEinerNeuenInstanzUndStandardsKommenZurueck)
{
    // A fresh instance after InitProperties and one read from an empty bag must agree on every
    // property, so each missing key falls back to the same default that InitProperties sets.
    Aufbau neu;
    neu.k.InitProperties();
    Plattform::Eigenschaftsbeutel leer;
    Beutel b(leer);
    Aufbau gelesen;
    gelesen.k.ReadProperties(b);
    EXPECT_EQ(zustand(gelesen.k), zustand(neu.k));

    // A changed state survives a round trip.
    neu.k.setEigenschaft(QStringLiteral("SimulationLeiste"), 3);
    neu.k.setEigenschaft(QStringLiteral("IterationsIntervall"), 0.125);
    neu.k.setEigenschaft(QStringLiteral("FahrzeugTyp"), QStringLiteral("Motorrad"));
    Plattform::Eigenschaftsbeutel voll;
    Beutel bv(voll);
    neu.k.WriteProperties(bv);
    // Only the three changed values are written, because defaults are left out of the bag. Reading
    // that bag back restores all three.
    EXPECT_EQ(voll.zeilen().size(), 3);
    Aufbau wieder;
    wieder.k.ReadProperties(bv);
    EXPECT_EQ(zustand(wieder.k), zustand(neu.k));
}

TEST(Kurvenfahrt, EinFalscherSchluesselWirdAlleinUebersprungen)
{
    struct Fall {
        const char* zeile;
        const char* name;
        QVariant erwartet;
    };
    // Each row is a bag with a single line, so every other key takes its default. A
    // SimulationLeiste that is unreadable or too large reads back as 0. An empty expected QVariant
    // switches the check to the Simulation child. The bag writes decimals with a dot, unlike
    // pages, which pass "0,25". An empty Pfad becomes the library folder plus "/Kurvenfahrt".
    const std::vector<Fall> fälle = {
        {"SimulationLeiste = abc", "SimulationLeiste", 0},
        {"SimulationLeiste = 70000", "SimulationLeiste", 0},
        {"SimulationLeiste = 3", "SimulationLeiste", 3},
        {"IterationsIntervall = x", "IterationsIntervall", QVariant()},
        {"IterationsIntervall = 0.02", "IterationsIntervall", 0.02},
        // A refused file name gives the default, as does an empty folder.
        {"ModellDatei = ../x.mod", "ModellDatei", QStringLiteral("Kurvenfahrt.mod")},
        {"ZeichnungsDatei = c:\\x.drw", "ZeichnungsDatei", QStringLiteral("Kurvenfahrt.drw")},
        {"Pfad = ", "Pfad", mBerechnung::Bibliotheksordner() + QStringLiteral("/Kurvenfahrt")},
        {"FahrzeugTyp = Motorrad", "FahrzeugTyp", QStringLiteral("Motorrad")},
    };
    for (const Fall& f : fälle) {
        Plattform::Eigenschaftsbeutel beutel;
        beutel.ausZeilen({QString::fromUtf8(f.zeile)});
        Beutel b(beutel);
        Aufbau a;
        a.k.ReadProperties(b);
        // A bad key never stops the read: the start procedure still runs last, and ModellLeiste
        // keeps its default of 3.
        EXPECT_EQ(a.log().last(), QStringLiteral("Schritt Startprozedur"));
        const QString name = QString::fromUtf8(f.name);
        if (f.erwartet.isValid())
            EXPECT_EQ(a.k.eigenschaft(name), f.erwartet) << f.zeile;
        else
            EXPECT_FALSE(a.kind("Simulation").wert(name).isValid()) << f.zeile; // never handed to the child
        EXPECT_EQ(a.k.eigenschaft(QStringLiteral("ModellLeiste")).toInt(), 3) << f.zeile;
    }
}

TEST(Kurvenfahrt, EinKindDasVerweigertKostetNurSeinenSchluessel)
{
    Plattform::Eigenschaftsbeutel beutel;
    beutel.ausZeilen({QStringLiteral("IterationsModus = 1"), QStringLiteral("IterationsVerfahren = 0")});
    Beutel b(beutel);
    Aufbau a;
    // The child refuses one assignment. The read logs it with "verweigert", goes on to
    // IterationsVerfahren and still starts.
    a.kind("Simulation").verweigern(QStringLiteral("IterationsModus"));
    a.k.ReadProperties(b);
    EXPECT_TRUE(a.log().contains(QStringLiteral("Simulation.IterationsModus := 1 verweigert")));
    EXPECT_EQ(a.kind("Simulation").wert(QStringLiteral("IterationsVerfahren")).toInt(), 0);
    EXPECT_EQ(a.log().last(), QStringLiteral("Schritt Startprozedur"));

    // Writing skips the refusing child's key as well.
    Plattform::Eigenschaftsbeutel aus;
    Beutel ba(aus);
    a.k.WriteProperties(ba);
    // IterationsVerfahren is the single line because 0 differs from the default of 1 that
    // InitProperties gives, while every other key holds its default.
    EXPECT_EQ(aus.zeilen(), QStringList{QStringLiteral("IterationsVerfahren = 0")});
}

TEST(Komponentenfabrik, ErzeugtNachKlassenname)
{
    AufzeichnenderBausatz b;
    // The class name is matched with or without the "Quindel." prefix. An unknown name gives a
    // null pointer rather than an exception.
    EXPECT_NE(Komponentenfabrik::erzeugen(QStringLiteral("Kurvenfahrt"), b), nullptr);
    EXPECT_NE(Komponentenfabrik::erzeugen(QStringLiteral("Quindel.Kurvenfahrt"), b), nullptr);
    EXPECT_EQ(Komponentenfabrik::erzeugen(QStringLiteral("Fahrrad"), b), nullptr);
}

// The frame's children and each component's own are made in the component's order: the order of
// creation decides which control lies on top.
TEST(Rahmen, KinderEntstehenInDerReihenfolgeDerKomponente)
{
    // Kurvenfahrt makes Steuerung fourth, while Getriebe makes it after the shared children.
    // Stoßdämpfer makes its three input fields before Hintergrund.
    const struct {
        const char* klasse;
        QStringList kinder;
    } fälle[] = {
        {"Kurvenfahrt", zeilen({"Simulation", "Modell", "Diagramm", "Steuerung", "Panel", "Logo", "Ausgabe",
                                "Größenwahl", "Hintergrund", "Info", "FahrzeugwahlFenster", "MomentFenster"})},
        {"Getriebe", zeilen({"Simulation", "Modell", "Diagramm", "Panel", "Logo", "Ausgabe", "Größenwahl",
                             "Hintergrund", "Info", "FahrzeugwahlFenster", "MomentFenster", "Steuerung", "Kupplung",
                             "PanelGänge", "KurvenDiagramm", "Flussdiagramm"})},
        {"Punktmassen", zeilen({"Simulation", "Modell", "Diagramm", "Panel", "Logo", "Ausgabe", "Größenwahl",
                                "Hintergrund", "Info", "Objektleiste", "MomentFenster"})},
        {"Stoßdämpfer", zeilen({"Simulation", "Modell", "Diagramm", "Panel", "Logo", "Ausgabe", "Größenwahl",
                                "EingabeIntervall", "EingabeDauer", "EingabeAmplitude", "Hintergrund", "Info",
                                "MomentFenster"})},
    };
    for (const auto& f : fälle) {
        AufzeichnenderBausatz b;
        const auto k = Komponentenfabrik::erzeugen(QString::fromUtf8(f.klasse), b);
        ASSERT_NE(k, nullptr) << f.klasse;
        // gemacht() holds the names in creation order, so a swap fails the test even when the same
        // children exist.
        EXPECT_EQ(b.gemacht(), f.kinder) << f.klasse;
        // Nothing is called on a child while the component is made.
        EXPECT_TRUE(b.protokoll()->isEmpty()) << f.klasse;
    }
}

// The steps every component has, run by name by the let that names them on a started instance,
// reach the children, each component's own version included.
TEST(Rahmen, GemeinsameSchritteLaufenBeiJederKomponenteNachIhremNamen)
{
    QTemporaryDir ordner;
    // Pfad needs an existing folder, since a missing one is refused quietly and would log nothing.
    ASSERT_TRUE(ordner.isValid());
    struct Fall {
        const char* name;
        QVariant wert;
        const char* zeile;
    };
    // Each case sets one let and expects one child call among the logged lines. AusgabeTeil is
    // expected to reach Größenwahl as an empty ListeGrößen.
    const std::vector<Fall> gemeinsam = {
        {"VektorDatei", "a.vkt", "Simulation.VektorDatei := a.vkt"},
        {"ObjektDatei", "a.obj", "Simulation.ObjektDatei := a.obj"},
        {"DiagrammDatei", "a.ddr", "Diagramm.KonfigDatei := a.ddr"},
        {"AusgabeTeil", "x", "Größenwahl.ListeGrößen := "},
        {"FarbSchema", 2, "Hintergrund.FarbschemaAktualisieren()"},
        {"Pfad", ordner.path(), "Modell.ModellEinlesen()"},
    };
    const struct {
        const char* klasse;
        std::vector<Fall> eigene;
    } klassen[] = {
        {"Kurvenfahrt", {}},
        {"Getriebe", {{"VektorDatei", "a.vkt", "Simulation.VektorDateiEinlesen()"}}},
        {"Punktmassen", {}},
        {"Stoßdämpfer",
         {{"VektorDatei", "a.vkt", "Simulation.VektorDateiEinlesen()"},
          {"DiagrammDatei", "a.ddr", "Diagramm.AutomatischWiederherstellen := true"}}},
    };
    for (const auto& k : klassen) {
        std::vector<Fall> fälle = gemeinsam;
        // A class's own cases are appended. For Getriebe and Stoßdämpfer, VektorDatei is therefore
        // checked twice: once for the shared assignment and once for their extra read of the file.
        fälle.insert(fälle.end(), k.eigene.begin(), k.eigene.end());
        for (const Fall& f : fälle) {
            AufzeichnenderBausatz b;
            const auto komponente = Komponentenfabrik::erzeugen(QString::fromUtf8(k.klasse), b);
            // The instance is started first and the log is then cleared, so only the let's calls
            // are checked. contains lets other lines appear around the expected one.
            komponente->Initialize();
            komponente->InitProperties();
            b.protokoll()->clear();
            komponente->setEigenschaft(QString::fromUtf8(f.name), f.wert);
            EXPECT_TRUE(b.protokoll()->contains(QString::fromUtf8(f.zeile))) << k.klasse << " " << f.name;
        }
    }
    // The FarbSchema let changes mBerechnung's global colour scheme, which is reset here so later
    // tests start from its default.
    mBerechnung::zurücksetzen();
}

// "Fahrzeug auswählen" centres the chooser, shows the vehicle and the chooser in front; Getriebe places it
// top first, the others left first.
TEST(Rahmen, FahrzeugwahlWirdMittigGezeigt)
{
    const struct {
        const char* klasse;
        QStringList erwartet;
    } fälle[] = {
        {"Kurvenfahrt", zeilen({"FahrzeugwahlFenster.Width", "FahrzeugwahlFenster.Left := 4000",
                                "FahrzeugwahlFenster.Height", "FahrzeugwahlFenster.Top := 3500",
                                "FahrzeugwahlFenster.DarstellungAktualisieren(Sportwagen)",
                                "FahrzeugwahlFenster.NachVorn()", "FahrzeugwahlFenster.Visible := true"})},
        {"Getriebe", zeilen({"FahrzeugwahlFenster.Height", "FahrzeugwahlFenster.Top := 3500",
                             "FahrzeugwahlFenster.Width", "FahrzeugwahlFenster.Left := 4000",
                             "FahrzeugwahlFenster.DarstellungAktualisieren(Sportwagen)",
                             "FahrzeugwahlFenster.NachVorn()", "FahrzeugwahlFenster.Visible := true"})},
    };
    for (const auto& f : fälle) {
        AufzeichnenderBausatz b;
        const auto k = Komponentenfabrik::erzeugen(QString::fromUtf8(f.klasse), b);
        k->Initialize();
        k->InitProperties();
        // With an inner size of 10000×8000 and a chooser of 2000×1000, centring gives Left (10000
        // − 2000) / 2 = 4000 and Top (8000 − 1000) / 2 = 3500. The bare "Width" and "Height" lines
        // are the reads of the chooser's size.
        k->setInnenmaß(10000, 8000);
        b.kind(QStringLiteral("FahrzeugwahlFenster"))->vorgeben(QStringLiteral("Width"), 2000);
        b.kind(QStringLiteral("FahrzeugwahlFenster"))->vorgeben(QStringLiteral("Height"), 1000);
        b.protokoll()->clear();
        QString knopf = QStringLiteral("Fahrzeug auswählen");
        // The click goes through the Panel child as an iPanel. The dynamic_cast to a reference
        // throws std::bad_cast if that child is not one.
        dynamic_cast<iPanel&>(*b.kind(QStringLiteral("Panel"))).Klick(knopf);
        // The whole log must match. The chooser shows the default type Sportwagen and is brought
        // to the front before it becomes visible.
        EXPECT_EQ(*b.protokoll(), f.erwartet) << f.klasse;
    }
}
