// The reading cycle: sub-model list and tree, resolution of rates and assignments, unique
// names, and the cycle's bounds.
#include "tests/engine/cBerechnungZugang.h"

#include "platform/Zahlen.h"

#include <QLocale>
#include <QStringList>

using namespace Applikation;
using Z = cBerechnungZugang;

namespace {

// Tests the reading cycle of cBerechnung: each test writes model lines into the store, sets the
// main model name through the access class and either runs the whole cycle with ModellNeuEinlesen
// or one reading pass, then checks elements, sub-model list, model tree, kept lines and error
// texts. Einlesen collects every text sent through FehlerEreignis into sätze, so tests compare
// exact messages and their counts. Zurückschreiben adds a view of one model's stored lines as
// "keyword = fields" to check what the write-back keeps, drops or rewrites.
class Einlesen : public LeereRäume {
protected:
    cBerechnung b;
    // Every error text in sending order, across all cycles a test runs; it is never cleared, so
    // later cycles append to it.
    QStringList sätze;

    void SetUp() override
    {
        LeereRäume::SetUp();
        // Connected after the base set-up so that every message of the test is caught; the second
        // argument of the event is ignored.
        b.FehlerEreignis.verbinden([this](const QString& satz, short) { sätze << satz; });
    }

    void lesen(const QString& hauptmodell = QStringLiteral("M"))
    {
        // The name is written straight into the engine, so nothing is read until ModellNeuEinlesen
        // runs on the next line.
        Z::HauptModellName(b) = hauptmodell;
        b.ModellNeuEinlesen();
    }

    // Runs a single reading pass, not the whole cycle, so the state a pass leaves behind (kept
    // lines, NeuSchreibenNötig, unresolved rates) can be seen before any write-back.
    void pass(const QString& hauptmodell = QStringLiteral("M"))
    {
        Z::HauptModellName(b) = hauptmodell;
        Z::Lesepass(b);
    }

    // Pairs the engine's parallel name and depth lists index by index into "name:depth"; the main
    // model has depth 1, so M linking Leer gives "M:1", "Leer:2".
    QStringList baum() const
    {
        QStringList liste;
        const auto& namen = Z::BaumName(b);
        const auto& tiefen = Z::BaumTiefe(b);
        for (std::size_t i = 0; i < namen.size(); ++i)
            liste << namen[i] + QLatin1Char(':') + QString::number(tiefen[i]);
        return liste;
    }

    QStringList teilModelle() const
    {
        QStringList liste;
        for (const QString& t : Z::TeilModelle(b))
            liste << t;
        return liste;
    }

