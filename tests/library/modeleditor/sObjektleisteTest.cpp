// The library's object bar against a simulation and a model element reached by member name
// (fakes with those members): choice lists from our chapter files, showing and taking over an
// object, new objects, the save button and the bar's layout.
#include "library/modeleditor/sEingabe.h"
#include "library/modeleditor/sModell.h"
#include "library/modeleditor/sObjektleiste.h"
#include "library/modeleditor/sSchalter.h"
#include "library/simulation/sSimulation.h"
#include "platform/Twips.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <array>
#include <vector>

using Applikation::Eigenschaft;
using Applikation::Element;
using Applikation::Methode;
using Applikation::wertAus;
using Quindel::sObjektleiste;

namespace {

// A simulation control with the members the bar reaches by name.
struct FalscheSimulation : Element {
    // Served as the Pfad property; the choice lists the bar fills come from the files named by the
    // three file properties below, read from this folder.
    QString pfad = QStringLiteral(KINEMORA_TESTDATEN "/library/Objektleiste");
    // Model, data set, drawing and colour of each object.
    std::vector<std::array<QString, 4>> objekte;
    // Records each write through an indexed field and each call of ErzeugeObjekt and
    // ObjektDateiSchreiben, so tests can check which members the bar reached and in what order;
    // reads leave no entry.
    QStringList protokoll;

    // All five properties are read-only (empty setter); AnzahlObjekte follows the size of objekte,
    // so an object made by ErzeugeObjekt raises the count the bar sees.
    std::span<const Eigenschaft> eigeneEigenschaften() const override
    {
        static const std::array<Eigenschaft, 5> t{
            Eigenschaft{"Pfad", [](const Element& e) { return QVariant(s(e).pfad); }, {}},
            Eigenschaft{"ModellDatei", [](const Element&) { return QVariant("Szene.mod"); }, {}},
            Eigenschaft{"DatenDatei", [](const Element&) { return QVariant("Szene.dat"); }, {}},
            Eigenschaft{"ZeichnungsDatei", [](const Element&) { return QVariant("Szene.drw"); }, {}},
            Eigenschaft{"AnzahlObjekte", [](const Element& e) { return QVariant(int(s(e).objekte.size())); }, {}},
        };
        return t;
    }

    std::span<const Methode> eigeneMethoden() const override
    {
        // The four indexed fields map columns 0 to 3 of objekte: model, data set, drawing, colour.
        static const std::array<Methode, 6> t{
            feld("ObjektModellName", 0),
            feld("ObjektDatenName", 1),
            feld("ObjektZeichnungsName", 2),
            feld("ObjektFarbe1", 3),
            Methode{"ErzeugeObjekt",
                    [](Element& e, const QVariantList& a) {
                        s(e).protokoll << "ErzeugeObjekt " + QString::number(a.size());
                        // Arguments 1 to 4 become model, data set, drawing and colour; argument 0
                        // and any after 4 are ignored. The bar is expected to pass six, giving the
                        // entry "ErzeugeObjekt 6".
                        s(e).objekte.push_back({wertAus<QString>(a.value(1)), wertAus<QString>(a.value(2)),
                                                wertAus<QString>(a.value(3)), wertAus<QString>(a.value(4))});
                        return QVariant();
                    }},
            Methode{"ObjektDateiSchreiben", [](Element& e, const QVariantList&) {
                        s(e).protokoll << "ObjektDateiSchreiben";
                        return QVariant();
                    }},
        };
        return t;
    }

    // The lambdas in the static tables receive a plain Element; these casts get back to the fake's
    // fields, since the tables belong to this type.
    static FalscheSimulation& s(Element& e) { return static_cast<FalscheSimulation&>(e); }
    static const FalscheSimulation& s(const Element& e) { return static_cast<const FalscheSimulation&>(e); }

    // An indexed text: one argument reads, a second one writes; outside the objects nothing.
    static Methode feld(const char* name, int k)
    {
        // The name is captured as the literal's pointer for the log. Example: ObjektFarbe1 with
        // (2, "Gelb") sets objekte[1][3] and logs "ObjektFarbe1 2 := Gelb".
        return {name, [name, k](Element& e, const QVariantList& a) {
                    auto& o = s(e).objekte;
                    const int n = wertAus<int>(a.value(0));
                    // Numbers are 1-based: with three objects, 0 or 4 yields an empty text and no
                    // log entry, for reads and writes alike.
                    if (n < 1 || n > int(o.size()))
                        return QVariant(QString());
                    if (a.size() >= 2) {
                        o[n - 1][k] = wertAus<QString>(a[1]);
                        s(e).protokoll << QString::fromUtf8(name) + " " + QString::number(n) + " := " + o[n - 1][k];
                        return QVariant();
                    }
                    return QVariant(o[n - 1][k]);
                }};
    }
};

// A model element with the members the bar reaches by name.
struct FalschesModell : Element {
    QStringList protokoll;

