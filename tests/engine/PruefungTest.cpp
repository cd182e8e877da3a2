// The syntax check and the automatic assignments.
#include "tests/Fallnamen.h"
#include "tests/engine/ModellAufbau.h"

using namespace Applikation;

namespace {

// Fixture for the check that runs when a model is loaded; each test writes lines into the model
// store with z or zeile and reads them back with laden or a fresh cBerechnung.
class Pruefung : public ModellAufbau {
protected:
    // Two parameters with values 2 and 3 and a formula that uses both, but no Zuordnung line, so
    // whether these uses are covered depends on ZuordnungenAutomatisch.
    void summe()
    {
        z("Parameter", "Alpha; a; ; 1; Skalar; ; 2");
        z("Parameter", "Beta; bb; ; 1; Skalar; ; 3");
        z("Zwischengröße", "Summe; f; Formel; a+bb; ; ; ; 1; Skalar");
    }
};

// The test relies on the fixture leaving automatic assignments on; loading must then write one
// assignment per used parameter into the store, naming start and target by name even though the
// formula uses the symbols a and bb.
TEST_F(Pruefung, AutomatischLegtFehlendeZuordnungenAn)
{
    summe();
    laden();
    EXPECT_EQ(b.AnzahlFehler(), 0) << b.FehlerGesamt().toStdString();
    const QStringList zuordnungen = speicher().filter(QStringLiteral("|Zuordnung|"));
    EXPECT_EQ(zuordnungen, (QStringList{"M|Zuordnung|Alpha;Summe;0,5;0,5", "M|Zuordnung|Beta;Summe;0,5;0,5"}));
    EXPECT_EQ(b.AnzahlZuordnungen(), 2);
    // One step is enough to evaluate the formula: f = 2 + 3 = 5.
    schritte("Euler-Cauchy", 1, 0.1);
    EXPECT_EQ(g("f").x(), 5.0);
}

// With the setting off, each of the two uses gives its own error, and the sentence names the
// quantity by its name Alpha, not by the symbol a written in the formula.
TEST_F(Pruefung, OhneAutomatikWirdDieVerwendungGemeldet)
{
    mDefinitionen::ZuordnungenAutomatisch = 0;
    summe();
    laden();
    EXPECT_EQ(b.AnzahlFehler(), 2);
    EXPECT_TRUE(sätze.contains(QStringLiteral("Zwischengröße Summe enthält die nicht legitimierte Größe `Alpha´.")));
    EXPECT_TRUE(sätze.contains(QStringLiteral("Zwischengröße Summe enthält die nicht legitimierte Größe `Beta´.")));
    EXPECT_TRUE(speicher().filter(QStringLiteral("|Zuordnung|")).isEmpty());
}

// Without automatic assignments every kind of use reports its own sentence, marked at the using
// element (a formula quantity, a table quantity, a branch operand as written, a rate).
TEST_F(Pruefung, NichtLegitimierteVerwendungJeArt)
{
    // typ and nummer locate the element the error is marked at: with Alpha as quantity 1 and Stand
    // as 2, a new quantity is typ 1 nummer 3, and the rate is typ 2 nummer 1. Alpha is a vector
    // here, so the branch operand a.x is valid and is quoted as written.
    const struct {
        const char* zeile;
        short typ, nummer;
        const char* satz;
    } fälle[] = {
        {"Zwischengröße|Summe;f;Formel;a * 2;;;;1;Skalar", 1, 3,
         "Zwischengröße Summe enthält die nicht legitimierte Größe `Alpha´."},
        {"Zwischengröße|Kurve;k;Tabelle;a;;Kennlinie;;1;Skalar", 1, 3,
         "Zwischengröße Kurve enthält die nicht legitimierte Bezugsgröße `Alpha´."},
        {"Verzweigung|Wahl;w;;1;Skalar;a.x;>;0;1;2", 1, 3, "Verzweigung Wahl enthält die nicht legitimierte Größe `a.x´."},
        {"Änderung|Zufluss;ds;Stand;a + 1", 2, 1, "Änderungsrate Zufluss enthält die nicht legitimierte Größe `Alpha´."},
    };
    // Each case starts from an empty model space, and the setting is written after the reset so
    // every case is read with it off.
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.zeile);
        mModellraum::zurücksetzen();
        mDefinitionen::ZuordnungenAutomatisch = 0;
        z("Parameter", "Alpha; a; ; 1; Vektor; ; 2");
        z("Zustand", "Stand; s; ; 1; Skalar; ; 0");
        const QStringList teile = QString::fromUtf8(f.zeile).split(QLatin1Char('|'));
        z(teile.at(0), teile.at(1));
        // The listener is connected before setHauptModellName, because the check and its messages
        // happen during that call; connecting afterwards would collect nothing.
        cBerechnung c;
        QStringList eigene;
        c.FehlerEreignis.verbinden([&eigene](const QString& satz, short) { eigene << satz; });
        c.setHauptModellName("M");
        EXPECT_EQ(eigene.filter(QStringLiteral("legitimierte")), QStringList{QString::fromUtf8(f.satz)});
        // value_or turns a missing entry into an empty string, so an element without a marked
        // error fails this check.
        EXPECT_TRUE(c.FehlerEinzeln(f.nummer, f.typ).value_or(QString()).contains(QStringLiteral("legitimierte")));
    }
}

