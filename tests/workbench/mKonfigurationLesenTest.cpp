/*
 * Feeds configuration lines one at a time through KonfigurationsZeileInterpretieren into a
 * recording TestZiel, then checks where each value landed and which lines came back uninterpreted.
 * The interpreter carries state from one line to the next, such as the open record, its variant
 * and the current section. A key therefore belongs to the last header read before it, and line
 * order matters in every case. Each test goes through lesen, which resets that state and collects
 * every line whose call returned 0.
 */
#include "tests/workbench/KonfigurationTestZiel.h"
#include "workbench/mKonfiguration.h"

#include <gtest/gtest.h>

using namespace Applikation;
using namespace Applikation::mKonfiguration;
using KonfigurationsTest::TestZiel;

namespace {

// Interprets the lines as one file (or import) and gives back the lines not interpreted.
QStringList lesen(TestZiel& ziel, const QStringList& zeilen, short importArt = GanzeDatei)
{
    // zurücksetzen takes no target, so the record state lives outside ziel. Without this reset, a
    // record left open by an earlier call would claim the first key lines of the next one.
    zurücksetzen();
    QStringList fremd;
    for (const QString& zeile : zeilen)
        if (KonfigurationsZeileInterpretieren(ziel, zeile, importArt) == 0)
            fremd.append(zeile);
    return fremd;
}

} // namespace

// General keys match in any letter case and with any spacing around key and value, and the decimal
// comma is read. Settings that no line touches keep their defaults, as Iterationsverfahren does
// with "Runge-Kutta".
TEST(KonfigurationLesen, AllgemeineSchlüsselInJederSchreibweise)
{
    TestZiel ziel;
    const QStringList fremd = lesen(ziel, {
        "RAND=200",
        "  abstand   =  90 ",
        "Zeitfaktor = 0,5",
        "schriftart = Times New Roman",
        "Farbschema = 2",
        "AktuelleVariante = Klein",
        "Unbekannt = 3",
        "Iterationsverfahren",
    });
    // A key without "=" is no key line: reported, and nothing is set to "@".
    EXPECT_EQ(fremd, QStringList({"Unbekannt = 3", "Iterationsverfahren"}));
    EXPECT_EQ(ziel.allgemein[Allgemein::Rand], QVariant(200.0));
    EXPECT_EQ(ziel.allgemein[Allgemein::Abstand], QVariant(90.0));
    EXPECT_EQ(ziel.allgemein[Allgemein::Zeitfaktor], QVariant(0.5));
    EXPECT_EQ(ziel.allgemein[Allgemein::Schriftart], QVariant("Times New Roman"));
    EXPECT_EQ(ziel.allgemein[Allgemein::Farbschema].toInt(), 2);
    EXPECT_EQ(ziel.allgemein[Allgemein::AktuelleVariante], QVariant("Klein"));
    EXPECT_EQ(ziel.allgemein[Allgemein::Iterationsverfahren], QVariant("Runge-Kutta"));
}

TEST(KonfigurationLesen, WertDerNichtPasstLässtDieEinstellung)
{
    TestZiel ziel;
    // A text that is no number leaves the default and is not reported. A number outside the
    // integer field's range is also ignored but is reported, so it can be kept as written.
    const QStringList fremd = lesen(ziel, {"Rand = breit", "Schriftgröße = 99999", "Farbschema = 1E300"});
    // A number beyond the integer field is reported and kept as written.
    EXPECT_EQ(fremd, QStringList({"Schriftgröße = 99999", "Farbschema = 1E300"}));
    EXPECT_EQ(ziel.allgemein[Allgemein::Rand], QVariant(150.0));
    EXPECT_EQ(ziel.allgemein[Allgemein::Schriftgröße].toInt(), 8);
    EXPECT_EQ(ziel.allgemein[Allgemein::Farbschema].toInt(), 4);
    // Read as integers these give 0, -3, -1 and 0. None of them is accepted as a font size, so the
    // default of 8 remains.
    for (const char* größe : {"Schriftgröße = 0", "Schriftgröße = -3", "Schriftgröße = Wahr", "Schriftgröße = 0,4"}) {
        lesen(ziel, {größe});
        EXPECT_EQ(ziel.allgemein[Allgemein::Schriftgröße].toInt(), 8) << größe;
    }
}

