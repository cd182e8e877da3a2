// The syntax check and the automatic assignments.
#include "tests/engine/ModellAufbau.h"

using namespace Applikation;

namespace {

class Pruefung : public ModellAufbau {
protected:
    void summe()
    {
        z("Parameter", "Alpha; a; ; 1; Skalar; ; 2");
        z("Parameter", "Beta; bb; ; 1; Skalar; ; 3");
        z("Zwischengröße", "Summe; f; Formel; a+bb; ; ; ; 1; Skalar");
    }
};

TEST_F(Pruefung, AutomatischLegtFehlendeZuordnungenAn)
{
    summe();
    laden();
    EXPECT_EQ(b.AnzahlFehler(), 0) << b.FehlerGesamt().toStdString();
    const QStringList zuordnungen = speicher().filter(QStringLiteral("|Zuordnung|"));
    EXPECT_EQ(zuordnungen, (QStringList{"M|Zuordnung|Alpha;Summe;0,5;0,5", "M|Zuordnung|Beta;Summe;0,5;0,5"}));
    EXPECT_EQ(b.AnzahlZuordnungen(), 2);
    schritte("Euler-Cauchy", 1, 0.1);
    EXPECT_EQ(g("f").x(), 5.0);
}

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

struct Fall {
    const char* name;
    QStringList zeilen; // "keyword|fields" of model M
    QString satz;
};

class Meldung : public Pruefung, public ::testing::WithParamInterface<Fall> {};

TEST_P(Meldung, WirdGemeldet)
{
    for (const QString& l : GetParam().zeilen) {
        const auto teile = l.split('|');
        z(teile.at(0), teile.at(1), teile.size() > 2 ? teile.at(2) : QStringLiteral("M"));
    }
    laden();
    EXPECT_TRUE(sätze.contains(GetParam().satz)) << sätze.join('\n').toStdString();
}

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
        Fall{"SichSelbst", {"Untermodell|M"}, "Modelldatei M ist mit Modelldatei `M´ wechselseitig verlinkt."}));

TEST_F(Pruefung, TabelleAusAnderemTeilmodellBrauchtKeineZuordnung)
{
    mDefinitionen::ZuordnungenAutomatisch = 0;
    z("Untermodell", "Unten");
    z("Zwischengröße", "Kurve; k; Tabelle; Tiefe; ; Kennlinie; ; 1; Skalar");
    zeile("Unten", "Parameter", "Tiefe; t; ; 1; Skalar; ; 1");
    laden();
    EXPECT_EQ(b.AnzahlFehler(), 0) << b.FehlerGesamt().toStdString();
}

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
    QStringList summanden;
    for (int i = 1; i <= 12; ++i) {
        z("Parameter", QStringLiteral("P%1; p%1; ; 1; Skalar; ; %1").arg(i));
        summanden << QStringLiteral("p%1").arg(i);
    }
    z("Zwischengröße", "Summe; f; Formel; " + summanden.join('+') + "; ; ; ; 1; Skalar");
    laden();
    EXPECT_EQ(b.AnzahlFehler(), 0) << b.FehlerGesamt().toStdString();
    EXPECT_EQ(speicher().filter(QStringLiteral("|Zuordnung|")).size(), 12);
    schritte("Euler-Cauchy", 1, 0.0);
    EXPECT_EQ(g("f").x(), 78.0);
}

} // namespace