    std::span<const Eigenschaft> eigeneEigenschaften() const override
    {
        // The getter yields an empty QVariant; only the setter matters, logging the name the bar
        // assigns.
        static const std::array<Eigenschaft, 1> t{Eigenschaft{
            "HauptModellName", [](const Element&) { return QVariant(); },
            [](Element& e, const QVariant& v) { m(e).protokoll << "HauptModellName := " + v.toString(); }}};
        return t;
    }

    std::span<const Methode> eigeneMethoden() const override
    {
        // Logs the data file and the data set, e.g. "DatensatzEinlesen Szene.dat Schwer" after
        // object 2 is chosen.
        static const std::array<Methode, 1> t{Methode{"DatensatzEinlesen", [](Element& e, const QVariantList& a) {
                                                          m(e).protokoll << "DatensatzEinlesen " + a.value(0).toString()
                                                                                + " " + a.value(1).toString();
                                                          return QVariant();
                                                      }}};
        return t;
    }

    static FalschesModell& m(Element& e) { return static_cast<FalschesModell&>(e); }
};

// The two fakes are declared before the bar, so the bar, which holds their addresses, is destroyed
// first.
struct Objektleiste : ::testing::Test {
    FalscheSimulation simulation;
    FalschesModell modell;
    sObjektleiste leiste;
    // Each text the bar's Änderung event passes, e.g. "Objekt" after a number or "Farbe" after the
    // colour field.
    QStringList änderungen;

    void SetUp() override
    {
        // Object 3's model Lkw is a chapter the model file lacks, and every drawing name is
        // unknown because the drawing file is missing.
        simulation.objekte = {{"Auto", "Leicht", "Kasten", "Rot"},
                              {"Anhänger", "Schwer", "Kasten", "Blau"},
                              {"Lkw", "Schwer", "Kasten", "Grün"}};
        leiste.Änderung.verbinden([this](QString& h) { änderungen << h; });
    }

    // Simulation and model come first: lists filled without a simulation stay empty.
    void verbinden()
    {
        leiste.setSimulation(&simulation);
        leiste.setModell(&modell);
        leiste.ListenBestücken();
    }

    // Enters a number as a user would: the text first, then the field's own Änderung.
    void nummerEingeben(const QString& n)
    {
        leiste.AuswahlObjektNummer().setWert(n);
        leiste.AuswahlObjektNummer().Änderung();
    }

    // Same order as the columns of objekte: model, data set, drawing, colour.
    QStringList begriffe()
    {
        return {leiste.AuswahlObjektModell().Wert(), leiste.AuswahlObjektDaten().Wert(),
                leiste.AuswahlObjektZeichnung().Wert(), leiste.AuswahlObjektFarbe().Wert()};
    }
};

} // namespace

// Each list starts with <Leer>, then the chapters of the file: Auto and Anhänger, but no Lkw.
TEST_F(Objektleiste, ListenAusDenKapitelnDerDateien)
{
    leiste.ListenBestücken(); // no simulation yet: nothing changes
    EXPECT_EQ(leiste.AuswahlObjektModell().BegriffsListe(), "");
    verbinden();
    EXPECT_EQ(leiste.AuswahlObjektModell().BegriffsListe(), "<Leer>;Auto;Anhänger");
    EXPECT_EQ(leiste.AuswahlObjektDaten().BegriffsListe(), "<Leer>;Leicht;Schwer");
    EXPECT_EQ(leiste.AuswahlObjektZeichnung().BegriffsListe(), "<Leer>"); // the drawing file is missing
    EXPECT_EQ(leiste.AuswahlObjektFarbe().BegriffsListe(), sObjektleiste::Farbliste);
    EXPECT_EQ(leiste.AuswahlObjektFarbe().Wert(), "Weiß"); // the colour it was created with
}