TEST(KonfigurationLesen, ZeilenDieNichtsInterpretiert)
{
    TestZiel ziel;
    // Comments, blank lines, "%T%" and "(Licht)" count as taken, but a whitespace-only line does
    // not. A variant line with no element open, an unknown header, any key following it, a variant
    // line inside a table and scene keys in the wrong spelling all come back.
    const QStringList fremd = lesen(ziel, {
        "'Kommentar",
        "",
        "#Variante vor jedem Element",
        "nur Text",
        "   ",
        "[",
        "[Unbekannt]",
        "Oben = 5",
        "%T%",
        "#Variante in Tabelle",
        "(Licht)",
        "Position = 1;2;3",
        "(Objekt)",
        "objektname = klein",
        "Objektname = Auto",
    });
    EXPECT_EQ(fremd, QStringList({"#Variante vor jedem Element", "nur Text", "   ", "[",
                                  "[Unbekannt]", "Oben = 5", "#Variante in Tabelle",
                                  "Position = 1;2;3", "objektname = klein"}));
    ASSERT_EQ(ziel.objekte.size(), 1);
    EXPECT_EQ(ziel.objekte[0].felder[ObjektFeld::Name], QVariant("Auto"));
    EXPECT_TRUE(ziel.elemente.isEmpty());
}

TEST(KonfigurationLesen, GleicheAllgemeineSchlüsselNachEinemEintragGeltenNicht)
{
    TestZiel ziel;
    // Once any record header has been read, general keys no longer reach the general settings.
    // "Rand = 3" becomes a line of model M, "Rand = 4" after an element header is reported, and
    // Rand keeps 150.
    EXPECT_EQ(lesen(ziel, {"*M*", "Rand = 3", "[Konsole]", "Rand = 4"}),
              QStringList({"Rand = 4"}));
    EXPECT_EQ(ziel.allgemein[Allgemein::Rand], QVariant(150.0));
    ASSERT_EQ(ziel.modelle.size(), 1);
    EXPECT_EQ(ziel.modelle[0].schlüssel, QStringLiteral("Rand"));
}