// The formula of f is the constant 1, so the assignment a to f covers no use: with the setting on
// it is removed from the store and not counted, with it off it stays as 1.
TEST_F(Pruefung, UnbenutzteZuordnungNurMitAutomatikGelöscht)
{
    for (short automatisch : {1, 0}) {
        SCOPED_TRACE(automatisch);
        mModellraum::zurücksetzen();
        mDefinitionen::ZuordnungenAutomatisch = automatisch;
        z("Parameter", "Alpha; a; ; 1; Skalar; ; 2");
        z("Zwischengröße", "Summe; f; Formel; 1; ; ; ; 1; Skalar");
        z("Zuordnung", "a; f");
        cBerechnung c;
        c.setHauptModellName("M");
        EXPECT_EQ(speicher().filter(QStringLiteral("|Zuordnung|")).size(), automatisch ? 0 : 1);
        EXPECT_EQ(c.AnzahlZuordnungen(), automatisch ? 0 : 1);
    }
}

// Each line is split at '|'; an optional third part names the model the line goes to, otherwise M.
struct Fall {
    const char* name;
    QStringList zeilen; // "keyword|fields" of model M
    QString satz;
};

using Fallnamen::PrintTo;

class Meldung : public Pruefung, public ::testing::WithParamInterface<Fall> {};

// Only the presence of the sentence is checked, not the number of errors, so a case may raise
// further messages.
TEST_P(Meldung, WirdGemeldet)
{
    for (const QString& l : GetParam().zeilen) {
        const auto teile = l.split('|');
        z(teile.at(0), teile.at(1), teile.size() > 2 ? teile.at(2) : QStringLiteral("M"));
    }
    laden();
    EXPECT_TRUE(sätze.contains(GetParam().satz)) << sätze.join('\n').toStdString();
}

