/*
 * Tests the Punktmassen component through its property table, its lets, its reading and writing of
 * property bags, and its creation by the factory. Most tests use Schrittprotokoll, so each step
 * writes a log line and does not run; only the layout runs. Komponentenaufbau provides recording
 * children whose logs the tests compare. The camera position and the scale are read from the view
 * and never written to a bag. File properties refuse any name that contains a path.
 */
#include "library/components/AufzeichnendeKinder.h"
#include "library/components/Komponentenfabrik.h"
#include "library/components/Punktmassen.h"
#include "library/components/Verweigerung.h"
#include "tests/library/components/Komponentenpruefung.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Quindel;
using namespace Quindel::Pruefung;

namespace {

// Punktmassen whose steps write to the children's log; of the steps only the layout runs.
using Prüfling = Schrittprotokoll<Punktmassen>;

using Aufbau = Komponentenaufbau<Prüfling>;

} // namespace

// The table has 40 properties but 35 read and write entries. The five names checked below make up
// the gap of five in the write order.
TEST(Punktmassen, TabelleMitVierzigEigenschaftenSeitenUndMethoden)
{
    const Komponententabelle& t = Punktmassen::Tabelle();
    EXPECT_EQ(t.eigenschaften.size(), 40u);
    EXPECT_EQ(t.lesefolge.size(), 35u);
    EXPECT_EQ(t.schreibfolge.size(), 35);
    for (const char* n : {"KamerapositionX", "KamerapositionY", "KamerapositionZ", "MaßstabEinsZu", "AktualisierungAussetzen"})
        EXPECT_FALSE(t.schreibfolge.contains(QString::fromUtf8(n))) << n;
    // A fresh Aufbau for each name shows that properties of other components are not present on
    // this one.
    for (const char* n : {"SteuerungsVariante", "KammKreisAnzeigen", "FahrzeugWahl", "FahrzeugTyp"}) {
        Aufbau a;
        EXPECT_FALSE(a.k.hatEigenschaft(QString::fromUtf8(n))) << n;
    }
    EXPECT_EQ(t.seiten.size(), 7);
    EXPECT_EQ(t.methoden, zeilen({"ModellSpeichern", "ModellGeändert", "AutomatischeGrößenanpassung", "InfoAnzeigen",
                                  "Zurücksetzen", "AufzeichnungSpeichern", "AufzeichnungÖffnen"}));
}

// Each case sets one property and names the log lines it must produce, with the change notice
// last. The camera and scale lets only forward to the view and send no notice. The shared helper
// lists fill in the remaining properties.
TEST(Punktmassen, JedesLetGibtSeineSchritteDannDieMeldung)
{
    QTemporaryDir ordner;
    const std::vector<Letfall> fälle = verketten({
        {
            {"ObjektLeisteAnzeigen", 0,
             zeilen({"Schritt Anordnen", "angeordnet", "Schritt ObjektleisteVerbinden", "Geändert ObjektLeisteAnzeigen"})},
            {"ObjektDatei", "a.obj", zeilen({"Schritt ObjektDateiSetzen", "Geändert ObjektDatei"})},
            {"VektorDatei", "a.vkt", zeilen({"Schritt VektorDateiSetzen", "Geändert VektorDatei"})},
            {"KamerapositionX", 1.5, zeilen({"Simulation.KamerapositionX := 1,5"})},
            {"KamerapositionY", -2, zeilen({"Simulation.KamerapositionY := -2"})},
            {"KamerapositionZ", 3, zeilen({"Simulation.KamerapositionZ := 3"})},
            {"MaßstabEinsZu", 500, zeilen({"Simulation.MaßstabEinsZu := 500"})},
        },
        rechnungLets(),
        {
            {"SzenarioDatei", "a.szn", zeilen({"Schritt SzenarioLaden", "Geändert SzenarioDatei"})},
            {"ZeichnungsDatei", "a.drw",
             zeilen({"Simulation.ZeichnungsDatei := a.drw", "Schritt ModellLaden", "Geändert ZeichnungsDatei"})},
            // The data file waits for the next reset.
            {"DatenDatei", "a.dat", zeilen({"Geändert DatenDatei"})},
        },
        elementLets(),
        {{"ModellDatei", "a.mod", zeilen({"Schritt ModellLaden", "Geändert ModellDatei"})}},
        ausgabeUndSchlussLets(ordner.path()),
    });
    // 40 cases match the 40 properties in the table, so every property has exactly one case.
    EXPECT_EQ(fälle.size(), 40u);
    letsPrüfen<Prüfling>(fälle);
}