// Choosing 2 shows object 2, sets the model's main name, then reads its data set; reading the
// fields writes nothing to the simulation.
TEST_F(Objektleiste, ObjektWirdGezeigtUndDasModellFolgt)
{
    verbinden();
    nummerEingeben("2");
    EXPECT_EQ(leiste.GewählteObjektnummer(), 2);
    EXPECT_EQ(begriffe(), QStringList({"Anhänger", "Schwer", "<Leer>", "Blau"}));
    EXPECT_EQ(modell.protokoll, QStringList({"HauptModellName := Anhänger", "DatensatzEinlesen Szene.dat Schwer"}));
    EXPECT_EQ(änderungen, QStringList{"Objekt"});
    EXPECT_TRUE(simulation.protokoll.isEmpty());

    // A chapter the model file lacks: the field shows "<Leer>", the model element gets the name.
    modell.protokoll.clear();
    // Lkw is not in the model list, so the field shows <Leer>, yet the model element still
    // receives Lkw.
    nummerEingeben("3");
    EXPECT_EQ(begriffe(), QStringList({"<Leer>", "Schwer", "<Leer>", "Grün"}));
    EXPECT_EQ(modell.protokoll, QStringList({"HauptModellName := Lkw", "DatensatzEinlesen Szene.dat Schwer"}));
}

// Number 4 with three objects makes the bar create a fourth, with six arguments and all four texts
// empty; an empty model name leaves the model element alone.
TEST_F(Objektleiste, NummerÜberDerAnzahlErzeugtEinLeeresObjekt)
{
    verbinden();
    nummerEingeben("4");
    ASSERT_EQ(simulation.objekte.size(), 4u);
    EXPECT_EQ(simulation.protokoll, QStringList{"ErzeugeObjekt 6"});
    EXPECT_EQ(simulation.objekte[3], (std::array<QString, 4>{}));
    EXPECT_EQ(begriffe(), QStringList({"<Leer>", "<Leer>", "<Leer>", "<Leer>"}));
    EXPECT_TRUE(modell.protokoll.isEmpty());

    // 0 is below the range: the bar takes 1 and rewrites the field's text.
    nummerEingeben("0");
    EXPECT_EQ(leiste.GewählteObjektnummer(), 1);
    EXPECT_EQ(leiste.AuswahlObjektNummer().Wert(), "1");
    EXPECT_EQ(begriffe(), QStringList({"Auto", "Leicht", "<Leer>", "Rot"}));
    EXPECT_EQ(änderungen, QStringList({"Objekt", "Objekt"}));
}

// A changed colour writes back all four fields of the shown object, in the order model, drawing,
// colour, data set. The drawing writes <Leer> over Kasten, because that is what the field shows;
// the model is then loaded again.
TEST_F(Objektleiste, GeändertesFeldWirdÜbernommen)
{
    verbinden();
    nummerEingeben("2");
    modell.protokoll.clear();
    leiste.AuswahlObjektFarbe().setWert("Gelb");
    leiste.AuswahlObjektFarbe().Änderung();
    EXPECT_EQ(simulation.protokoll, QStringList({"ObjektModellName 2 := Anhänger", "ObjektZeichnungsName 2 := <Leer>",
                                                 "ObjektFarbe1 2 := Gelb", "ObjektDatenName 2 := Schwer"}));
    EXPECT_EQ(modell.protokoll, QStringList({"HauptModellName := Anhänger", "DatensatzEinlesen Szene.dat Schwer"}));
    EXPECT_EQ(änderungen, QStringList({"Objekt", "Farbe"}));

    struct Fall {
        // Pointer to the bar's accessor, so one loop fires each remaining field and checks the
        // name it reports.
        Quindel::sEingabe& (sObjektleiste::*feld)();
        const char* herkunft;
    };
    for (const Fall& f : {Fall{&sObjektleiste::AuswahlObjektModell, "Modell"}, Fall{&sObjektleiste::AuswahlObjektDaten, "Daten"},
                          Fall{&sObjektleiste::AuswahlObjektZeichnung, "Zeichnung"}}) {
        (leiste.*f.feld)().Änderung();
        EXPECT_EQ(änderungen.last(), f.herkunft);
    }
}

// Without a simulation, and then without a model, the events still report their origin, but no
// object is made or written.
TEST_F(Objektleiste, OhneSimulationOderModellÄndertSichNichts)
{
    nummerEingeben("5");
    leiste.FelderBestücken();
    leiste.AuswahlObjektModell().Änderung();
    leiste.SchalterObjekteSpeichern().Klick();
    leiste.setSimulation(&simulation);
    leiste.ListenBestücken();
    nummerEingeben("5");
    leiste.AuswahlObjektFarbe().Änderung();
    EXPECT_EQ(simulation.objekte.size(), 3u);
    EXPECT_TRUE(simulation.protokoll.isEmpty());
    EXPECT_EQ(änderungen, QStringList({"Objekt", "Modell", "Objekt", "Farbe"}));
}