TEST(KonfigurationLesen, ElementMitKastenVariantenUndEinstellungen)
{
    TestZiel ziel;
    const QStringList fremd = lesen(ziel, {
        "{Eingabe}",
        "#Groß",
        "sichtbar = 0",
        "Minimum = -5",
        "Bezug = Auto;Position;x",
        "[Regler]",
        "oben = 10",
        "Unten = 90",
        "Links = 0",
        "Rechts = 25,5",
        "Minimum = 2",
        "Maximum = 8",
        "Wertanpassung = 1",
        "[Diagramm]",
        "#Groß",
        "Oben = 1",
        "Rechts = 100",
        "Datenreihe = 1;2;rot;Auto;Auto;t;x;x;x",
        "Datenreihe = 1;2;rot;Auto;Auto;t;x;x;x",
        "Datenreihe = 1;2;rot",
        "MaßstabX = 0",
        "MaßstabY = -2",
        "SkalenteilX = 0,5",
    });
    // Wertanpassung is the only foreign key here. "sichtbar", MaßstabX and the short Datenreihe
    // are taken even though they change nothing visible below.
    EXPECT_EQ(fremd, QStringList({"Wertanpassung = 1"}));
    ASSERT_EQ(ziel.elemente.size(), 3);

    const auto& eingabe = ziel.elemente[0];
    EXPECT_EQ(eingabe.werte["Minimum"], QVariant(-5.0));
    // A standard-area input bound from the file becomes a number input first.
    EXPECT_EQ(eingabe.aufrufe, QStringList({"Minimum", "EingabeTyp", "BezugZuweisen"}));
    EXPECT_EQ(eingabe.werte["EingabeTyp"].toInt(), 0);
    EXPECT_EQ(eingabe.werte["BezugAbfragen"], QVariant("Auto;Position;x"));

    // Minimum and Maximum of a Regler are stored as Min and Max, and the box keys fill kante in
    // the order Oben, Unten, Links, Rechts.
    const auto& regler = ziel.elemente[1];
    EXPECT_EQ(regler.kante[0], 10.0);
    EXPECT_EQ(regler.kante[3], 25.5);
    EXPECT_EQ(regler.werte["Min"], QVariant(2.0));
    EXPECT_EQ(regler.werte["Max"], QVariant(8.0));

    const auto& diagramm = ziel.elemente[2];
    EXPECT_EQ(diagramm.kante[0], 0.0); // the box keys after a variant line belong to the variant
    // Only lines with all nine parts add a series; "Datenreihe = 1;2;rot" is accepted silently. A
    // Maßstab of 0 or below is dropped without a report.
    EXPECT_EQ(diagramm.datenreihen.size(), 2);
    EXPECT_FALSE(diagramm.werte.contains("MaßstabX"));
    EXPECT_FALSE(diagramm.werte.contains("MaßstabY"));
    EXPECT_EQ(diagramm.werte["SkalenteilX"], QVariant(0.5));

    // A variant line sends the following box and visibility keys to a variant entry named after
    // its element, numbered per kind (Eingabe1, Diagramm1). Other keys, such as Minimum, still
    // reach the element itself. The variant values use the box indices 0 to 3, and index 4 holds
    // "sichtbar".
    ASSERT_EQ(ziel.variantenListe.size(), 2);
    EXPECT_EQ(ziel.variantenListe[0].element, QStringLiteral("Eingabe1"));
    EXPECT_EQ(ziel.variantenListe[0].werte[4], 0.0);
    EXPECT_EQ(ziel.variantenListe[1].element, QStringLiteral("Diagramm1"));
    EXPECT_EQ(ziel.variantenListe[1].werte[0], 1.0);
    EXPECT_EQ(ziel.variantenListe[1].werte[3], 100.0);
}

TEST(KonfigurationLesen, SchlüsselNachMisslungenemElementGehörtNiemandem)
{
    TestZiel ziel;
    // A header that fails closes the element before it. Later keys therefore reach no element at
    // all and are reported, rather than landing on the Schalter.
    EXPECT_EQ(lesen(ziel, {"[Schalter]", "[Unbekannt]", "Beschriftung = x", "Oben = 3"}),
              QStringList({"[Unbekannt]", "Beschriftung = x", "Oben = 3"}));
    ASSERT_EQ(ziel.elemente.size(), 1);
    EXPECT_FALSE(ziel.elemente[0].werte.contains("Beschriftung"));
    EXPECT_EQ(ziel.elemente[0].kante[0], 0.0);
}

TEST(KonfigurationLesen, SimulationsVektorenGehörenIhremElement)
{
    TestZiel ziel;
    EXPECT_TRUE(lesen(ziel, {"[Simulation]", "Vektor = Auto;v;1;2;0;0;0;255;0;0",
                             "Vektor = Auto;v;1;2", "[Simulation]",
                             "Vektor = Auto;a;1;2;0;0;0;0;0;255"})
                    .isEmpty());
    // Each vector line is tagged with its view, and views are numbered per kind in reading order.
    // The four-part vector line adds nothing and is not reported.
    ASSERT_EQ(ziel.vektoren.size(), 2);
    EXPECT_EQ(ziel.vektoren[0].ansicht, QStringLiteral("Simulation1"));
    EXPECT_EQ(ziel.vektoren[1].ansicht, QStringLiteral("Simulation2"));
    EXPECT_EQ(ziel.vektoren[1].zahlen[7], 255.0);
}