TEST(Punktmassen, DieAnsichtHaeltKamerapositionUndMassstab)
{
    // Reading passes through to the view's own value: after the view is preset to -4 the property
    // reads -4, although 12.5 was set before.
    Aufbau a;
    a.k.setEigenschaft(QStringLiteral("KamerapositionX"), 12.5);
    EXPECT_DOUBLE_EQ(a.k.eigenschaft(QStringLiteral("KamerapositionX")).toDouble(), 12.5);
    // The view's own value, as an object file's "Nullpunkt" line or the user's zoom left it.
    a.kind("Simulation").vorgeben(QStringLiteral("KamerapositionX"), -4.0);
    a.kind("Simulation").vorgeben(QStringLiteral("MaßstabEinsZu"), 250.0);
    EXPECT_DOUBLE_EQ(a.k.eigenschaft(QStringLiteral("KamerapositionX")).toDouble(), -4.0);
    EXPECT_DOUBLE_EQ(a.k.eigenschaft(QStringLiteral("MaßstabEinsZu")).toDouble(), 250.0);

    // No bag key is ever written for them, whatever they hold.
    Plattform::Eigenschaftsbeutel beutel;
    // Beutel wraps the bag so that WriteProperties can write into it; the test then checks the
    // bag's lines.
    Beutel b(beutel);
    a.k.WriteProperties(b);
    for (const QString& z : beutel.zeilen())
        EXPECT_FALSE(z.startsWith(QStringLiteral("Kameraposition")) || z.startsWith(QStringLiteral("Maßstab"))) << z.toStdString();
}

// The path is checked for an empty text only: an empty text is ignored, while a folder that does
// not exist is accepted.
TEST(Punktmassen, PfadNimmtJedenNichtLeerenText)
{
    QTemporaryDir ordner;
    Aufbau a;
    a.k.setEigenschaft(QStringLiteral("Pfad"), ordner.path());
    // The log is cleared so that only the effect of the empty let is checked.
    a.log().clear();
    a.k.setEigenschaft(QStringLiteral("Pfad"), QString());
    EXPECT_TRUE(a.log().isEmpty());
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("Pfad")).toString(), ordner.path());
    // fehlt names a folder inside the temporary folder that was never created; it is still
    // accepted, and the model is loaded before the notice.
    const QString fehlt = ordner.path() + QStringLiteral("/fehlt");
    a.k.setEigenschaft(QStringLiteral("Pfad"), fehlt);
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("Pfad")).toString(), fehlt);
    EXPECT_EQ(a.log(), zeilen({"Schritt ModellLaden", "Geändert Pfad"}));
}

TEST(Punktmassen, DateinamenMitPfadzeichenWerdenVerweigert)
{
    // The object bar's "Speichern" writes the object file under its name inside the folder: a
    // name with a path would write elsewhere.
    for (const char* name : {"ObjektDatei", "VektorDatei", "SzenarioDatei", "ZeichnungsDatei", "DatenDatei",
                             "DiagrammDatei", "ModellDatei"})
        for (const char* wert : {"a/b.obj", "a\\b.obj", "../x.obj", "/tmp/x.obj"}) {
            // There are 7 properties × 4 values, so 28 fresh setups. Each value contains a slash,
            // a backslash or a parent step.
            Aufbau a;
            const QString n = QString::fromUtf8(name);
            // The value is taken before the let, because a refusal must leave both the value and
            // the log unchanged.
            const QVariant vorher = a.k.eigenschaft(n);
            a.log().clear();
            a.k.setEigenschaft(n, QString::fromUtf8(wert));
            EXPECT_TRUE(a.log().isEmpty()) << name << " " << wert;
            EXPECT_EQ(a.k.eigenschaft(n), vorher) << name << " " << wert;
        }
    // From a bag: the name is refused, the default is taken and the start runs.
    for (const char* zeile : {"ObjektDatei = ../x.obj", "ObjektDatei = c:\\x.obj", "ObjektDatei = sub/x.obj"}) {
        Plattform::Eigenschaftsbeutel beutel;
        beutel.ausZeilen({QString::fromUtf8(zeile)});
        Beutel b(beutel);
        Aufbau a;
        a.k.ReadProperties(b);
        EXPECT_EQ(a.k.eigenschaft(QStringLiteral("ObjektDatei")).toString(), QStringLiteral("Punktmassen.obj")) << zeile;
        EXPECT_EQ(a.log().last(), QStringLiteral("Schritt Startprozedur")) << zeile;
    }
    // A plain name from a bag is taken as it stands.
    Plattform::Eigenschaftsbeutel gut;
    gut.ausZeilen({QStringLiteral("ObjektDatei = Kugeln.obj")});
    Beutel bg(gut);
    Aufbau a;
    a.k.ReadProperties(bg);
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("ObjektDatei")).toString(), QStringLiteral("Kugeln.obj"));
}

