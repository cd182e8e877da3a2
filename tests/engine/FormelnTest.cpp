// The formula compiler: the coded form, the order, the messages and their suppression, branch
// operands, and references within one engine and across two.
#include "tests/Fallnamen.h"
#include "tests/engine/ModellAufbau.h"

#include "stores/mTabellenRaum.h"

#include "engine/cObjekt.h"
#include "run/mModellraumAktualisieren.h"

using namespace Applikation;

namespace {

// The fixture builds one small model per test and compiles its formulas with the builder b.
class Formeln : public ModellAufbau {
protected:
    // A model with the scalar m as quantity 2 and the vector v as quantity 4, and a formula
    // quantity F; only the messages of compiling with all messages on are kept.
    void formel(const QString& text, const char* art = "Skalar")
    {
        // This is set before the lines are loaded, so laden reads the model with automatic
        // assignments switched off.
        mDefinitionen::ZuordnungenAutomatisch = 0;
        // Quantities are numbered in the order of these lines: e is 1, m is 2, d is 3 and v is 4.
        // The last fields are the start values, so m is 2, d is 3 and v is (1, 2, 3).
        z("Parameter", "Eins; e; ; 1; Skalar; ; 1");
        z("Parameter", "Masse; m; ; 1; Skalar; ; 2");
        z("Parameter", "Drei; d; ; 1; Skalar; ; 3");
        z("Parameter", "Geschwindigkeit; v; ; 1; Vektor; ; 1; 2; 3");
        // The formula text goes into the fourth field and the kind into the last field.
        z("Zwischengröße", "F; f; Formel; " + text + "; ; ; ; 1; " + QString::fromUtf8(art));
        laden();
        // Messages from loading are dropped. FormelnEinlesen(false) compiles with messages on, and
        // passing true silences them (see OhneMeldungenGleicheCodierung).
        sätze.clear();
        b.FormelnEinlesen(false);
    }
    // The null marker is tested before validity, so a null cell reads "null" and not "leer".
    static QString zelle(const cGröße& q, int k, int s)
    {
        const QVariant& v = q.Codierung(k, s);
        if (istNullwert(v))
            return QStringLiteral("null");
        return v.isValid() ? v.toString() : QStringLiteral("leer");
    }
};

TEST_F(Formeln, BeispielCodierung)
{
    formel(QStringLiteral("m*(v.x+2,5)"));
    const cGröße& f = g("f");
    ASSERT_EQ(nummer("m"), 2);
    ASSERT_EQ(nummer("v"), 4);
    ASSERT_EQ(f.AnzahlElemente, 7);
    // Column 1 holds the element class: 2 quantity, 0 operator, 3 bracket, 1 number. Column 2
    // holds the quantity number (m is 2, v is 4), the operator code ("*" is 3, "+" is 1), 1 for
    // "(" or 2 for ")", or the number itself (2,5 becomes 2.5). Column 3 is the source text and
    // column 4 the kind, which is 2 for the scalar v.x. Column 5 is the bracket depth, and column
    // 6 is the component, with x being 1.
    const QStringList erwartet = {
        "2|2|m|2|0|0", "0|3|*|3|0|0", "3|1|(|4|1|0", "2|4|v.x|2|1|1",
        "0|1|+|3|1|0", "1|2.5|2,5|2|1|leer", "3|2|)|4|1|0",
    };
    for (int k = 1; k <= 7; ++k) {
        QStringList spalten;
        for (int s = 1; s <= 6; ++s)
            spalten << zelle(f, k, s);
        EXPECT_EQ(spalten.join('|'), erwartet[k - 1]) << "Element " << k;
    }
    // A well-formed formula compiles without any message.
    EXPECT_TRUE(sätze.isEmpty());
}

TEST_F(Formeln, ReihenfolgeUndEndwert)
{
    // The result is the same order as in ProduktVorSumme. m*d at elements 3 to 5 is computed
    // first, then e plus that product at element 2.
    formel(QStringLiteral("e+m*d"));
    const cGröße& f = g("f");
    EXPECT_EQ(f.AnzahlOperationen, 2);
    EXPECT_EQ(f.Reihenfolge(1, 1), 4);
    EXPECT_EQ(f.Reihenfolge(1, 2), 3);
    EXPECT_EQ(f.Reihenfolge(1, 3), 5);
    EXPECT_EQ(f.Reihenfolge(2, 1), 2);
    EXPECT_EQ(f.Endwert(), QStringLiteral("2"));
}

TEST_F(Formeln, NamenInJederSchreibungZeichenNurWieGeschrieben)
{
    // A full name matches in any letter case, so GESCHWINDIGKEIT resolves to quantity 4. Suffix y
    // gives component 2 and suffix z gives 3. The symbol V, at element 5, does not match v, so its
    // column 1 is null.
    formel(QStringLiteral("GESCHWINDIGKEIT.y + v.z + V"));
    const cGröße& f = g("f");
    EXPECT_EQ(zelle(f, 1, 2), "4");
    EXPECT_EQ(zelle(f, 1, 6), "2");
    EXPECT_EQ(zelle(f, 3, 6), "3");
    EXPECT_EQ(zelle(f, 5, 1), "null");
}

// One formula text and the exact list of messages that compiling it reports.
struct Meldungsfall {
    const char* formel;
    QStringList sätze;
};

using Fallnamen::PrintTo;

class Meldungen : public Formeln, public ::testing::WithParamInterface<Meldungsfall> {};

TEST_P(Meldungen, WieInDerTabelle)
{
    formel(QString::fromUtf8(GetParam().formel));
    // The whole list is compared, so both the order and the number of messages count.
    EXPECT_EQ(sätze, GetParam().sätze);
}

// Blanks are dropped before a name is looked up, so "sin x" is reported as "sinx". A function
// written in capitals is unknown, although quantity names match in any case. A surplus ")" is
// reported, while an unclosed "(" or a "]" closing it gives no message. An empty formula gets both
// messages, each quoting the empty text.
INSTANTIATE_TEST_SUITE_P(
    Formeln, Meldungen,
    ::testing::Values(
        Meldungsfall{"sin x", {"Zwischengröße F enthält den unbekannten Ausdruck `sinx´."}},
        Meldungsfall{"2x", {"Formelausdruck 2x konnte nicht interpretiert werden.",
                            "Zwischengröße F enthält den unbekannten Ausdruck `2x´."}},
        Meldungsfall{"1,2,3", {"Formelausdruck 1,2,3 konnte nicht interpretiert werden.",
                               "Zwischengröße F enthält den unbekannten Ausdruck `1,2,3´."}},
        Meldungsfall{"Höhe", {"Formelausdruck Höhe konnte nicht interpretiert werden.",
                              "Zwischengröße F enthält den unbekannten Ausdruck `Höhe´."}},
        Meldungsfall{"m+d)", {"Zwischengröße F enthält einen Fehler in der Klammerstruktur."}},
        Meldungsfall{"(m+d]", {}},
        Meldungsfall{"(m+d", {}},
        Meldungsfall{"v.q", {"Zwischengröße F weist eine Variable mit dem unbekannten Suffix `q´ auf."}},
        Meldungsfall{"", {"Formelausdruck  konnte nicht interpretiert werden.",
                          "Zwischengröße F enthält den unbekannten Ausdruck `´."}},
        Meldungsfall{"SIN(m)", {"Zwischengröße F enthält den unbekannten Ausdruck `SIN´."}}),
    Fallnamen::NachFormel());

// The formula is erroneous on purpose. Compiling it again with messages off must give the same
// cells and report nothing.
TEST_F(Formeln, OhneMeldungenGleicheCodierung)
{
    formel(QStringLiteral("sin x + m)"));
    QStringList mit;
    for (int k = 1; k <= g("f").AnzahlElemente; ++k)
        for (int s = 1; s <= 6; ++s)
            mit << zelle(g("f"), k, s);
    // The messages of the first compile are dropped, so only the silent compile is checked.
    sätze.clear();
    b.FormelnEinlesen(true);
    QStringList ohne;
    for (int k = 1; k <= g("f").AnzahlElemente; ++k)
        for (int s = 1; s <= 6; ++s)
            ohne << zelle(g("f"), k, s);
    EXPECT_EQ(mit, ohne);
    EXPECT_TRUE(sätze.isEmpty());
}

// Sixty terms joined by "+" make 119 elements. The formula is rejected with a message, its form
// shrinks to one element, and a time step leaves F at 0.0.
TEST_F(Formeln, MehrAlsHundertElementeWerdenAbgewiesen)
{
    QStringList teile;
    for (int i = 0; i < 60; ++i)
        teile << QStringLiteral("m");
    formel(teile.join('+'));
    EXPECT_EQ(g("f").AnzahlElemente, 1);
    EXPECT_TRUE(sätze.contains(
        QStringLiteral("Zwischengröße F enthält mehr als 100 Formelelemente und wurde nicht übernommen.")));
    mDefinitionen::Iterationsverfahren = QStringLiteral("Euler-Cauchy");
    b.Zeitschritt(0.1);
    EXPECT_EQ(g("f").x(), 0.0);

    // Exactly 100 elements still compile.
    teile = teile.mid(0, 50);
    mModellraum::zurücksetzen();
    cBerechnung c;
    zeile("N", "Parameter", "Masse; m; ; 1; Skalar; ; 2");
    zeile("N", "Zwischengröße", "F; f; Formel; " + teile.join('+') + " + ; ; ; ; 1; Skalar");
    c.setHauptModellName("N");
    EXPECT_EQ(Z::Größe(c, 2)->AnzahlElemente, 100);
}

// Fields of one branch line, the operand numbers and parts the compiler is expected to store, and
// the expected messages.
struct Zweigfall {
    const char* name;
    const char* felder; // fields 5 to 10 of a branch line
    double nummer1;
    short teil1;
    double verweis2;
    short teil2;
    QStringList sätze;
};

class Zweige : public ModellAufbau, public ::testing::WithParamInterface<Zweigfall> {};

// In this model m is quantity 1 and v is quantity 2. The branch fields are kind, comparison
// argument 1, comparison, argument 2, result 1 and result 2.
TEST_P(Zweige, OperandenUndMeldungen)
{
    mDefinitionen::ZuordnungenAutomatisch = 0;
    z("Parameter", "Masse; m; ; 1; Skalar; ; 2");
    z("Parameter", "Geschwindigkeit; v; ; 1; Vektor; ; 1; 2; 3");
    z("Verzweigung", "Zweig; z; ; 1; " + QString::fromUtf8(GetParam().felder));
    laden();
    sätze.clear();
    b.FormelnEinlesen(false);
    const cGröße& q = g("z");
    EXPECT_EQ(q.bezüge().ArgumentNummer1, GetParam().nummer1);
    EXPECT_EQ(q.bezüge().ArgumentTeil1, GetParam().teil1);
    EXPECT_EQ(q.bezüge().VerweisNummer2, GetParam().verweis2);
    EXPECT_EQ(q.bezüge().VerweisTeil2, GetParam().teil2);
    EXPECT_EQ(sätze, GetParam().sätze);
}

// In "SkalarAusZahl" the number 0,5 as result 2 is stored as 0.5 with part -1. The whole vector v
// as the comparison argument gets part 4, and v.x as a result gets part 1. A result of the wrong
// kind still stores its quantity number, the unknown text stores 0, and invalid expressions leave
// every operand at 0.
INSTANTIATE_TEST_SUITE_P(
    Formeln, Zweige,
    ::testing::Values(
        Zweigfall{"SkalarAusZahl", "Skalar; m; >; 0; m; 0,5", 1, 0, 0.5, -1, {}},
        Zweigfall{"VektorImVergleich", "Skalar; v; >; 0; m; v.x", 2, 4, 2, 1,
                  {"Verzweigung Zweig enthält den Vektor `v´ als Vergleichsargument."}},
        Zweigfall{"SkalarErgibtVektor", "Skalar; m; >; 0; m; v", 1, 0, 2, 0,
                  {"Verzweigung Zweig ist als Skalar definiert, `v´ ergibt aber einen Vektor."}},
        Zweigfall{"VektorErgibtSkalar", "Vektor; m; >; 0; v; m", 1, 0, 1, 0,
                  {"Verzweigung Zweig ist als Vektor definiert, `m´ ergibt aber eine Skalar."}},
        Zweigfall{"VektorErgibtZahl", "Vektor; m; >; 0; v; unbekannt", 1, 0, 0, 0,
                  {"Verzweigung Zweig ist als Vektor definiert, `unbekannt´ ist aber eine Zahl."}},
        Zweigfall{"UngueltigeAusdruecke", "Skalar; +; >; 0; m; (", 0, 0, 0, 0,
                  {"Verzweigung Zweig enthält den ungültigen Ausdruck `+´ als Vergleichsargument.",
                   "Verzweigung Zweig enthält den ungültigen Ausdruck `(´ als Ergebnis."}}),
    Fallnamen::NachName());

// References inside one engine: direction by the depth in the sub-model tree, links on both
// sides, the source's unit and kind.
TEST_F(Formeln, ReferenzInnerhalbEinerBerechnung)
{
    // Tiefer, in M, reads Kraft one level down in Unten. Hoch, in Unten, reads Tiefer one level
    // up.
    z("Untermodell", "Unten");
    z("Referenz", "Tiefer; rt; <Intern>; Unten; Kraft");
    z("Parameter", "Kraft; k; N; 1; Vektor; ; 1; 2; 3", "Unten");
    z("Referenz", "Hoch; rh; ; M; Tiefer", "Unten");
    laden();
    b.ReferenzenBestücken(1);
    cGröße& rt = g("rt");
    EXPECT_EQ(rt.ReferenzGrößeNummer, nummer("k"));
    // Direction 0 points down the sub-model tree and 1 points up (rh). Vektoriell 0 is the vector
    // kind, taken from Kraft together with its unit N.
    EXPECT_EQ(rt.ReferenzRichtung, 0);
    EXPECT_EQ(rt.Vektoriell, 0);
    EXPECT_EQ(rt.Einheit, QStringLiteral("N"));
    // Its own link to the source, and the one of the reference that reads it.
    ASSERT_EQ(rt.AnzahlExterneLinks(), 2);
    EXPECT_EQ(rt.LinkObjektName(1), QStringLiteral("<Intern>"));
    EXPECT_EQ(rt.LinkGrößenName(1), QStringLiteral("Kraft"));
    EXPECT_EQ(g("rh").ReferenzRichtung, 1);
    // The source k records one link, with direction 1.
    EXPECT_EQ(g("k").AnzahlExterneLinks(), 1);
    EXPECT_EQ(g("k").LinkRichtung(1), 1);
    EXPECT_EQ(b.AnzahlFehler(), 0) << b.FehlerGesamt().toStdString();

    // Resolving again adds no second link.
    b.ReferenzenBestücken(1);
    EXPECT_EQ(rt.AnzahlExterneLinks(), 2);
}

TEST_F(Formeln, ReferenzOhneQuelleWirdEinmalGemeldet)
{
    // The source does not exist. Two passes must still give a single report, and the kind stays at
    // 2, neither vector nor scalar.
    z("Referenz", "Fehlt; rf; Niemand; M; Nichts");
    laden();
    b.ReferenzenBestücken(1);
    b.ReferenzenBestücken(1);
    EXPECT_EQ(b.AnzahlFehler(), 1);
    EXPECT_EQ(sätze.last(),
              QStringLiteral("Referenz Fehlt verweist auf die nicht extistente Größe `Nichts´ im Teilmodell `M´."));
    EXPECT_EQ(g("rf").Vektoriell, 2);
}

// Two scene objects: the reference of the second reads the first's quantity, in its unit, and
// a link is recorded in both engines; formulas of the second use the source's kind.
TEST_F(Formeln, ReferenzZwischenZweiBerechnungen)
{
    zeile("Quelle", "Parameter", "Tempo; v; km/h; 3,6; Vektor; ; 36; 0; 0");
    zeile("Leser", "Referenz", "Fremd; vf; Auto; Quelle; Tempo");
    zeile("Leser", "Zwischengröße", "Doppelt; d; Formel; 2 * vf; ; ; ; 1; Vektor");
    zeile("Leser", "Zuordnung", "vf; d");
    // Objects are numbered in the order they are created: Auto is 1 and Fahrer is 2.
    ASSERT_TRUE(mObjektraum::ObjektAnlegen("Objekt"));
    ASSERT_TRUE(mObjektraum::ObjektAnlegen("Objekt"));
    cObjekt& auto_ = *mObjektraum::Objekt(1);
    cObjekt& leser = *mObjektraum::Objekt(2);
    auto_.ObjektName = "Auto";
    leser.ObjektName = "Fahrer";
    auto_.Berechnung.setHauptModellName("Quelle");
    leser.Berechnung.setHauptModellName("Leser");
    // Reading all models resolves the reference of Leser against the engine of Auto.
    mModellraum::AlleModelleNeuEinlesen(false);

    cBerechnung& e = leser.Berechnung;
    const cGröße& vf = *Z::Größe(e, 1);
    EXPECT_EQ(vf.ReferenzObjektNummer, 1);
    // Direction 2 marks a reference across engines. The value is read in km/h (36), not in the
    // stored unit.
    EXPECT_EQ(vf.ReferenzRichtung, 2);
    EXPECT_EQ(vf.Vektoriell, 0);
    EXPECT_DOUBLE_EQ(vf.x(), 36.0);
    ASSERT_EQ(vf.AnzahlExterneLinks(), 1);
    EXPECT_EQ(vf.LinkObjektName(1), QStringLiteral("Auto"));
    const cGröße& quelle = *Z::Größe(auto_.Berechnung, 1);
    ASSERT_EQ(quelle.AnzahlExterneLinks(), 1);
    // The source records the reader by object name and number, by the reading quantity's name, and
    // with direction 2.
    EXPECT_EQ(quelle.LinkObjektName(1), QStringLiteral("Fahrer"));
    EXPECT_EQ(quelle.LinkObjektNummer(1), 2);
    EXPECT_EQ(quelle.LinkGrößenName(1), QStringLiteral("Fremd"));
    EXPECT_EQ(quelle.LinkRichtung(1), 2);

    // The formula now sees a vector and computes it.
    EXPECT_EQ(Z::Größe(e, 2)->Codierung(3, 4).toInt(), 1);
    mDefinitionen::Iterationsverfahren = QStringLiteral("Euler-Cauchy");
    e.Zeitschritt(0.0);
    // 2 × 36 = 72.
    EXPECT_DOUBLE_EQ(Z::Größe(e, 2)->x(), 72.0);
    EXPECT_EQ(e.AnzahlFehler(), 0) << e.FehlerGesamt().toStdString();
}

// A reference reads its source's value in the source's unit (36 km/h, stored as 10 m/s); no
// read scales it again by the factor it copied from its source: not a formula, a property, a
// list query or the input of a table.
TEST_F(Formeln, ReferenzWirdEinmalSkaliert)
{
    // The table Gerade maps x to x, so Kurve returns its input unchanged and shows the value it
    // was given.
    mTabellenRaum::TabellenZeileHinzufügen("Gerade", "Zeile", "0;0");
    mTabellenRaum::TabellenZeileHinzufügen("Gerade", "Zeile", "1000;1000");
    zeile("Quelle", "Parameter", "Tempo; v; km/h; 3,6; Skalar; ; 36");
    zeile("Leser", "Referenz", "Fremd; vf; Auto; Quelle; Tempo");
    zeile("Leser", "Zwischengröße", "Doppelt; d; Formel; 2 * vf; ; ; ; 1; Skalar");
    zeile("Leser", "Zwischengröße", "Kurve; k; Tabelle; Fremd; ; Gerade; ; 1; Skalar");
    zeile("Leser", "Zuordnung", "vf; d");
    zeile("Leser", "Zuordnung", "vf; k");
    ASSERT_TRUE(mObjektraum::ObjektAnlegen("Objekt"));
    ASSERT_TRUE(mObjektraum::ObjektAnlegen("Objekt"));
    cObjekt& auto_ = *mObjektraum::Objekt(1);
    cObjekt& leser = *mObjektraum::Objekt(2);
    auto_.ObjektName = "Auto";
    leser.ObjektName = "Fahrer";
    auto_.Berechnung.setHauptModellName("Quelle");
    leser.Berechnung.setHauptModellName("Leser");
    mModellraum::AlleModelleNeuEinlesen(false);
    cBerechnung& e = leser.Berechnung;
    // The reference carries its source's factor 3.6, which is the factor every read below must not
    // apply again.
    ASSERT_EQ(e.SIFaktor(QStringLiteral("Fremd")), 3.6);
    mDefinitionen::Iterationsverfahren = QStringLiteral("Euler-Cauchy");
    e.Zeitschritt(0.0);

    const short n = e.GrößenNummer(QStringLiteral("Fremd"));
    EXPECT_DOUBLE_EQ(e.x(QStringLiteral("Doppelt")), 72.0);          // formula
    EXPECT_DOUBLE_EQ(e.x(QStringLiteral("Fremd")), 36.0);            // property by name
    EXPECT_DOUBLE_EQ(e.BetragN(n), 36.0);                            // property by number
    EXPECT_DOUBLE_EQ(e.GrößenAbfrageN(n, QStringLiteral("x")), 36.0); // list query
    EXPECT_DOUBLE_EQ(e.x(QStringLiteral("Kurve")), 36.0);            // table input
    EXPECT_EQ(e.AnzahlFehler(), 0) << e.FehlerGesamt().toStdString();
}

// Only one quantity exists, so numbers 0, 2 and -1 add no link and only number 1 does.
TEST_F(Formeln, LinkHinzufügenNNurImBereich)
{
    z("Parameter", "Masse; m; ; 1; Skalar; ; 2");
    laden();
    for (short n : {0, 2, -1})
        b.LinkHinzufügenN(n, 2, "O", 1, "G", 1, "M", 1);
    EXPECT_EQ(g("m").AnzahlExterneLinks(), 0);
    b.LinkHinzufügenN(1, 2, "O", 1, "G", 1, "M", 1);
    EXPECT_EQ(g("m").AnzahlExterneLinks(), 1);
}

} // namespace