TEST(KonfigurationLesen, SzenenEinträge)
{
    TestZiel ziel;
    const QStringList fremd = lesen(ziel, {
        "(Objekt)",
        "Name = Auto",
        "Modell = Bremsen",
        "Ort = s",
        "Farbe = 200;10",
        "<v> = 20;0;0;;;",
        "<a> = 1",
        "Helligkeit = 1",
        "(LichtQuelle)",
        "Position = 1;2",
        "Winkel = 30",
        "ObjektName = x",
        "(Kamera)",
        "Positionsmodus = Absolute Position",
        "Vergößerung = 2",
        "Richtung = 0;1;0",
    });
    // "Helligkeit" is no object key and "ObjektName" is no light key, so both come back.
    EXPECT_EQ(fremd, QStringList({"Helligkeit = 1", "ObjektName = x"}));
    ASSERT_EQ(ziel.objekte.size(), 1);
    const auto& o = ziel.objekte[0];
    EXPECT_EQ(o.felder[ObjektFeld::Modell], QVariant("Bremsen"));
    EXPECT_EQ(o.felder[ObjektFeld::GrößePosition], QVariant("s"));
    // Fields that no line names keep their defaults (GrößeRichtung stays "Richtung"). Colour parts
    // fill red, green and blue in order, so a missing blue part becomes 0.
    EXPECT_EQ(o.felder[ObjektFeld::GrößeRichtung], QVariant("Richtung"));
    EXPECT_EQ(o.felder[ObjektFeld::FarbeRot].toInt(), 200);
    EXPECT_EQ(o.felder[ObjektFeld::FarbeGrün].toInt(), 10);
    EXPECT_EQ(o.felder[ObjektFeld::FarbeBlau].toInt(), 0);
    // Empty parts in "<v> = 20;0;0;;;" are still accepted.
    ASSERT_EQ(o.individuell.size(), 1); // the line with one part sets nothing
    EXPECT_EQ(o.individuell[0].größe, QStringLiteral("v"));
    EXPECT_EQ(o.individuell[0].x, 20.0);

    ASSERT_EQ(ziel.lichter.size(), 1);
    EXPECT_EQ(ziel.lichter[0][int(LichtFeld::PositionX)], 1.0);
    EXPECT_EQ(ziel.lichter[0][int(LichtFeld::PositionY)], 2.0);
    // With only two position parts, Z is 0.
    EXPECT_EQ(ziel.lichter[0][int(LichtFeld::PositionZ)], 0.0);
    EXPECT_EQ(ziel.lichter[0][int(LichtFeld::Abstrahlwinkel)], 30.0);

    ASSERT_EQ(ziel.kameras.size(), 1);
    EXPECT_EQ(ziel.kameras[0][KameraFeld::PositionsModus], QVariant("Absolute Position"));
    EXPECT_EQ(ziel.kameras[0][KameraFeld::Zoom], QVariant(2.0));
    EXPECT_EQ(ziel.kameras[0][KameraFeld::RichtungY], QVariant(1.0));
}