// AufzeichnenderBeutel records each key it is asked for in bl, so bl shows the read order and
// later the write order.
TEST(Punktmassen, BeutelfolgenUndSimulationAuswahlSieben)
{
    Plattform::Eigenschaftsbeutel beutel;
    QStringList bl;
    AufzeichnenderBeutel ab(beutel, bl);
    Aufbau a;
    a.k.ReadProperties(ab);
    ASSERT_EQ(bl.size(), 35);
    EXPECT_EQ(bl.mid(0, 8), zeilen({"ObjektLeisteAnzeigen", "ObjektDatei", "VektorDatei", "ErforderlicheAutomatisch",
                                    "ZuordnungenAutomatisch", "IterationsModus", "IterationsIntervall",
                                    "IterationsVerfahren"}));
    // The last five read keys end with the data, drawing and scenario files.
    EXPECT_EQ(bl.mid(30), zeilen({"Pfad", "FarbSchema", "DatenDatei", "ZeichnungsDatei", "SzenarioDatei"}));
    EXPECT_EQ(a.k.eigenschaft(QStringLiteral("SimulationAuswahl")).toInt(), 7);
    EXPECT_EQ(a.kind("Simulation").wert(QStringLiteral("ZeichnungsDatei")).toString(), QStringLiteral("Punktmassen.drw"));
    EXPECT_EQ(a.log().last(), QStringLiteral("Schritt Startprozedur"));

    bl.clear();
    // KamerapositionX is set before writing to show that the key is still left out. The write
    // order differs from the read order: VektorDatei comes before ObjektDatei.
    a.k.setEigenschaft(QStringLiteral("KamerapositionX"), 3.0);
    a.k.WriteProperties(ab);
    ASSERT_EQ(bl.size(), 35);
    EXPECT_EQ(bl.mid(0, 8), zeilen({"ObjektLeisteAnzeigen", "VektorDatei", "ObjektDatei", "ErforderlicheAutomatisch",
                                    "ZuordnungenAutomatisch", "IterationsIntervall", "IterationsVerfahren",
                                    "IterationsModus"}));
    EXPECT_EQ(bl.last(), QStringLiteral("SzenarioDatei"));
    EXPECT_FALSE(bl.contains(QStringLiteral("KamerapositionX")));
    // Every value is its default: the bag stays empty.
    EXPECT_TRUE(beutel.zeilen().isEmpty()) << beutel.zeilen().join(u'\n').toStdString();

    // A new instance sets its defaults, forwards six of them to the model and the view, and then
    // runs the start. Decimals are logged with a comma, as in 0,01.
    Aufbau neu;
    neu.k.InitProperties();
    EXPECT_EQ(neu.k.eigenschaft(QStringLiteral("SimulationAuswahl")).toInt(), 7);
    EXPECT_EQ(neu.k.eigenschaft(QStringLiteral("ObjektLeisteAnzeigen")).toInt(), 1);
    EXPECT_EQ(neu.k.eigenschaft(QStringLiteral("ModellDatei")).toString(), QStringLiteral("Punktmassen.mod"));
    EXPECT_TRUE(neu.k.eigenschaft(QStringLiteral("Pfad")).toString().endsWith(QStringLiteral("/Punktmassen")));
    EXPECT_EQ(neu.log(), zeilen({"Modell.ErforderlicheAutomatisch := 1", "Modell.ZuordnungenAutomatisch := 1",
                                 "Simulation.IterationsModus := 0", "Simulation.IterationsIntervall := 0,01",
                                 "Simulation.IterationsVerfahren := 1", "Simulation.ZeichnungsDatei := Punktmassen.drw",
                                 "Schritt Startprozedur"}));
}

// Four values are changed, but MaßstabEinsZu is never written, so the bag holds three lines.
// SimulationLeiste is compared too, although it was not set directly.
TEST(Punktmassen, RundreiseBehaeltGeaendertesUndLaesstDieAnsichtWerteAus)
{
    Aufbau alt;
    alt.k.InitProperties();
    alt.k.setEigenschaft(QStringLiteral("ObjektLeisteAnzeigen"), 0);
    alt.k.setEigenschaft(QStringLiteral("SimulationAuswahl"), 1);
    alt.k.setEigenschaft(QStringLiteral("ObjektDatei"), QStringLiteral("Kugeln.obj"));
    alt.k.setEigenschaft(QStringLiteral("MaßstabEinsZu"), 400.0);
    Plattform::Eigenschaftsbeutel beutel;
    Beutel b(beutel);
    alt.k.WriteProperties(b);
    EXPECT_EQ(beutel.zeilen().size(), 3) << beutel.zeilen().join(u'\n').toStdString();
    Aufbau neu;
    neu.k.ReadProperties(b);
    for (const char* n : {"ObjektLeisteAnzeigen", "SimulationAuswahl", "ObjektDatei", "SimulationLeiste"})
        EXPECT_EQ(neu.k.eigenschaft(QString::fromUtf8(n)), alt.k.eigenschaft(QString::fromUtf8(n))) << n;
}

// The factory is called with the qualified name "Quindel.Punktmassen". klasse() returns the short
// name, and klassen() lists that short name.
TEST(Komponentenfabrik, ErzeugtPunktmassen)
{
    AufzeichnenderBausatz b;
    const auto k = Komponentenfabrik::erzeugen(QStringLiteral("Quindel.Punktmassen"), b);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->klasse(), QStringLiteral("Punktmassen"));
    EXPECT_TRUE(Komponentenfabrik::klassen().contains(QStringLiteral("Punktmassen")));
}
