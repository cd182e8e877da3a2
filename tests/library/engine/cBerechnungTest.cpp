// The library's engine object: settings, origins and the error recorder.
#include "Modellordner.h"

#include "library/engine/mBerechnung.h"

#include <QDir>

using Quindel::cBerechnung;

namespace {

// Reaches the recorder, which only the engine's own parts call.
class Recorder : public cBerechnung {
public:
    using cBerechnung::FehlerEintragen;
};

} // namespace

TEST(QuindelEngine, NeueEngine)
{
    cBerechnung b;
    EXPECT_EQ(b.IterationsVerfahren(), 1);
    EXPECT_EQ(b.ErforderlicheAutomatisch(), 0);
    EXPECT_EQ(b.ZuordnungenAutomatisch(), 0);
    EXPECT_EQ(b.NullX("A"), 0);
    EXPECT_EQ(b.NullY(""), 0);
    EXPECT_EQ(b.ModellGeändert(), 0);
    b.setIterationsVerfahren(2);
    EXPECT_EQ(b.IterationsVerfahren(), 2);
    b.setPfad("/kein/ordner");
    EXPECT_EQ(b.Pfad(), "/kein/ordner");
    EXPECT_EQ(b.AnzahlGrößen(), 0);
}

// Origins are keyed by the exact, case-sensitive name, and X and Y are kept apart per name:
// setting Y for "Antrieb" leaves its X at 0, and setting X later leaves its Y at 2.
TEST(QuindelEngine, NullpunkteNachGenauemNamen)
{
    cBerechnung b;
    b.setNullY("Antrieb", 2);
    EXPECT_EQ(b.NullX("Antrieb"), 0);
    EXPECT_EQ(b.NullY("Antrieb"), 2);
    // "antrieb" differs from "Antrieb" only in case, yet it gets an entry of its own and leaves
    // the other untouched.
    b.setNullX("antrieb", 5);
    EXPECT_EQ(b.NullX("Antrieb"), 0);
    EXPECT_EQ(b.NullX("antrieb"), 5);
    EXPECT_EQ(b.NullY("antrieb"), 0);
    b.setNullX("Antrieb", 7);
    EXPECT_EQ(b.NullX("Antrieb"), 7);
    EXPECT_EQ(b.NullY("Antrieb"), 2);
}

// Uses the Modellordner fixture's helpers laden, pfad and dateiSchreiben, which give a temporary
// model folder.
class QuindelEngineDatei : public Modellordner {};

TEST_F(QuindelEngineDatei, PfadGehtAnJedeGroesse)
{
    auto e = laden({"[A]", "Zwischengröße T ; t ; Tabelle ; x ; a.tab ; K ; m ; 1 ; Skalar",
                    "Zustand S ; s ; m ; 1 ; Skalar ; 0"});
    // The path is set after loading and must still reach both quantities, because a table quantity
    // reads its file relative to its own path.
    e->b.setPfad("/anderswo");
    EXPECT_EQ(e->b.größeNr(1)->Pfad(), "/anderswo");
    EXPECT_EQ(e->b.größeNr(2)->Pfad(), "/anderswo");
}

TEST_F(QuindelEngineDatei, OhnePfadDerStandardordner)
{
    QDir(pfad()).mkdir("Standard");
    // The library folder is a global, so it is reset at the next step but one, before the checks,
    // to keep it from reaching other tests; Pfad still gives Standard afterwards, so the engine
    // took its folder while the file was being set.
    Quindel::mBerechnung::setBibliotheksordner(pfad());
    cBerechnung b;
    b.setModellDatei("m.mod");
    b.setHauptModellName("A");
    Quindel::mBerechnung::setBibliotheksordner(QString());
    EXPECT_EQ(b.Pfad(), pfad() + "/Standard");
    EXPECT_TRUE(QFile::exists(pfad() + "/Standard/m.mod"));
}