// Wechselseitig puts B under M and M under B; SichSelbst puts M under itself, and the sentence
// then names M twice. Each sentence is compared exactly as the check writes it.
INSTANTIATE_TEST_SUITE_P(
    Pruefung, Meldung,
    ::testing::Values(
        Fall{"ZielZustand",
             {"Zustand|Stand; s; ; 1; Skalar; ; 0", "Zustand|Quelle; q; ; 1; Skalar; ; 0", "Zuordnung|q; s"},
             "Zustandsgröße Stand kann nicht Ziel einer Zuordnung sein."},
        Fall{"SelbstZugeordnet",
             {"Zwischengröße|Tempo; v; Formel; v+1; ; ; ; 1; Skalar"},
             "Zwischengröße Tempo ist sich selbst zugeordnet."},
        Fall{"SuffixAufSkalar",
             {"Parameter|Masse; m; ; 1; Skalar; ; 2", "Zwischengröße|Wert; w; Formel; m.x; ; ; ; 1; Skalar",
              "Zuordnung|m; w"},
             "Zwischengröße Wert entält ein Skalar mit einem Suffix."},
        Fall{"SuffixInRate",
             {"Zustand|Stand; s; ; 1; Skalar; ; 0", "Änderung|Zufluss; ds; s; s.b", "Zuordnung|s; ds"},
             "Änderungsrate Zufluss entält ein Skalar mit einem Suffix."},
        Fall{"TabelleOhneEingang",
             {"Zwischengröße|Kurve; k; Tabelle; nirgends; ; Kennlinie; ; 1; Skalar"},
             "Zwischengröße Kurve besitzt den ungültigen Tabellenbezug `nirgends´."},
        Fall{"Wechselseitig",
             {"Untermodell|B", "Untermodell|M|B"},
             "Modelldatei M ist mit Modelldatei `B´ wechselseitig verlinkt."},
        Fall{"SichSelbst", {"Untermodell|M"}, "Modelldatei M ist mit Modelldatei `M´ wechselseitig verlinkt."}),
    Fallnamen::NachName());

// The table's input Tiefe lives in the sub-model Unten and is written there with zeile; although
// automatic assignments are off, it raises no error.
TEST_F(Pruefung, TabelleAusAnderemTeilmodellBrauchtKeineZuordnung)
{
    mDefinitionen::ZuordnungenAutomatisch = 0;
    z("Untermodell", "Unten");
    z("Zwischengröße", "Kurve; k; Tabelle; Tiefe; ; Kennlinie; ; 1; Skalar");
    zeile("Unten", "Parameter", "Tiefe; t; ; 1; Skalar; ; 1");
    laden();
    EXPECT_EQ(b.AnzahlFehler(), 0) << b.FehlerGesamt().toStdString();
}

// Of the branch fields, a and x name quantities and each needs an assignment, while 0 and 5 are
// numbers and need none, giving exactly 2 errors. A second cBerechnung then reads the same stored
// lines with the setting on and creates both assignments instead.
TEST_F(Pruefung, VerzweigungBrauchtZuordnungenNurFürGrößen)
{
    mDefinitionen::ZuordnungenAutomatisch = 0;
    z("Parameter", "Alpha; a; ; 1; Skalar; ; 2");
    z("Parameter", "Iks; x; ; 1; Skalar; ; 2");
    z("Verzweigung", "Wahl; w; ; 1; Skalar; a; >; 0; x; 5");
    laden();
    EXPECT_EQ(b.AnzahlFehler(), 2) << b.FehlerGesamt().toStdString();
    EXPECT_TRUE(sätze.contains(QStringLiteral("Verzweigung Wahl enthält die nicht legitimierte Größe `a´.")));
    EXPECT_TRUE(sätze.contains(QStringLiteral("Verzweigung Wahl enthält die nicht legitimierte Größe `x´.")));

    mDefinitionen::ZuordnungenAutomatisch = 1;
    cBerechnung c;
    c.setHauptModellName("M");
    EXPECT_EQ(c.AnzahlFehler(), 0) << c.FehlerGesamt().toStdString();
    EXPECT_EQ(speicher().filter(QStringLiteral("|Zuordnung|")),
              (QStringList{"M|Zuordnung|Alpha;Wahl;0,5;0,5", "M|Zuordnung|Iks;Wahl;0,5;0,5"}));
}

// Two quantities share the name Summe, so the using element is not unique: under both settings
// there is neither a message nor a stored assignment.
TEST_F(Pruefung, MehrdeutigeGrößeBekommtWederZuordnungNochMeldung)
{
    for (short automatisch : {1, 0}) {
        mModellraum::zurücksetzen();
        mDefinitionen::ZuordnungenAutomatisch = automatisch;
        z("Parameter", "Alpha; a; ; 1; Skalar; ; 2");
        z("Zwischengröße", "Summe; f; Formel; a; ; ; ; 1; Skalar");
        z("Zwischengröße", "Summe; f2; Formel; a; ; ; ; 1; Skalar");
        cBerechnung c;
        QStringList eigene;
        c.FehlerEreignis.verbinden([&eigene](const QString& satz, short) { eigene << satz; });
        c.setHauptModellName("M");
        EXPECT_TRUE(eigene.filter(QStringLiteral("legitimierte")).isEmpty());
        EXPECT_TRUE(speicher().filter(QStringLiteral("|Zuordnung|")).isEmpty());
    }
}

