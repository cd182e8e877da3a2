/*
 * Tests Seitenmechanik, the logic behind a page without its widgets. SelectionChanged reads the
 * first selected component's properties into row values, Klick and TextÄndern change rows by the
 * page's rules, freigaben enable rows, and ApplyChanges writes back. Each write is logged in
 * Testkomponente.protokoll. Most pages shown here surround their writes with
 * AktualisierungAussetzen Wahr and Falsch; pIteration1 writes without them. A second group checks
 * the page tables themselves: captions, titles, rows, rule targets, property names and row texts.
 */
#include "library/accessories/Seitenmechanik.h"
#include "tests/library/accessories/Testkomponente.h"

#include "platform/Zahlen.h"

#include <gtest/gtest.h>

using Quindel::Seitenmechanik;
namespace Seiten = Quindel::Seiten;

namespace {

// The properties the learning components give the pages, as the components name them.
QStringList alleNamen()
{
    // One space-separated list split at each blank; every property name a page table uses must be
    // in it.
    return QString::fromUtf8(
               "AktualisierungAussetzen FarbSchema Pfad ObjektDatei DiagrammDatei VektorDatei SzenarioDatei "
               "ModellDatei DatenDatei ZeichnungsDatei SimulationAnzeigen SimulationAnzeigenReal "
               "SimulationAuswahl SimulationLeiste SimulationÄnderungReal FahrzeugWahl ObjektLeisteAnzeigen "
               "DiagrammAnzeigen DiagrammAnzeigenReal DiagrammLeiste DiagrammAuswahl DiagrammÄnderungReal "
               "ModellAnzeigen ModellAnzeigenReal ModellÄnderungReal ModellLeiste ErforderlicheAutomatisch "
               "ZuordnungenAutomatisch AusgabeAnzeigen AusgabeAnzeigenReal AusgabeLeiste AusgabeÄnderungReal "
               "AusgabeGröße AusgabeTeil IterationsVerfahren IterationsModus IterationsIntervall KurveAnzeigen "
               "KurveAnzeigenReal FlussAnzeigen FlussAnzeigenReal StörungsIntervall StörungsAmplitude "
               "StörungsDauer Vorgabe MauerAnzeigen ReaktionsModus1 ReaktionsModus2 ReaktionAnzeigen "
               "FähnchenAnzeigen Tempo1 Tempo2 Bremsverzögerung1 Bremsverzögerung2 ReaktionsVorgabe1 "
               "ReaktionsVorgabe2 KammKreisAnzeigen KammKreisAnzeigenReal SteuerungsVariante")
        .split(u' ');
}

struct Fixture : ::testing::Test {
    // German locale, so numbers are read and shown with a decimal comma.
    void SetUp() override { Plattform::setProgrammLocale(QLocale(QLocale::German, QLocale::Germany)); }
    // Seiten::seite returns a pointer that is used without a check, so only names the tables hold
    // may be passed.
    Seitenmechanik seite(const char* name) { return Seitenmechanik(*Seiten::seite(QString::fromUtf8(name))); }
    Testkomponente k{alleNamen()};
};

using SeitenTest = Fixture;

TEST_F(SeitenTest, ZaehlpaarLesenUndKlickRegeln)
{
    Seitenmechanik s = seite("pSimulation2");
    // zeile turns field and index into a row number. HakenSim 7 is the first box of the pair and
    // index 0 the second.
    const int erste = s.zeile("HakenSim", 7), zweite = s.zeile("HakenSim", 0);
    // The pair reads a count: 2 ticks both, 1 only the first, and a value outside that, such as 3,
    // leaves both as they were.
    k.werte["SimulationAnzeigen"] = 2;
    s.SelectionChanged({&k});
    EXPECT_TRUE(s.wert(erste));
    EXPECT_TRUE(s.wert(zweite));
    k.werte["SimulationAnzeigen"] = 3; // out of range: both keep their state
    s.SelectionChanged({&k});
    EXPECT_TRUE(s.wert(erste));
    EXPECT_TRUE(s.wert(zweite));
    k.werte["SimulationAnzeigen"] = 1;
    s.SelectionChanged({&k});
    EXPECT_TRUE(s.wert(erste));
    EXPECT_FALSE(s.wert(zweite));
    // Reading does not mark a change, yet ApplyChanges still writes the value back.
    EXPECT_FALSE(s.Changed());
    s.ApplyChanges();
    EXPECT_EQ(k.werte["SimulationAnzeigen"].toInt(), 1);

    s.Klick(erste, false);
    s.Klick(zweite, true); // ticking the second ticks the first
    EXPECT_TRUE(s.wert(erste));
    EXPECT_TRUE(s.Changed());
    s.Klick(erste, false); // clearing the first clears the second
    EXPECT_FALSE(s.wert(zweite));
}

TEST_F(SeitenTest, BitpaareBeiderLesarten)
{
    // Each case gives the two rows of a bit pair, the property value and the expected ticks. Value
    // 3 ticks both, 2 only b, 1 only a. Value 7 ticks both and is written back as min(7, 3) = 3.
    struct Fall { const char* seite; const char* feld; int a, b; const char* eigenschaft; int wert; bool ta, tb; };
    const Fall fälle[] = {
        {"pSimulation1", "HakenSim", 2, 3, "SimulationAuswahl", 3, true, true},
        {"pSimulation1", "HakenSim", 2, 3, "SimulationAuswahl", 2, false, true},
        {"pSimulation1", "HakenSim", 2, 3, "SimulationAuswahl", 1, true, false},
        {"pSimulation1", "HakenSim", 4, 5, "SimulationLeiste", 7, true, true},
        {"pModell1", "HakenMod", 2, 3, "ModellLeiste", 2, false, true},
        {"pModell1", "HakenMod", 2, 3, "ModellLeiste", 3, true, true},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(QString("%1 %2").arg(f.eigenschaft).arg(f.wert).toStdString());
        Seitenmechanik s = seite(f.seite);
        k.werte[f.eigenschaft] = f.wert;
        s.SelectionChanged({&k});
        EXPECT_EQ(s.wert(s.zeile(f.feld, f.a)), f.ta);
        EXPECT_EQ(s.wert(s.zeile(f.feld, f.b)), f.tb);
        s.ApplyChanges();
        EXPECT_EQ(k.werte[f.eigenschaft].toInt(), std::min(f.wert, 3));
    }
    // The tabled reading keeps both boxes for a value it has no row for.
    Seitenmechanik s = seite("pModell1");
    k.werte["ModellLeiste"] = 3;
    s.SelectionChanged({&k});
    k.werte["ModellLeiste"] = 4;
    s.SelectionChanged({&k});
    EXPECT_TRUE(s.wert(s.zeile("HakenMod", 2)));
    EXPECT_TRUE(s.aktiv(s.zeile("HakenMod", 4)));
}

TEST_F(SeitenTest, FarbschemaAusserhalbWaehltNichtsUndSchreibtNull)
{
    Seitenmechanik s = seite("pAllgemein1");
    // 5 lies outside the four schemes, so no option is chosen and ApplyChanges writes 0.
    k.werte["FarbSchema"] = 5;
    s.SelectionChanged({&k});
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(s.wert(s.zeile("RadioAll", i)));
    s.ApplyChanges();
    EXPECT_EQ(k.werte["FarbSchema"].toInt(), 0);
    k.werte["FarbSchema"] = 3;
    s.SelectionChanged({&k});
    EXPECT_TRUE(s.wert(s.zeile("RadioAll", 3)));
    // Choosing one option clears the one chosen before.
    s.Klick(s.zeile("RadioAll", 2), true);
    EXPECT_FALSE(s.wert(s.zeile("RadioAll", 3)));
    s.ApplyChanges();
    EXPECT_EQ(k.werte["FarbSchema"].toInt(), 2);
}

TEST_F(SeitenTest, IterationZweiwegOhneKlammer)
{
    Seitenmechanik s = seite("pIteration1");
    // A value of 2 ticks HakenIte 1 and leaves HakenIte 0 clear. The write-back without any click
    // still holds IterationsVerfahren=1, as the expected log shows.
    k.werte["IterationsVerfahren"] = 2;
    k.werte["IterationsModus"] = 0;
    k.werte["IterationsIntervall"] = 0.04;
    s.SelectionChanged({&k});
    EXPECT_TRUE(s.wert(s.zeile("HakenIte", 1)));
    EXPECT_FALSE(s.wert(s.zeile("HakenIte", 0)));
    EXPECT_TRUE(s.wert(s.zeile("HakenIte", 2)));
    EXPECT_EQ(s.text(s.zeile("EingabeIte", 0)), QStringLiteral("0,04"));
    s.TextÄndern(s.zeile("EingabeIte", 0), QStringLiteral("0,5"));
    s.ApplyChanges();
    EXPECT_EQ(k.protokoll, (QStringList{"IterationsVerfahren=1", "IterationsModus=0", "IterationsIntervall=0,5"}));
    // The interval is stored as a double, not as the text typed.
    EXPECT_EQ(k.werte["IterationsIntervall"].typeId(), QMetaType::Double);
    // A text that is no number is not written.
    k.protokoll.clear();
    // "schnell" is no number, so only the other two properties are written, leaving two log
    // entries.
    s.TextÄndern(s.zeile("EingabeIte", 0), QStringLiteral("schnell"));
    s.ApplyChanges();
    EXPECT_DOUBLE_EQ(k.werte["IterationsIntervall"].toDouble(), 0.5);
    EXPECT_EQ(k.protokoll.size(), 2);
}

TEST_F(SeitenTest, FehlendeUndVerweigerteEigenschaftenWerdenUebersprungen)
{
    // ohne refuses DiagrammLeiste and has no DiagrammAnzeigenReal, so neither appears in its log.
    // k is selected second and receives nothing.
    Testkomponente ohne({"AktualisierungAussetzen", "DiagrammAnzeigen", "DiagrammLeiste", "DiagrammAuswahl",
                         "DiagrammÄnderungReal"});
    ohne.werte["DiagrammAnzeigen"] = 1;
    ohne.verweigert << QStringLiteral("DiagrammLeiste");
    Seitenmechanik s = seite("pDiagramm1");
    s.SelectionChanged({&ohne, &k});
    s.Klick(s.zeile("HakenDia", 1), true);
    s.Klick(s.zeile("HakenDia", 3), true);
    s.ApplyChanges();
    EXPECT_EQ(ohne.protokoll, (QStringList{"AktualisierungAussetzen=Wahr", "DiagrammAnzeigen=1", "DiagrammAuswahl=1",
                                           "DiagrammÄnderungReal=0", "AktualisierungAussetzen=Falsch"}));
    EXPECT_TRUE(k.protokoll.isEmpty()); // only the first selected control is touched
}

TEST_F(SeitenTest, Extra4SchreibtSteuerungNachDerKlammer)
{
    Seitenmechanik s = seite("pExtra4");
    // SteuerungsVariante 7 chooses no option and is not written. Value 2 chooses RadioSpe 6 and is
    // written after AktualisierungAussetzen=Falsch.
    k.werte["SteuerungsVariante"] = 7;
    k.werte["KammKreisAnzeigen"] = 1;
    s.SelectionChanged({&k});
    s.ApplyChanges();
    EXPECT_EQ(k.protokoll, (QStringList{"AktualisierungAussetzen=Wahr", "KammKreisAnzeigen=1", "KammKreisAnzeigenReal=0",
                                        "AktualisierungAussetzen=Falsch"}));
    k.protokoll.clear();
    k.werte["SteuerungsVariante"] = 2;
    s.SelectionChanged({&k});
    EXPECT_TRUE(s.wert(s.zeile("RadioSpe", 6)));
    s.ApplyChanges();
    EXPECT_EQ(k.protokoll.last(), QStringLiteral("SteuerungsVariante=2"));
    EXPECT_EQ(k.protokoll[k.protokoll.size() - 2], QStringLiteral("AktualisierungAussetzen=Falsch"));
}

TEST_F(SeitenTest, Extra3ErmittelnSperrtReaktionszeitBehaeltSie)
{
    Seitenmechanik s = seite("pExtra3");
    // Mode 1 chooses RadioSpe 4 and opens the time box. Choosing RadioSpe 6 shuts the box, keeps
    // "0,8" in it, and writes mode 2.
    k.werte["ReaktionsModus1"] = 1;
    k.werte["ReaktionsVorgabe1"] = 0.8;
    k.werte["MauerAnzeigen"] = 1;
    s.SelectionChanged({&k});
    const int box = s.zeile("EingabeSpe", 4);
    EXPECT_TRUE(s.aktiv(box));
    EXPECT_TRUE(s.wert(s.zeile("RadioSpe", 4)));
    s.Klick(s.zeile("RadioSpe", 6), true);
    EXPECT_FALSE(s.aktiv(box));
    EXPECT_EQ(s.text(box), QStringLiteral("0,8"));
    EXPECT_FALSE(s.aktiv(s.zeile("EingabeSpe", 5))); // no lower option selected
    s.ApplyChanges();
    EXPECT_EQ(k.werte["ReaktionsModus1"].toInt(), 2);
    EXPECT_EQ(k.werte["ReaktionsVorgabe1"].toString(), QStringLiteral("0,8"));
    EXPECT_EQ(k.werte["MauerAnzeigen"].toInt(), 1);
    // No option of the second vehicle is chosen, so ReaktionsModus2 is not written.
    EXPECT_FALSE(k.protokoll.join(';').contains("ReaktionsModus2")); // nothing selected there
}

TEST_F(SeitenTest, Extra2KeineZahlBehaeltAltenWert)
{
    Seitenmechanik s = seite("pExtra2");
    k.werte["StörungsIntervall"] = 2.5;
    k.werte["StörungsAmplitude"] = 0.05;
    s.SelectionChanged({&k});
    s.TextÄndern(s.zeile("EingabeSpe", 0), QStringLiteral("zwei"));
    // Neither "zwei" nor "1E999" is taken as a number, so both properties keep their values, while
    // "1,5" is written as the text typed.
    s.TextÄndern(s.zeile("EingabeSpe", 1), QStringLiteral("1E999"));
    s.TextÄndern(s.zeile("EingabeSpe", 2), QStringLiteral("1,5"));
    s.ApplyChanges();
    EXPECT_DOUBLE_EQ(k.werte["StörungsIntervall"].toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(k.werte["StörungsAmplitude"].toDouble(), 0.05);
    EXPECT_EQ(k.werte["StörungsDauer"].toString(), QStringLiteral("1,5"));
    EXPECT_EQ(k.protokoll.last(), QStringLiteral("AktualisierungAussetzen=Falsch"));
}

TEST_F(SeitenTest, DateienNutzenModelDateiWoModellDateiFehlt)
{
    // A component with ModelDatei and no ModellDatei: the page reads and writes ModelDatei and
    // never creates ModellDatei.
    Testkomponente getriebe({"AktualisierungAussetzen", "ObjektDatei", "ModelDatei"});
    getriebe.werte["ModelDatei"] = QStringLiteral("Getriebe.mod");
    Seitenmechanik s = seite("pDateien1");
    s.SelectionChanged({&getriebe});
    const int modell = s.zeile("EingabeDat", 2);
    EXPECT_EQ(s.text(modell), QStringLiteral("Getriebe.mod"));
    s.TextÄndern(modell, QStringLiteral("Neu.mod"));
    s.ApplyChanges();
    EXPECT_EQ(getriebe.werte["ModelDatei"].toString(), QStringLiteral("Neu.mod"));
    EXPECT_FALSE(getriebe.werte.contains("ModellDatei"));
}

TEST_F(SeitenTest, FreigabenNachZustandAbgeschaltetWirdTrotzdemGeschrieben)
{
    Seitenmechanik s = seite("pSimulation1");
    k.werte["SimulationAnzeigen"] = 0;
    k.werte["SimulationAnzeigenReal"] = 1;
    k.werte["SimulationAuswahl"] = 0;
    k.werte["SimulationLeiste"] = 0;
    s.SelectionChanged({&k});
    // With SimulationAnzeigen 0, rows 1 and 6 start disabled. Ticking row 4 enables row 6, and
    // values behind disabled rows are still written back.
    EXPECT_FALSE(s.aktiv(s.zeile("HakenSim", 1)));
    EXPECT_FALSE(s.aktiv(s.zeile("HakenSim", 6)));
    s.Klick(s.zeile("HakenSim", 4), true);
    EXPECT_TRUE(s.aktiv(s.zeile("HakenSim", 6)));
    s.ApplyChanges();
    EXPECT_EQ(k.werte["SimulationAnzeigenReal"].toInt(), 1);
    EXPECT_EQ(k.werte["SimulationLeiste"].toInt(), 1);
}

TEST(SeitenTabellen, BeschriftungenTitelUndKomponenten)
{
    // Name, caption and title of each of the 13 pages; the table count must match.
    const char* erwartet[][3] = {
        {"pAllgemein1", "Allgemein", "Allgemeine Einstellungen"},
        {"pDateien1", "Fahrzeug", "Namen der zu verwendenden Dateien"},
        {"pSimulation1", "Simulation", "Einstellungen für Simulation"},
        {"pSimulation2", "Simulationen", "Einstellungen für Simulation"},
        {"pDiagramm1", "Diagramm", "Einstellungen für Diagramm"},
        {"pDiagramm2", "Diagramme", "Einstellungen für Diagramme"},
        {"pModell1", "Modell", "Einstellungen für Modelleditor"},
        {"pAusgabe1", "Ausgabe", "Einstellungen für die Zahlenwertausgabe"},
        {"pIteration1", "Iteration", "Einstellungen für die numerische Iteration"},
        {"pExtra1", "Getriebe", "Speziell Einstellungen für Komponente Getriebe"},
        {"pExtra2", "Stoßdämpfer", "Spezielle Einstellungen für Komponente Stoßdämpfer"},
        {"pExtra3", "Extra", "Spezielle Einstellungen für Komponente Anhalteweg"},
        {"pExtra4", "Kurvenfahrt", "Spezielle Einstellungen für Komponente Kurvenfahrt"},
    };
    ASSERT_EQ(Seiten::alle().size(), std::size(erwartet));
    for (const auto& e : erwartet) {
        const Seiten::Seite* s = Seiten::seite(QString::fromUtf8(e[0]));
        ASSERT_NE(s, nullptr) << e[0];
        EXPECT_EQ(Seiten::text(s->caption), QString::fromUtf8(e[1]));
        EXPECT_EQ(Seiten::text(s->titel), QString::fromUtf8(e[2]));
        // Every control of a page is there once and every enable rule names controls of it.
        Seitenmechanik m(*s);
        // zeile returns the first match, so a control listed twice would give the earlier index
        // and fail here.
        for (std::size_t i = 0; i < s->zeilen.size(); ++i)
            EXPECT_EQ(m.zeile(s->zeilen[i].steuer), int(i)) << e[0];
        // zeile gives a negative number for a control that is not on the page.
        for (const Seiten::Freigabe& f : s->freigaben)
            EXPECT_GE(m.zeile(f.ziel), 0) << e[0];
    }
    // Every property a page names is one the components have.
    const QStringList namen = alleNamen();
    for (const Seiten::Seite& s : Seiten::alle())
        for (const Seiten::Zeile& z : s.zeilen)
            EXPECT_TRUE(namen.contains(Seiten::text(z.eigenschaft))) << s.name << " " << z.eigenschaft;
    EXPECT_EQ(Seiten::seitenDerKomponente("Anhalteweg").last(), QStringLiteral("pExtra3"));
    // Punktmassen shows seven pages, and an unknown component gets none.
    EXPECT_EQ(Seiten::seitenDerKomponente("Punktmassen").size(), 7);
    EXPECT_TRUE(Seiten::seitenDerKomponente("Unbekannt").isEmpty());
}

TEST(SeitenTabellen, Zeilentexte)
{
    struct Fall { const char* seite; const char* feld; int index; const char* text; };
    const Fall fälle[] = {
        {"pDiagramm1", "HakenDia", 0, "Soll des Diagramm zu sehen sein?"},
        {"pSimulation1", "HakenSim", 16, "Soll der Benutzer aus einer Liste von Objekten wählen können?"},
        {"pModell1", "HakenMod", 6, "Automatische Erstellung und Löschung von Zuordnungen"},
        {"pAusgabe1", "EingabeAus", 1, "Auszugebender Bestandteil:"},
        {"pExtra2", "EingabeSpe", 0, "Zeitinterval zwischen zwei Maxima in s :"},
        {"pExtra3", "RadioSpe", 9, "Übernehmen (von oben)"},
        {"pExtra3", "EingabeSpe", 1, "Bremsverzögerung in m/s² :"},
        {"pIteration1", "HakenIte", 3, "Festes Zeitintervall (kann von realem abweichen)"},
        {"pDateien1", "EingabeDat", 4, "Zeichnungsdaten für Objekte (*.drw):"},
        {"pAllgemein1", "RadioAll", 2, "Schema 2 (Dunkelgrün - Hellgrün)"},
        {"pExtra1", "HakenSpe", 3, "Wenn ja: Auch schon beim Start?"},
        {"pExtra4", "RadioSpe", 6, "Lenkrad und Pedale"},
        {"pSimulation2", "HakenSim", 8, "Wenn ja: Auch schon beim Start?"},
        {"pDiagramm2", "HakenDia", 7, "Sollen Diagramme zu sehen sein?"},
    };
    for (const Fall& f : fälle) {
        const Seiten::Seite& s = *Seiten::seite(QString::fromUtf8(f.seite));
        // Finds the row by field and index, then compares the text the table gives it.
        const int i = Seitenmechanik(s).zeile(f.feld, f.index);
        ASSERT_GE(i, 0) << f.seite << f.feld << f.index;
        EXPECT_EQ(Seiten::text(s.zeilen[i].text), QString::fromUtf8(f.text));
    }
}

} // namespace