    // A scalar state line with unit m, factor 1 and start value 0; the name is given in lower case
    // because the reader stores element names capitalised ("weg" becomes "Weg").
    static void zustand(const QString& modell, const QString& name, const QString& zeichen)
    {
        zeile(modell, QStringLiteral("Zustand"), name + QLatin1Char(';') + zeichen
                                                  + QStringLiteral("; m; 1; Skalar; ; 0"));
    }
    // The same field layout as zustand, under the Parameter keyword.
    static void parameter(const QString& modell, const QString& name, const QString& zeichen)
    {
        zeile(modell, QStringLiteral("Parameter"), name + QLatin1Char(';') + zeichen
                                                    + QStringLiteral("; m; 1; Skalar; ; 0"));
    }
};

// With an empty main model name the cycle leaves the element list as it was: the element made
// beforehand is still there and no error is counted.
TEST_F(Einlesen, LeererHauptmodellnameBehältElemente)
{
    Z::NeueGröße(b)->Name = QStringLiteral("Alt");
    lesen(QString());
    EXPECT_EQ(b.AnzahlGrößen(), 1);
    EXPECT_EQ(b.AnzahlFehler(), 0);
}

TEST_F(Einlesen, HauptmodellOhneZeilen)
{
    // A line of another model only, so the main model M has no lines at all.
    zustand(QStringLiteral("Anderes"), QStringLiteral("v"), QStringLiteral("v"));
    lesen();
    // The main model is in the list and at depth 1 of the tree even with no lines, and it becomes
    // the current sub-model.
    EXPECT_EQ(teilModelle(), QStringList{QStringLiteral("M")});
    EXPECT_EQ(baum(), QStringList{QStringLiteral("M:1")});
    EXPECT_EQ(b.AnzahlGrößen(), 0);
    EXPECT_EQ(b.AnzahlFehler(), 0);
    EXPECT_EQ(Z::AktuellesTeilModell(b), QStringLiteral("M"));
}

TEST_F(Einlesen, ElementeInZeilenreihenfolgeMitStorePosition)
{
    zustand(QStringLiteral("Anderes"), QStringLiteral("x"), QStringLiteral("x"));
    zustand(QStringLiteral("M"), QStringLiteral("weg"), QStringLiteral("s"));
    zeile(QStringLiteral("M"), QStringLiteral("Untermodell"), QStringLiteral("T"));
    zustand(QStringLiteral("T"), QStringLiteral("tiefe"), QStringLiteral("t"));
    zustand(QStringLiteral("M"), QStringLiteral("zeit"), QStringLiteral("z"));
    lesen();
    ASSERT_EQ(b.AnzahlGrößen(), 3);
    EXPECT_EQ(Z::Größe(b, 1)->Name, QStringLiteral("Weg"));
    EXPECT_EQ(Z::Größe(b, 1)->ZeilenNummer, 2);
    EXPECT_EQ(Z::Größe(b, 2)->Name, QStringLiteral("Zeit"));
    EXPECT_EQ(Z::Größe(b, 3)->Name, QStringLiteral("Tiefe"));
    EXPECT_EQ(Z::Größe(b, 3)->TeilModellName, QStringLiteral("T"));
    EXPECT_EQ(Z::Größe(b, 3)->ZeilenNummer, 4);
}

// A linked sub-model with no lines of its own still enters the list and sits at depth 2 of the
// tree.
TEST_F(Einlesen, UntermodellOhneZeilenStehtInListeUndBaum)
{
    zeile(QStringLiteral("M"), QStringLiteral("Untermodell"), QStringLiteral("Leer"));
    lesen();
    EXPECT_EQ(teilModelle(), (QStringList{QStringLiteral("M"), QStringLiteral("Leer")}));
    EXPECT_EQ(baum(), (QStringList{QStringLiteral("M:1"), QStringLiteral("Leer:2")}));
}

// The lower-case keyword "untermodell" is taken as a link, but model names are compared exactly:
// Auto, auto and "Auto " (trailing blank kept) are three sub-models, each state lands in its own
// one, and nothing is reported.
TEST_F(Einlesen, NamenUnterscheidenGroßUndKleinschreibungUndBlanks)
{
    zeile(QStringLiteral("M"), QStringLiteral("untermodell"), QStringLiteral("Auto"));
    zeile(QStringLiteral("M"), QStringLiteral("Untermodell"), QStringLiteral("auto"));
    zeile(QStringLiteral("M"), QStringLiteral("Untermodell"), QStringLiteral("Auto "));
    zustand(QStringLiteral("Auto"), QStringLiteral("a"), QStringLiteral("a"));
    zustand(QStringLiteral("auto"), QStringLiteral("b"), QStringLiteral("b"));
    lesen();
    EXPECT_EQ(teilModelle(), (QStringList{QStringLiteral("M"), QStringLiteral("Auto"),
                                          QStringLiteral("auto"), QStringLiteral("Auto ")}));
    ASSERT_EQ(b.AnzahlGrößen(), 2);
    EXPECT_EQ(Z::Größe(b, 1)->TeilModellName, QStringLiteral("Auto"));
    EXPECT_EQ(Z::Größe(b, 2)->TeilModellName, QStringLiteral("auto"));
    EXPECT_EQ(b.AnzahlFehler(), 0);
}

// A link with an empty name still adds an entry to the list and one pair whose target is empty.
TEST_F(Einlesen, UntermodellMitLeeremNamen)
{
    zeile(QStringLiteral("M"), QStringLiteral("Untermodell"), QString());
    lesen();
    EXPECT_EQ(teilModelle(), (QStringList{QStringLiteral("M"), QString()}));
    ASSERT_EQ(Z::PaarNach(b).size(), 1u);
    EXPECT_TRUE(Z::PaarNach(b)[0].isEmpty());
}

// A model linking itself gives one pair and one list entry, but the tree expands the link once
// more and shows M again at depth 2.
TEST_F(Einlesen, TeilmodellVerweistAufSichSelbst)
{
    zeile(QStringLiteral("M"), QStringLiteral("Untermodell"), QStringLiteral("M"));
    lesen();
    EXPECT_EQ(b.AnzahlModellPaare(), 1);
    EXPECT_EQ(teilModelle(), QStringList{QStringLiteral("M")});
    EXPECT_EQ(baum(), (QStringList{QStringLiteral("M:1"), QStringLiteral("M:2")}));
}

// A diamond M to A and B, both to C: four pairs, C listed and read once (one element), yet the
// tree holds C under each parent, with B's branch before A's.
TEST_F(Einlesen, ZweiLinksAufDasselbeTeilmodell)
{
    zeile(QStringLiteral("M"), QStringLiteral("Untermodell"), QStringLiteral("A"));
    zeile(QStringLiteral("M"), QStringLiteral("Untermodell"), QStringLiteral("B"));
    zeile(QStringLiteral("A"), QStringLiteral("Untermodell"), QStringLiteral("C"));
    zeile(QStringLiteral("B"), QStringLiteral("Untermodell"), QStringLiteral("C"));
    zustand(QStringLiteral("C"), QStringLiteral("c"), QStringLiteral("c"));
    lesen();
    EXPECT_EQ(b.AnzahlModellPaare(), 4);
    EXPECT_EQ(teilModelle(), (QStringList{QStringLiteral("M"), QStringLiteral("A"),
                                          QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(b.AnzahlGrößen(), 1);
    EXPECT_EQ(baum(), (QStringList{QStringLiteral("M:1"), QStringLiteral("B:2"), QStringLiteral("C:3"),
                                   QStringLiteral("A:2"), QStringLiteral("C:3")}));
}

// A loop A to B to A: the tree expands the link back to A once more and stops there, at depth 3.
TEST_F(Einlesen, KreisVonLinksEndetNachEinemDurchgang)
{
    zeile(QStringLiteral("A"), QStringLiteral("Untermodell"), QStringLiteral("B"));
    zeile(QStringLiteral("B"), QStringLiteral("Untermodell"), QStringLiteral("A"));
    lesen(QStringLiteral("A"));
    EXPECT_EQ(baum(), (QStringList{QStringLiteral("A:1"), QStringLiteral("B:2"), QStringLiteral("A:3")}));
}

TEST_F(Einlesen, BaumWächstNichtÜberSeineGrenze)
{
    // Sixteen sub-models that all link one another would give a tree far beyond 32767 entries.
    for (int i = 0; i < 16; ++i)
        for (int k = 0; k < 16; ++k)
            zeile(QStringLiteral("S%1").arg(i), QStringLiteral("Untermodell"), QStringLiteral("S%1").arg(k));
    // All 256 links among sixteen models: the list still holds sixteen names while the tree grows
    // until its bound.
    lesen(QStringLiteral("S0"));
    EXPECT_EQ(b.AnzahlModelle(), 16);
    // The tree is filled close to MaxAnzahl, not cut early, and stops without exceeding it; the
    // overflow is reported for the main model.
    EXPECT_LE(b.AnzahlModellBaumEinträge(), cBerechnung::MaxAnzahl);
    EXPECT_GT(b.AnzahlModellBaumEinträge(), 30000);
    EXPECT_TRUE(sätze.contains(QStringLiteral("Modell S0 hat zu viele Einträge im Modellbaum.")));
}

// Two equal links in one model: one message, one pair kept, and the rewrite flag set so that the
// cycle writes the model back without the duplicate.
TEST_F(Einlesen, WiederholterLinkWirdGemeldet)
{
    zeile(QStringLiteral("M"), QStringLiteral("Untermodell"), QStringLiteral("A"));
    zeile(QStringLiteral("M"), QStringLiteral("Untermodell"), QStringLiteral("A"));
    pass();
    EXPECT_EQ(sätze, QStringList{QStringLiteral("Teilmodell M enthält mehrere Links auf Teilmodell `A´.")});
    EXPECT_EQ(b.AnzahlModellPaare(), 1);
    EXPECT_TRUE(Z::NeuSchreibenNötig(b));
}

// A rate naming a parameter as its state is reported but still linked to element 1, is not deleted
// and needs no rewrite.
TEST_F(Einlesen, RateAufParameterBleibtMitFehler)
{
    parameter(QStringLiteral("M"), QStringLiteral("masse"), QStringLiteral("m"));
    zeile(QStringLiteral("M"), QStringLiteral("Änderung"), QStringLiteral("dm; dm; m; 1"));
    pass();
    EXPECT_EQ(sätze, QStringList{QStringLiteral(
                         "Größe m kann nicht durch eine Änderungsrate referenziert werden.")});
    EXPECT_FALSE(Z::Änderung(b, 1)->Gelöscht);
    EXPECT_EQ(Z::Änderung(b, 1)->Zustandsnummer, 1);
    EXPECT_FALSE(Z::NeuSchreibenNötig(b));
}

// A rate finds its state by symbol ("s") or by the stored capitalised name ("Weg"), only within
// its own sub-model; "weg", a state of T and an empty name find nothing.
TEST_F(Einlesen, RateFindetZustandNurInEigenemTeilmodellUndMitGleicherSchreibung)
{
    zeile(QStringLiteral("M"), QStringLiteral("Untermodell"), QStringLiteral("T"));
    zustand(QStringLiteral("M"), QStringLiteral("weg"), QStringLiteral("s"));
    zustand(QStringLiteral("T"), QStringLiteral("zeit"), QStringLiteral("t"));
    zeile(QStringLiteral("M"), QStringLiteral("Änderung"), QStringLiteral("v; v; s; 1"));
    zeile(QStringLiteral("M"), QStringLiteral("Änderung"), QStringLiteral("w; w; Weg; 1"));
    zeile(QStringLiteral("M"), QStringLiteral("Änderung"), QStringLiteral("x; x; weg; 1"));
    zeile(QStringLiteral("M"), QStringLiteral("Änderung"), QStringLiteral("y; y; t; 1"));
    zeile(QStringLiteral("M"), QStringLiteral("Änderung"), QStringLiteral("e; e; ; 1"));
    pass();
    EXPECT_TRUE(sätze.isEmpty());
    // The rates without their state take no part: they wait as lines, and need no write-back.
    ASSERT_EQ(b.AnzahlÄnderungen(), 2);
    EXPECT_FALSE(Z::Änderung(b, 1)->Gelöscht);
    EXPECT_EQ(Z::Änderung(b, 2)->Name, QStringLiteral("w"));
    EXPECT_EQ(Z::Änderung(b, 2)->Zustandsnummer, 1);
    // The three unresolved rates stay as kept lines in their original order, formatted
    // "model|keyword|fields", so the write-back can repeat them unchanged.
    ASSERT_EQ(Z::AnzahlUngelesen(b), 3u);
    EXPECT_EQ(Z::Ungelesen(b, 0), QStringLiteral("M|Änderung|x; x; weg; 1")); // names are stored in proper case
    EXPECT_EQ(Z::Ungelesen(b, 1), QStringLiteral("M|Änderung|y; y; t; 1"));   // another sub-model
    EXPECT_EQ(Z::Ungelesen(b, 2), QStringLiteral("M|Änderung|e; e; ; 1"));
    EXPECT_FALSE(Z::NeuSchreibenNötig(b));
}

// Assignments resolve their start and target among states, parameters and rates; an unknown start
// deletes the assignment, and a parameter as target is reported.
TEST_F(Einlesen, ZuordnungenFindenStartUndZiel)
{
    zustand(QStringLiteral("M"), QStringLiteral("weg"), QStringLiteral("s"));
    parameter(QStringLiteral("M"), QStringLiteral("pa"), QStringLiteral("p"));
    zeile(QStringLiteral("M"), QStringLiteral("Änderung"), QStringLiteral("v; v; s; 1"));
    zeile(QStringLiteral("M"), QStringLiteral("Zuordnung"), QStringLiteral("s; v"));
    zeile(QStringLiteral("M"), QStringLiteral("Zuordnung"), QStringLiteral("unbekannt; v"));
    zeile(QStringLiteral("M"), QStringLiteral("Zuordnung"), QStringLiteral("s; p"));
    pass();
    const cZuordnung& z1 = *Z::Zuordnung(b, 1);
    EXPECT_EQ(z1.GrößenNummerStart, 1);
    // The target number 1 here is the rate v, the first rate, not the state; GrößenArtZiel is 2
    // for a rate target and 1 for the parameter target below.
    EXPECT_EQ(z1.GrößenNummerZiel, 1);
    EXPECT_EQ(z1.GrößenArtZiel, 2);
    EXPECT_FALSE(z1.Gelöscht);
    EXPECT_TRUE(Z::Zuordnung(b, 2)->Gelöscht);
    EXPECT_EQ(Z::Zuordnung(b, 3)->GrößenArtZiel, 1);
    EXPECT_EQ(sätze, QStringList{QStringLiteral("Parameter p kann nicht Ziel einer Zuordnung sein.")});
    // The error is counted on the parameter p (element 2), and the deleted assignment makes the
    // cycle write the model back.
    EXPECT_EQ(Z::Größe(b, 2)->FehlerZahl(), 1);
    EXPECT_TRUE(Z::NeuSchreibenNötig(b));
}

// A state and a rate sharing the symbol v are both flagged; the clash gives one message and counts
// as one error.
TEST_F(Einlesen, GleichesZeichenVonGrößeUndRate)
{
    zustand(QStringLiteral("M"), QStringLiteral("weg"), QStringLiteral("v"));
    zeile(QStringLiteral("M"), QStringLiteral("Änderung"), QStringLiteral("geschwindigkeit; v; v; 1"));
    lesen();
    EXPECT_TRUE(Z::Größe(b, 1)->Mehrdeutig);
    EXPECT_TRUE(Z::Änderung(b, 1)->Mehrdeutig);
    EXPECT_EQ(b.AnzahlFehler(), 1);
    EXPECT_EQ(sätze, QStringList{QStringLiteral("Bezeichnung v ist nicht eindeutig.")});
}

// Three states named weg with distinct symbols: one message per member of the clash, but one
// counted error, and the fourth state is not flagged.
TEST_F(Einlesen, DreifacherNameWirdDreimalGemeldet)
{
    for (const char* z : {"a", "b", "c"})
        zustand(QStringLiteral("M"), QStringLiteral("weg"), QString::fromLatin1(z));
    zustand(QStringLiteral("M"), QStringLiteral("andere"), QStringLiteral("d"));
    pass();
    EXPECT_EQ(sätze.size(), 3);
    EXPECT_EQ(sätze.front(), QStringLiteral("Bezeichnung Weg ist nicht eindeutig."));
    EXPECT_EQ(b.AnzahlFehler(), 1);
    EXPECT_FALSE(Z::Größe(b, 4)->Mehrdeutig);
}

// The same name and symbol in M and in its sub-model T are no clash.
TEST_F(Einlesen, GleicherNameInZweiTeilmodellenIstErlaubt)
{
    zeile(QStringLiteral("M"), QStringLiteral("Untermodell"), QStringLiteral("T"));
    zustand(QStringLiteral("M"), QStringLiteral("weg"), QStringLiteral("s"));
    zustand(QStringLiteral("T"), QStringLiteral("weg"), QStringLiteral("s"));
    lesen();
    EXPECT_EQ(b.AnzahlFehler(), 0);
    EXPECT_FALSE(Z::Größe(b, 1)->Mehrdeutig);
}

TEST_F(Einlesen, SyntaxfehlerNenntDieZeileImStore)
{
    zustand(QStringLiteral("Anderes"), QStringLiteral("x"), QStringLiteral("x"));
    zeile(QStringLiteral("M"), QStringLiteral("Parameter"), QStringLiteral("p; p; ; 1; Skalar; ; viel"));
    lesen();
    // The message has two blanks around the model name and before "in Zeile"; FehlerGesamt leads
    // with the count, puts the name between > and < and ends in a blank.
    EXPECT_EQ(sätze, QStringList{QStringLiteral("Modell  M  enthält einen Syntaxfehler  in Zeile `2´.")});
    EXPECT_EQ(b.FehlerGesamt(),
              QStringLiteral("Im Modell wurde 1 Fehler entdeckt: Modell >M< enthält einen Syntaxfehler  in Zeile `2´. "));
}

// An unknown keyword gives one error per cycle: a second cycle clears the error list first, so it
// counts 1 again, while sätze holds both messages.
TEST_F(Einlesen, FehlerlisteHältNurDenLetztenZyklus)
{
    zeile(QStringLiteral("M"), QStringLiteral("Unsinn"), QStringLiteral("x"));
    lesen();
    EXPECT_EQ(b.AnzahlFehler(), 1);
    b.ModellNeuEinlesen();
    EXPECT_EQ(b.AnzahlFehler(), 1);
    EXPECT_EQ(sätze.size(), 2);
}

TEST_F(Einlesen, AktuellesTeilmodellIstDanachDasHauptmodell)
{
    zeile(QStringLiteral("M"), QStringLiteral("Untermodell"), QStringLiteral("T"));
    // Whatever sub-model was current before, the cycle ends with the main model current.
    b.setAktuellesTeilModell(QStringLiteral("T"));
    lesen();
    EXPECT_EQ(Z::AktuellesTeilModell(b), QStringLiteral("M"));
}

// A write-back that never removes the cause of a rewrite must not keep the cycle running:
// here every pass, while it reads the main model, gets a new assignment whose names match
// nothing in the linked sub-model, however the store was written back.
TEST_F(Einlesen, ZyklusEndetWennZurückschreibenNichtHilft)
{
    // The unknown keyword makes each pass send an "Anweisung" message, and the handler below adds
    // an unresolvable assignment line for T during that pass.
    zeile(QStringLiteral("M"), QStringLiteral("Unsinn"), QStringLiteral("x"));
    zeile(QStringLiteral("M"), QStringLiteral("Untermodell"), QStringLiteral("T"));
    int pässe = 0;
    b.FehlerEreignis.verbinden([&](const QString& satz, short) {
        if (!satz.startsWith(QStringLiteral("Anweisung")))
            return;
        ++pässe;
        mModellraum::ModellZeileHinzufügen(QStringLiteral("T"), QStringLiteral("Zuordnung"),
                                           QStringLiteral("fehlt; nirgends"));
    });
    lesen();
    // The cycle stops after ten passes and sends its failure message once, as the last message.
    EXPECT_EQ(pässe, 10);
    EXPECT_EQ(sätze.last(), QStringLiteral("Modell M konnte nicht fehlerfrei zurückgeschrieben werden."));
    EXPECT_EQ(sätze.count(sätze.last()), 1);
}

// Cycles run inside running ones (repairs do so); a chain of them ends with an error instead of
// exhausting the stack.
TEST_F(Einlesen, VerschachtelteZyklenSindBegrenzt)
{
    zeile(QStringLiteral("M"), QStringLiteral("Unsinn"), QStringLiteral("x"));
    int aufrufe = 0;
    // Each "Anweisung" message starts a new cycle from within the running one; the counter stops
    // this at 1000 in case the engine does not.
    b.FehlerEreignis.verbinden([&](const QString& satz, short) {
        if (satz.startsWith(QStringLiteral("Anweisung")) && ++aufrufe < 1000)
            b.ModellNeuEinlesen();
    });
    lesen();
    // The engine's own limit on nested cycles ends the chain well before that, with a message that
    // the model could not be processed.
    EXPECT_LT(aufrufe, 20);
    EXPECT_TRUE(sätze.contains(QStringLiteral("Modell M konnte nicht verarbeitet werden.")));
}

TEST_F(Einlesen, OhneHauptmodellEndetDerZyklusTrotzGesetztemMerker)
{
    // The rewrite flag is set by hand; with no main model the cycle must still clear it and end.
    Z::NeuSchreibenNötig(b) = true;
    lesen(QString());
    EXPECT_FALSE(Z::NeuSchreibenNötig(b));
}

TEST_F(Einlesen, MutterObjekteZuweisen)
{
    zustand(QStringLiteral("M"), QStringLiteral("a"), QStringLiteral("a"));
    zustand(QStringLiteral("M"), QStringLiteral("b"), QStringLiteral("b"));
    lesen();
    // Every element of the read model gets the given parent number.
    b.MutterObjekteZuweisen(3);
    EXPECT_EQ(Z::Größe(b, 1)->MutterObjekt, 3);
    EXPECT_EQ(Z::Größe(b, 2)->MutterObjekt, 3);
}

// Bad input gives errors, never a crash or a hang.
TEST_F(Einlesen, ZehntausendZeilen)
{
    // Ten thousand distinct states, each start value equal to its index, so element 10000 holds
    // 9999.
    for (int i = 0; i < 10000; ++i)
        zeile(QStringLiteral("M"), QStringLiteral("Zustand"),
              QStringLiteral("g%1; z%1; m; 1; Skalar; ; %1").arg(i));
    lesen();
    EXPECT_EQ(b.AnzahlGrößen(), 10000);
    EXPECT_EQ(b.AnzahlFehler(), 0);
    EXPECT_DOUBLE_EQ(Z::Größe(b, 10000)->x(), 9999.0);
}

// Ten thousand states sharing name and symbol: every one of them, down to the last, is flagged,
// and the test has to finish in finite time.
TEST_F(Einlesen, ZehntausendGleicheZeilenEndenInEndlicherZeit)
{
    for (int i = 0; i < 10000; ++i)
        zustand(QStringLiteral("M"), QStringLiteral("weg"), QStringLiteral("s"));
    lesen();
    EXPECT_EQ(b.AnzahlFehler(), 2); // the name and the symbol
    EXPECT_TRUE(Z::Größe(b, 10000)->Mehrdeutig);
}

TEST_F(Einlesen, SehrLangeUndUnsinnigeZeilen)
{
    const QString lang(5000, QLatin1Char('x'));
    // One field of 5000 characters, then a 5000-character keyword, an assignment of 5001 empty
    // fields and a parameter of empty fields.
    zeile(QStringLiteral("M"), QStringLiteral("Zustand"), lang);
    zeile(QStringLiteral("M"), lang, lang);
    zeile(QStringLiteral("M"), QStringLiteral("Zuordnung"), QString(5000, QLatin1Char(';')));
    zeile(QStringLiteral("M"), QStringLiteral("Parameter"), QStringLiteral(";;;;;;;;"));
    // A factor of 1e400 is beyond the range of double; the next line pairs a tiny factor with a
    // huge start value.
    zeile(QStringLiteral("M"), QStringLiteral("Zustand"), QStringLiteral("a; a; m; 1e400; Skalar; ; 1"));
    zeile(QStringLiteral("M"), QStringLiteral("Zustand"), QStringLiteral("b; b; m; 1e-300; Skalar; ; 1e300"));
    zeile(QStringLiteral("M"), QStringLiteral("Verzweigung"), QString());
    zeile(QStringLiteral("M"), QStringLiteral("Zuordnung"), QStringLiteral("a; b; NaN; inf"));
    lesen();
    // At least one error for each of the seven faulty lines; the exact count is not fixed.
    EXPECT_GE(b.AnzahlFehler(), 7);
    // The half-read assignment from a to b is used by nothing: automatic assignments delete it,
    // and its kept line with it. Every other line is kept as written.
    EXPECT_EQ(Z::AnzahlUngelesen(b), 7u);
    // The NaN appeared only in the deleted assignment, so no stored line carries it after the
    // write-back.
    for (const auto& z : mModellraum::ModellZeilen)
        EXPECT_FALSE(z.Inhalt.contains(QStringLiteral("NaN")));
    EXPECT_FALSE(b.FehlerGesamt().isEmpty());
}

TEST_F(Einlesen, VolleListeIstEinSyntaxfehler)
{
    // NeueGröße gives an element each time until the list holds MaxAnzahl, then null.
    for (int i = 0; i < cBerechnung::MaxAnzahl; ++i)
        ASSERT_NE(Z::NeueGröße(b), nullptr);
    EXPECT_EQ(Z::NeueGröße(b), nullptr);
    // A line read into the full list is reported as a syntax error at the line number passed in,
    // and the count stays at MaxAnzahl.
    Z::Zeile(b, QStringLiteral("Zustand"), QStringLiteral("v; v; ; 1; Skalar; ; 0"), 5, QStringLiteral("M"));
    EXPECT_EQ(b.AnzahlGrößen(), cBerechnung::MaxAnzahl);
    EXPECT_EQ(sätze, QStringList{QStringLiteral("Modell  M  enthält einen Syntaxfehler  in Zeile `5´.")});
}

} // namespace

namespace {

class Zurückschreiben : public Einlesen {
protected:
    // The stored lines of one model in store order as "keyword = fields", in the form the
    // write-back leaves them.
    static QStringList zeilenVon(const QString& modell)
    {
        QStringList liste;
        for (const auto& z : mModellraum::ModellZeilen)
            if (z.Modell == modell)
                liste << z.Art + QStringLiteral(" = ") + z.Inhalt;
        return liste;
    }
};

// An assignment whose start is missing goes; a rate whose state is missing takes no part but
// keeps its line, written back as it stands.
TEST_F(Zurückschreiben, UnaufgelösteZuordnungenVerschwindenRatenOhneZustandBleibenAlsZeile)
{
    // An assignment without a start and a rate without a state give no error; after the cycle
    // neither counts as an element.
    zustand(QStringLiteral("M"), QStringLiteral("weg"), QStringLiteral("s"));
    zeile(QStringLiteral("M"), QStringLiteral("Änderung"), QStringLiteral("r; r; fehlt; 1"));
    zeile(QStringLiteral("M"), QStringLiteral("Zuordnung"), QStringLiteral("fehlt; s"));
    lesen();
    EXPECT_EQ(b.AnzahlFehler(), 0);
    EXPECT_EQ(b.AnzahlÄnderungen(), 0);
    EXPECT_EQ(b.AnzahlZuordnungen(), 0);
    const QStringList zeilen = zeilenVon(QStringLiteral("M"));
    // Of the two lines naming "fehlt", only the rate's is still stored, unchanged.
    EXPECT_EQ(zeilen.filter(QStringLiteral("fehlt")), QStringList{QStringLiteral("Änderung = r; r; fehlt; 1")});
}

// A line the reader could not take in whole survives the write-back as the user wrote it, and
// the partly read element is not written in its place.
TEST_F(Zurückschreiben, UnleserlicheZeilenBleibenImStore)
{
    // The start value "schwer" cannot be read, so the parameter is only partly filled.
    const QString kaputt = QStringLiteral("masse; m; kg; 1; Skalar; ; schwer");
    // Twenty separators give 21 fields, one more than a line may have.
    const QString lang = QStringLiteral("v; v; ; 1; Skalar; ; 0;;;;;;;;;;;;;;");
    zeile(QStringLiteral("M"), QStringLiteral("Parameter"), kaputt);
    zeile(QStringLiteral("M"), QStringLiteral("Zustand"), lang);
    zeile(QStringLiteral("M"), QStringLiteral("Geheimnis"), QStringLiteral("42"));
    zeile(QStringLiteral("M"), QStringLiteral("Änderung"), QStringLiteral("r; r; fehlt; 1"));
    // The unresolved assignment makes the cycle write the model back.
    zeile(QStringLiteral("M"), QStringLiteral("Zuordnung"), QStringLiteral("fehlt; nirgends"));
    // The three unreadable lines count one error each; the rate and the deleted assignment count
    // none.
    lesen();
    const QStringList zeilen = zeilenVon(QStringLiteral("M"));
    EXPECT_FALSE(zeilen.contains(QStringLiteral("Zuordnung = fehlt; nirgends")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Änderung = r; r; fehlt; 1")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Parameter = ") + kaputt));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Zustand = ") + lang));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Geheimnis = 42")));
    // The partly read parameter is not written back beside its original line: one Parameter line
    // remains.
    EXPECT_EQ(zeilen.filter(QStringLiteral("Parameter")).size(), 1);
    EXPECT_EQ(b.AnzahlFehler(), 3);
}