// The reading pass would tie an assignment to «Summe» to the branch that names «Summe» as an
// argument, so the use of «a» in «Summe» can never be covered: it is reported once instead
// of being created again without end.
TEST_F(Pruefung, NichtZuordenbareVerwendungEndetUndWirdGemeldet)
{
    // Wahl uses Summe as an argument, so the one assignment created is Summe to Wahl; the use of a
    // in Summe stays open and is reported once, leaving 1 error and one stored line.
    z("Parameter", "Alpha; a; ; 1; Skalar; ; 2");
    z("Zwischengröße", "Summe; f; Formel; a+1; ; ; ; 1; Skalar");
    z("Verzweigung", "Wahl; w; ; 1; Skalar; Summe; >; 0; 1; 2");
    laden();
    EXPECT_TRUE(sätze.contains(QStringLiteral("Zwischengröße Summe enthält die nicht legitimierte Größe `Alpha´.")))
        << sätze.join('\n').toStdString();
    EXPECT_EQ(b.AnzahlFehler(), 1) << b.FehlerGesamt().toStdString();
    EXPECT_EQ(speicher().filter(QStringLiteral("|Zuordnung|")), QStringList{"M|Zuordnung|Summe;Wahl;0,5;0,5"});
}

} // namespace

namespace {

// Every missing assignment starts a nested cycle; a formula with many uses still ends with all
// of them.
TEST_F(Pruefung, VieleFehlendeZuordnungen)
{
    // Twelve parameters P1 to P12 with values 1 to 12, summed in a single formula, so loading must
    // create 12 assignments.
    QStringList summanden;
    for (int i = 1; i <= 12; ++i) {
        z("Parameter", QStringLiteral("P%1; p%1; ; 1; Skalar; ; %1").arg(i));
        summanden << QStringLiteral("p%1").arg(i);
    }
    z("Zwischengröße", "Summe; f; Formel; " + summanden.join('+') + "; ; ; ; 1; Skalar");
    laden();
    EXPECT_EQ(b.AnzahlFehler(), 0) << b.FehlerGesamt().toStdString();
    EXPECT_EQ(speicher().filter(QStringLiteral("|Zuordnung|")).size(), 12);
    // A step of 0 still evaluates the formula: 1 + 2 + … + 12 = 78.
    schritte("Euler-Cauchy", 1, 0.0);
    EXPECT_EQ(g("f").x(), 78.0);
}

} // namespace