// The save button only asks the simulation to write its object file and reports no change.
TEST_F(Objektleiste, SpeichernSchreibtDieObjektdatei)
{
    verbinden();
    leiste.SchalterObjekteSpeichern().Klick();
    EXPECT_EQ(simulation.protokoll, QStringList{"ObjektDateiSchreiben"});
    EXPECT_TRUE(änderungen.isEmpty());
}

// With no number entered, filling the fields shows object 1.
TEST_F(Objektleiste, ÜberNamenErreichbar)
{
    ASSERT_TRUE(leiste.eigenschaftSetzen("Simulation", QVariant::fromValue<Element*>(&simulation)));
    leiste.eigenschaftSetzen("Modell", QVariant::fromValue<Element*>(&modell));
    EXPECT_EQ(leiste.Simulation(), &simulation);
    ASSERT_TRUE(leiste.aufrufen("ListenBestücken"));
    ASSERT_TRUE(leiste.aufrufen("FelderBestücken"));
    EXPECT_EQ(leiste.GewählteObjektnummer(), 1);
    EXPECT_EQ(begriffe(), QStringList({"Auto", "Leicht", "<Leer>", "Rot"}));
}

// Whatever height is asked for, Anordnen sets 255 twips (17 pixels here).
TEST_F(Objektleiste, LeisteIst255TwipsHoch)
{
    for (int höhe : {5, 17, 400}) {
        leiste.resize(600, höhe);
        leiste.Anordnen();
        EXPECT_EQ(Plattform::twipsAusPixel(leiste.height()), 255);
    }
    // A tenth of the width per unit: number 1, four term inputs 2 each, the button 1.
    EXPECT_EQ(leiste.AuswahlObjektNummer().geometry(), QRect(0, 0, 60, 17));
    EXPECT_EQ(leiste.AuswahlObjektModell().geometry(), QRect(60, 0, 120, 17));
    EXPECT_EQ(leiste.AuswahlObjektZeichnung().x(), 180);
    EXPECT_EQ(leiste.AuswahlObjektDaten().x(), 300);
    EXPECT_EQ(leiste.AuswahlObjektFarbe().x(), 420);
    EXPECT_EQ(leiste.SchalterObjekteSpeichern().geometry(), QRect(540, 0, 60, 17));
}

// The model file is copied into a temporary folder, the model element reads it from there, and
// object 2's model is renamed to the file's chapter Fahrzeug.
TEST_F(Objektleiste, DasModellelementFolgtDemObjekt)
{
    // The library's own model element, reached by the same member names as the fake.
    QTemporaryDir ordner;
    ASSERT_TRUE(QFile::copy(QStringLiteral(KINEMORA_TESTDATEN "/library/Fahrzeug.mod"), ordner.path() + "/Fahrzeug.mod"));
    Quindel::sModell m;
    m.InitProperties();
    m.setPfad(ordner.path());
    m.setModellDatei("Fahrzeug.mod");
    simulation.objekte[1][0] = "Fahrzeug";
    leiste.setSimulation(&simulation);
    leiste.setModell(&m);
    leiste.ListenBestücken();
    nummerEingeben("2");
    EXPECT_EQ(m.HauptModellName(), "Fahrzeug");
    EXPECT_GT(m.Berechnung().AnzahlGrößen(), 0);
}

// The traffic view offers its count as a member, not as a property: the bar must still see its
// objects and add none.
TEST(ObjektleisteAnDerAnsicht, ZaehltDieObjekteUndErzeugtKeinLeeres)
{
    // The real view makes one object from six texts; filling twice with no number must not add an
    // empty one, so the count stays 1.
    Quindel::sSimulation simulation;
    simulation.ErzeugeObjekt(QStringLiteral("Rot"), QString(), QString(), QString(), QString(), QString());
    Quindel::sModell modell;
    sObjektleiste leiste;
    leiste.setSimulation(&simulation);
    leiste.setModell(&modell);
    leiste.FelderBestücken();
    leiste.FelderBestücken();
    EXPECT_EQ(simulation.AnzahlObjekte(), 1);
}