// The full cycle writes the model back with one of the two equal links; the sub-model list holds A
// once.
TEST_F(Zurückschreiben, WiederholterLinkWirdEntfernt)
{
    zeile(QStringLiteral("M"), QStringLiteral("Untermodell"), QStringLiteral("A"));
    zeile(QStringLiteral("M"), QStringLiteral("Untermodell"), QStringLiteral("A"));
    lesen();
    EXPECT_EQ(zeilenVon(QStringLiteral("M")).filter(QStringLiteral("Untermodell")),
              QStringList{QStringLiteral("Untermodell = A")});
    EXPECT_EQ(teilModelle(), (QStringList{QStringLiteral("M"), QStringLiteral("A")}));
}

} // namespace

namespace {

// A branch whose result is a constant keeps the constant as it is written, not cut to a
// whole number.
TEST_F(Zurückschreiben, VerzweigungBehältBruchkonstante)
{
    // Parameter a starts at 0 and is compared with 1; the branch's two results are the constants
    // 2,25 and 0,5.
    parameter(QStringLiteral("M"), QStringLiteral("a"), QStringLiteral("a"));
    zeile(QStringLiteral("M"), QStringLiteral("Verzweigung"),
          QStringLiteral("b; b; ; 1; Skalar; a; >; 1; 2,25; 0,5"));
    lesen();
    // Formulas are read after the cycle and before stepping; a step of length 0 evaluates the
    // branch without moving time.
    b.FormelnEinlesen(false);
    b.Zeitschritt(0);
    const cGröße& verzweigung = *Z::Größe(b, 2);
    EXPECT_EQ(verzweigung.bezüge().VerweisNummer2, 0.5);
    EXPECT_EQ(verzweigung.bezüge().VerweisNummer1, 2.25);
    // With a at 0 the comparison with 1 fails, so the branch gives the second constant.
    EXPECT_DOUBLE_EQ(b.XN(2), 0.5);
    Z::Größe(b, 1)->setX(3);
    b.Zeitschritt(0);
    // With a set to 3 the comparison holds and the branch gives the first constant, 2.25, not 2.
    EXPECT_DOUBLE_EQ(b.XN(2), 2.25);
}

} // namespace