TEST(KonfigurationLesen, BlöckeUndNamenskonflikte)
{
    TestZiel ziel;
    const QStringList fremd = lesen(ziel, {
        "*M*", "Zustand = s = s0", "'Kommentar im Modell", "*M*", "Parameter = a",
        "|Z|", "Kugel = 0;0;0;1", "'Kommentar in der Zeichnung", "|Z|", "Quader = 1",
        "'MODELLE",
        "%T%", "Zeile = 1;2", "%T%", "Zeile = 3;4",
        "Tabellenzeile ohne Gleichheitszeichen",
    });
    // Comment lines inside blocks and "'MODELLE" are taken. Only the table line without "=" comes
    // back.
    EXPECT_EQ(fremd, QStringList({"Tabellenzeile ohne Gleichheitszeichen"}));
    ASSERT_EQ(ziel.modelle.size(), 2);
    EXPECT_EQ(ziel.modelle[0].name, QStringLiteral("M"));
    EXPECT_EQ(ziel.modelle[0].wert, QStringLiteral("s = s0"));
    // A repeated model or drawing name gets a number appended ("M1", "Z1"), while a repeated table
    // name stays "T". Inside a drawing, a comment line is stored with the comment as its key and
    // "@" as its value; a comment inside a model does not appear in modelle.
    EXPECT_EQ(ziel.modelle[1].name, QStringLiteral("M1"));
    ASSERT_EQ(ziel.zeichnungen.size(), 3);
    EXPECT_EQ(ziel.zeichnungen[1].schlüssel, QStringLiteral("'Kommentar in der Zeichnung"));
    EXPECT_EQ(ziel.zeichnungen[1].wert, QStringLiteral("@"));
    EXPECT_EQ(ziel.zeichnungen[2].name, QStringLiteral("Z1"));
    ASSERT_EQ(ziel.tabellen.size(), 2);
    EXPECT_EQ(ziel.tabellen[1].name, QStringLiteral("T"));
}

TEST(KonfigurationLesen, VollerSpeicherMeldetDieZeile)
{
    TestZiel ziel;
    ziel.speicherGrenze = 1;
    const QStringList datei{"*M*", "Zustand = a", "Zustand = b", "%T%", "Zeile = 1;2", "Zeile = 3;4"};
    // Once the target's store limit is reached, the refused line is reported instead of being
    // dropped. With a limit of 1, the second model line and the second table line come back while
    // the first of each is kept.
    EXPECT_EQ(lesen(ziel, datei), QStringList({"Zustand = b", "Zeile = 3;4"}));
}

TEST(KonfigurationLesen, ImportNimmtNurSeineArt)
{
    const QStringList datei = {
        "Rand = 1", "[Schalter]", "Beschriftung = a", "(Objekt)", "Name = A", "(Lichtquelle)",
        "Helligkeit = 2", "(Kamera)", "Zoom = 3", "*M*", "Zustand = x", "|Z|", "Kugel = 1",
        "'Notiz", "%T%", "Zeile = 1;2",
    };
    const struct {
        short art;
        int elemente, objekte, lichter, kameras, modelle, zeichnungen, tabellen;
    } fälle[] = {
        {Modelle, 0, 0, 0, 0, 1, 0, 0},      {Tabellen, 0, 0, 0, 0, 0, 0, 1},
        {Zeichnungen, 0, 0, 0, 0, 0, 2, 0},  {Objekte, 0, 1, 0, 0, 0, 0, 0},
        {Lichtquellen, 0, 0, 1, 0, 0, 0, 0}, {Kameras, 0, 0, 0, 1, 0, 0, 0},
        {Anordnungen, 1, 0, 0, 0, 0, 0, 0},
    };
    // An import only builds records of its own kind, and general keys never apply (Rand stays
    // 150). The Zeichnungen import counts 2 because the "'Notiz" comment after the drawing line is
    // stored as well.
    for (const auto& f : fälle) {
        TestZiel ziel;
        lesen(ziel, datei, f.art);
        EXPECT_EQ(ziel.elemente.size(), f.elemente) << f.art;
        EXPECT_EQ(ziel.objekte.size(), f.objekte) << f.art;
        EXPECT_EQ(ziel.lichter.size(), f.lichter) << f.art;
        EXPECT_EQ(ziel.kameras.size(), f.kameras) << f.art;
        EXPECT_EQ(ziel.modelle.size(), f.modelle) << f.art;
        EXPECT_EQ(ziel.zeichnungen.size(), f.zeichnungen) << f.art;
        EXPECT_EQ(ziel.tabellen.size(), f.tabellen) << f.art;
        EXPECT_EQ(ziel.allgemein[Allgemein::Rand], QVariant(150.0)) << f.art;
    }
}