namespace {

// Which element a text names for an automatic assignment: quantities of the sub-model and rates
// of every sub-model, by name, by symbol or by a symbol written with a leading "- ", the text cut
// at its last dot; a text that names no element or more than one names none.
class Namenssuche : public Pruefung {
protected:
    // The lines contain deliberate collisions: Emil has the symbol Dora, Gleich uses its own name
    // as symbol, Quelle in M and the rate Quer in U share the symbol q, and Beta and Abfluss have
    // symbols written with a leading "- ". Only the reading pass runs, with main model M.
    void SetUp() override
    {
        Pruefung::SetUp();
        for (const char* l : {"M|Untermodell|U", "M|Parameter|Alpha;a;;1;Skalar;;2", "M|Parameter|Beta;- b;;1;Skalar;;2",
                              "M|Parameter|Gleich;Gleich;;1;Skalar;;2", "M|Parameter|Dora;d;;1;Skalar;;2",
                              "M|Parameter|Emil;Dora;;1;Skalar;;2", "M|Parameter|Quelle;q;;1;Skalar;;2",
                              "M|Zustand|Stand;s;;1;Skalar;;0", "M|Änderung|Zufluss;ds;Stand;1",
                              "M|Verzweigung|Wahl;w;;1;Skalar;Alpha;>;0;Dora;5",
                              "U|Zustand|Stand2;s2;;1;Skalar;;0", "U|Änderung|Abfluss;- du;Stand2;1",
                              "U|Änderung|Quer;q;Stand2;1"}) {
            const QStringList teile = QString::fromUtf8(l).split(QLatin1Char('|'));
            zeile(teile.at(0), teile.at(1), teile.at(2));
        }
        Z::HauptModellName(b) = QStringLiteral("M");
        Z::Lesepass(b);
    }
};

// Traced cases: "Dora" names Dora and, by symbol, Emil, so it finds nothing. "q" hits Quelle and
// the rate Quer, since rates count from every sub-model. "a.x.y" is cut to "a.x", which names
// nothing. Alpha is not a quantity of U. The rate Zufluss is found even for an unknown model X.
TEST_F(Namenssuche, FindetGenauEinElement)
{
    const struct {
        const char* modell;
        const char* text;
        const char* name;
    } fälle[] = {
        {"M", "Alpha", "Alpha"}, {"M", "a", "Alpha"},       {"M", "a.x", "Alpha"},    {"M", "a.x.y", ""},
        {"M", "b", "Beta"},      {"M", "- b", "Beta"},      {"M", "Gleich", "Gleich"}, {"M", "Dora", ""},
        {"M", "d", "Dora"},         {"M", "ds", "Zufluss"},    {"M", "du", "Abfluss"},    {"U", "du", "Abfluss"},
        {"M", "q", ""},          {"U", "Alpha", ""},        {"U", "s2", "Stand2"},     {"M", "", ""},
        {"X", "Zufluss", "Zufluss"},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(Z::NameSuchen(b, QString::fromUtf8(f.modell), QString::fromUtf8(f.text)), QString::fromUtf8(f.name))
            << f.modell << " " << f.text;
}

// An assignment fits a use when its start names only that quantity of the sub-model and its
// target names only the using element: a rate by its name or symbol, a quantity also by a
// branch operand it carries, a rate before any quantity.
TEST_F(Namenssuche, ZuordnungTrifftNurEindeutigesZiel)
{
    // u is the start quantity's number and t and n are the target's kind and number. Quantities
    // count Alpha 1 through Quelle 6, Stand 7, Wahl 8, Stand2 9, and t 2 is a rate. So "Dora"
    // fails as start because it also names Emil, and "Zufluss" with t 1 fails because a rate wins
    // over a quantity.
    const struct {
        const char* start;
        const char* ziel;
        short u, t, n;
        bool trifft;
    } fälle[] = {
        {"Alpha", "Quelle", 1, 1, 6, true},  {"a", "Quelle", 1, 1, 6, true},   {"Alpha", "Quelle", 2, 1, 6, false},
        {"Alpha", "Quelle", 1, 1, 5, false}, {"Dora", "Quelle", 4, 1, 6, false}, {"Emil", "Quelle", 5, 1, 6, true},
        {"d", "Quelle", 4, 1, 6, true},
        {"Alpha", "ds", 1, 2, 1, true},      {"Alpha", "Zufluss", 1, 2, 1, true}, {"Alpha", "Zufluss", 1, 1, 1, false},
        {"Alpha", "Wahl", 1, 1, 8, true},    {"Alpha", "Dora", 1, 1, 4, false}, {"s2", "Quelle", 9, 1, 6, false},
        {"Quelle", "Stand", 6, 1, 7, true},
    };
    // Every case is checked from model M, so s2, a quantity of U, names no start there.
    for (const auto& f : fälle)
        EXPECT_EQ(Z::Trifft(b, QStringLiteral("M"), QString::fromUtf8(f.start), QString::fromUtf8(f.ziel), f.u, f.t, f.n),
                  f.trifft)
            << f.start << " " << f.ziel << " " << f.u << " " << f.t << " " << f.n;
}

} // namespace