namespace {

// A number text is converted once per reading pass; the next pass converts it again by the
// regional settings in force then.
TEST_F(Einlesen, ZahlenJePassNachDenGeltendenEinstellungen)
{
    // Kept so that the global locale can be put back for later tests.
    const QLocale vorher = Plattform::programmLocale();
    zeile(QStringLiteral("M"), QStringLiteral("Parameter"), QStringLiteral("Masse; m; kg; 1; Skalar; ; 2,5"));
    zeile(QStringLiteral("M"), QStringLiteral("Parameter"), QStringLiteral("Last; l; kg; 1; Skalar; ; 2,5"));
    // Under German settings "2,5" reads as 2.5 and neither line is a syntax error.
    Plattform::setProgrammLocale(QLocale(QLocale::German, QLocale::Germany));
    lesen();
    ASSERT_EQ(b.AnzahlGrößen(), 2);
    EXPECT_DOUBLE_EQ(Z::Größe(b, 1)->StartX(), 2.5);
    EXPECT_DOUBLE_EQ(Z::Größe(b, 2)->StartX(), 2.5);
    EXPECT_TRUE(sätze.filter(QStringLiteral("Syntaxfehler")).isEmpty());

    // Under the C locale the same text no longer reads as a number: both start values fall back to
    // 0 and each line counts one error.
    Plattform::setProgrammLocale(QLocale::c());
    lesen();
    // Put back before the next ASSERT, so a failing check there cannot return with the C locale
    // still set.
    Plattform::setProgrammLocale(vorher);
    ASSERT_EQ(b.AnzahlGrößen(), 2);
    EXPECT_DOUBLE_EQ(Z::Größe(b, 1)->StartX(), 0.0);
    EXPECT_DOUBLE_EQ(Z::Größe(b, 2)->StartX(), 0.0);
    EXPECT_EQ(b.AnzahlFehler(), 2);
}

} // namespace