TEST(KonfigurationLesen, EingabeSchritteAlterDateien)
{
    // Older files hold both steps, Intervall first; the additive step survives.
    TestZiel ziel;
    lesen(ziel, {"[Eingabe]", "Intervall = 0,05", "Multiplikator = 1", "[Eingabe]",
                 "Intervall = 0", "Multiplikator = 1,2"});
    // The first element keeps Intervall 0,05 with Multiplikator 1. The second, whose Intervall is
    // 0, takes Multiplikator 1,2.
    EXPECT_EQ(ziel.elemente[0].werte["Intervall"], QVariant(0.05));
    EXPECT_EQ(ziel.elemente[0].werte["Multiplikator"], QVariant(1.0));
    EXPECT_EQ(ziel.elemente[1].werte["Intervall"], QVariant(0.0));
    EXPECT_EQ(ziel.elemente[1].werte["Multiplikator"], QVariant(1.2));
}

TEST(KonfigurationLesen, ModellstrukturAlsZahlOderWahrheitswort)
{
    TestZiel ziel;
    lesen(ziel, {"[Modell]", "Modellstruktur = Wahr", "[Modell]", "Modellstruktur = 0",
                 "[Modell]", "Modellstruktur = 1"});
    // "Wahr" and 1 both set BaumZeigen to true, and 0 sets it to false.
    EXPECT_EQ(ziel.elemente[0].werte["BaumZeigen"], QVariant(true));
    EXPECT_EQ(ziel.elemente[1].werte["BaumZeigen"], QVariant(false));
    EXPECT_EQ(ziel.elemente[2].werte["BaumZeigen"], QVariant(true));
}

TEST(KonfigurationLesen, FremderSchlüsselEinerAnderenArt)
{
    TestZiel ziel;
    // Wertanpassung is known only to another element kind, so it is reported for a Schalter while
    // Wert is taken.
    EXPECT_EQ(lesen(ziel, {"[Schalter]", "Wertanpassung = 1", "Wert = 2"}),
              QStringList({"Wertanpassung = 1"}));
}

TEST(KonfigurationLesen, ZeilenOhneGleichheitszeichenSetzenNichts)
{
    // A key without "=" is reported wherever it stands and never sets a value "@".
    TestZiel ziel;
    const QStringList fremd = lesen(ziel, {"Rand", "[Schalter]", "Beschriftung", "Wert = 2",
                                           "(Objekt)", "ObjektName", "*M*", "Zustand"});
    EXPECT_EQ(fremd, QStringList({"Rand", "Beschriftung", "ObjektName", "Zustand"}));
    ASSERT_EQ(ziel.elemente.size(), 1);
    EXPECT_FALSE(ziel.elemente[0].werte.contains(QStringLiteral("Beschriftung")));
    EXPECT_EQ(ziel.allgemein[Allgemein::Rand], QVariant(150.0));
    ASSERT_EQ(ziel.objekte.size(), 1);
    EXPECT_FALSE(ziel.objekte[0].felder.contains(ObjektFeld::Name));
    EXPECT_TRUE(ziel.modelle.isEmpty());
}