// Entries with the same kind, name and text merge into one record whose repetition count starts at
// 0, so two equal calls give count 1. Every call raises an event with the record number and the
// text "kind name text." with a closing full stop.
TEST(QuindelEngineFehler, ZusammenfassenMarkierenMelden)
{
    Recorder b;
    std::vector<std::pair<short, QString>> ereignisse;
    b.FehlerEreignis.verbinden([&](short& n, QString& t) { ereignisse.emplace_back(n, t); });
    b.FehlerEintragen("Zwischengröße", "a", "hat einen Fehler verursacht", 1, 1);
    b.FehlerEintragen("Zwischengröße", "a", "hat einen Fehler verursacht", 1, 1);
    b.FehlerEintragen("Parameter", "a", "hat einen Fehler verursacht", 0, 0);
    EXPECT_EQ(b.AnzahlFehler(), 2);
    EXPECT_EQ(b.FehlerWiederholungen(1), 1);
    EXPECT_EQ(b.FehlerArt(2), "Parameter");
    ASSERT_EQ(ereignisse.size(), 3u);
    EXPECT_EQ(ereignisse[1].first, 1);
    EXPECT_EQ(ereignisse[1].second, "Zwischengröße a hat einen Fehler verursacht.");
    EXPECT_EQ(ereignisse[2].first, 2);
    // Numbers outside the lists mark nothing and do not fail.
    b.FehlerEintragen("X", "b", "c", 1, 99);
    b.FehlerEintragen("X", "b", "d", 2, -1);
    EXPECT_EQ(b.AnzahlFehler(), 4);
}

// A repeated error marks its quantity only once: two equal entries for S leave its count at 1. A
// number that is not whole, such as 1.5, reads 0.
TEST_F(QuindelEngineDatei, MarkeNurBeimErstenMal)
{
    dateiSchreiben("m.mod", {"[A]", "Zustand S ; s ; m ; 1 ; Skalar ; 0", "Änderung R ; r ; s ; 1"});
    Recorder b;
    b.setPfad(pfad());
    b.setModellDatei("m.mod");
    b.setHauptModellName("A");
    b.FehlerEintragen("Zustandsgröße", "S", "x", 1, 1);
    b.FehlerEintragen("Zustandsgröße", "S", "x", 1, 1);
    b.FehlerEintragen("Änderungsrate", "R", "x", 2, 1);
    EXPECT_EQ(b.GrößeFehlerZahl(1), 1);
    EXPECT_EQ(b.ÄnderungFehlerZahl(1), 1);
    EXPECT_EQ(b.ÄnderungFehlerZahl(1.5), 0);
}

// Counters stop at 32767. The first call plus 32767 repeats raise 32768 events, and later
// duplicates raise none. In the second list the 32768th distinct entry raises the one "full"
// message, and the 32769th raises nothing.
TEST(QuindelEngineFehler, ZaehlerBleibenIn16Bit)
{
    Recorder b;
    int ereignisse = 0;
    b.FehlerEreignis.verbinden([&](short&, QString&) { ++ereignisse; });
    for (int i = 0; i < 40000; ++i)
        b.FehlerEintragen("Zeile", "z", "x", 0, 0);
    EXPECT_EQ(b.FehlerWiederholungen(1), 32767);
    EXPECT_EQ(ereignisse, 32768);

    Recorder voll;
    QStringList texte;
    voll.FehlerEreignis.verbinden([&](short&, QString& t) { texte.append(t); });
    for (int i = 0; i < 32769; ++i)
        voll.FehlerEintragen("Zeile", QString::number(i), "x", 0, 0);
    EXPECT_EQ(voll.AnzahlFehler(), 32767);
    EXPECT_EQ(texte.size(), 32768);
    EXPECT_EQ(texte.last(), "Fehlerliste ist voll: es werden höchstens 32767 Fehler aufgezeichnet.");
}

TEST_F(QuindelEngineDatei, NeuEinlesenLeertFehlerUndEndet)
{
    // The assignment between names that match nothing is deleted: the corrected model is
    // written into the working copy and read again, which no longer has it; the unknown line
    // stays, and so does the rate without a state, which takes no part.
    auto e = laden({"[A]", "Änderung R ; r ; fehlt ; 1", "Zuordnung x ; y", "Unsinn"});
    e->b.setHauptModellName("A");
    // By this point the first error has been entered twice.
    EXPECT_EQ(e->b.FehlerWiederholungen(1), 1);
    e->b.ModellNeuEinlesen();
    // Re-reading empties the list first, so the one error left is counted afresh with no repeats.
    EXPECT_EQ(e->b.AnzahlFehler(), 1);
    EXPECT_EQ(e->b.FehlerWiederholungen(1), 0);
    EXPECT_EQ(e->b.FehlerText(1), "wurde nicht erkannt");
    EXPECT_EQ(e->b.AnzahlÄnderungen(), 0);
    EXPECT_EQ(e->b.AnzahlZuordnungen(), 0);
    // -1 is the 16-bit true value, as in the assignment flags.
    EXPECT_EQ(e->b.ModellGeändert(), -1);
}