// A number too large for a double, in every kind of field that takes a number: the line is
// reported, the field keeps the value it had, and the record keeps the line as written. Texts
// that are no number, or a number too small to hold, stay as they were read: nothing set, nothing
// reported.
TEST(KonfigurationLesen, ZuGroßeZahlWirdGemeldetUndBehalten)
{
    // Four hundred nines exceed the largest double, so this value overflows rather than being read
    // as a huge number.
    const QString riesig = QString(400, QLatin1Char('9'));
    const QString ganz = QStringLiteral("Rand = ") + riesig;
    const QStringList zuGroß = {
        ganz,
        "Schriftgröße = 1e400",
        "Oben = -" + riesig,
        "Minimum = 1E400",
        "Unten = -1e400",
        "Nachkommastellen = 1e400",
        "Datenreihe = 1;1e400;rot;Auto;Auto;t;x;x;x",
        "Vektor = Auto;v;1;2;0;0;0;1e400;0;0",
        "Farbe = 1e400;0;0",
        "<v> = 20;1e400;0;;;",
        "Helligkeit = 1e400",
        "Zoom = -1e400",
    };
    TestZiel ziel;
    const QStringList fremd = lesen(ziel, {
        "Rand = 7", zuGroß[0], "Schriftgröße = 9", zuGroß[1], "Zeitfaktor = breit", "Abstand = 1e-400",
        "[Regler]", "Oben = 10", zuGroß[2], "Minimum = 2", zuGroß[3], "#Groß", "Unten = 5", zuGroß[4],
        "[Ausgabe]", "Nachkommastellen = 3", zuGroß[5],
        "[Diagramm]", zuGroß[6], "MaßstabX = 1e-400",
        "[Simulation]", zuGroß[7],
        "(Objekt)", "Farbe = 1;2;3", zuGroß[8], zuGroß[9],
        "(Lichtquelle)", "Helligkeit = 2", zuGroß[10],
        "(Kamera)", "Zoom = 3", zuGroß[11],
    });
    // Exactly the too-large lines come back, in reading order, and every other line counts as
    // taken.
    EXPECT_EQ(fremd, zuGroß);

    EXPECT_EQ(ziel.allgemein[Allgemein::Rand], QVariant(7.0));
    EXPECT_EQ(ziel.allgemein[Allgemein::Schriftgröße].toInt(), 9);
    EXPECT_EQ(ziel.allgemein[Allgemein::Zeitfaktor], QVariant(1.0));
    EXPECT_EQ(ziel.allgemein[Allgemein::Abstand], QVariant(120.0));
    ASSERT_EQ(ziel.elemente.size(), 4);
    EXPECT_EQ(ziel.elemente[0].kante[0], 10.0);
    EXPECT_EQ(ziel.elemente[0].werte["Min"], QVariant(2.0));
    // The variant still takes "Unten = 5". The too-large Unten that follows it is refused and
    // reported.
    ASSERT_EQ(ziel.variantenListe.size(), 1);
    EXPECT_EQ(ziel.variantenListe[0].werte[1], 5.0);
    EXPECT_EQ(ziel.elemente[1].werte["Nachkommastellen"].toInt(), 3);
    EXPECT_TRUE(ziel.elemente[2].datenreihen.isEmpty());
    EXPECT_TRUE(ziel.vektoren.isEmpty());
    EXPECT_EQ(ziel.objekte[0].felder[ObjektFeld::FarbeRot].toInt(), 1);
    EXPECT_TRUE(ziel.objekte[0].individuell.isEmpty());
    EXPECT_EQ(ziel.lichter[0][int(LichtFeld::Helligkeit)], 2.0);
    EXPECT_EQ(ziel.kameras[0][KameraFeld::Zoom], QVariant(3.0));

    using A = Abschnitt;
    // behalten stores, for each reported too-large line, the section it stood in, the active
    // variant name (empty outside a variant) and the line exactly as read.
    const QList<std::tuple<Abschnitt, QString, QString>> erwartet = {
        {A::Allgemein, "", zuGroß[0]}, {A::Allgemein, "", zuGroß[1]}, {A::Element, "", zuGroß[2]},
        {A::Element, "", zuGroß[3]},   {A::Element, "Groß", zuGroß[4]}, {A::Element, "", zuGroß[5]},
        {A::Element, "", zuGroß[6]},   {A::Element, "", zuGroß[7]},    {A::Objekt, "", zuGroß[8]},
        {A::Objekt, "", zuGroß[9]},    {A::Lichtquelle, "", zuGroß[10]}, {A::Kamera, "", zuGroß[11]},
    };
    EXPECT_EQ(ziel.behalten, erwartet);
}
