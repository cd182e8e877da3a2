// Model editing: new elements, unique names, deletion marks, renamed references, the
// structural operations on sub-models and the values kept across a re-read.
#include "tests/engine/ModellAufbau.h"

using namespace Applikation;

namespace {

// Plain ModellAufbau fixture; every test below starts from its empty model "M".
class Bearbeiten : public ModellAufbau {};

TEST_F(Bearbeiten, NeueElementeMitEindeutigenNamen)
{
    laden();
    // NeuesElement returns an optional number. The first state quantity gets number 1 and the
    // defaults checked below.
    const auto zustand = b.NeuesElement("Zustand");
    ASSERT_TRUE(zustand);
    EXPECT_EQ(*zustand, 1);
    const cGröße& q = *Z::Größe(b, 1);
    EXPECT_EQ(q.Name, QStringLiteral("Zustandsgröße1"));
    EXPECT_EQ(q.Formelzeichen, QStringLiteral("zu1"));
    EXPECT_EQ(q.Typ, cGröße::Zustand);
    EXPECT_EQ(q.Vektoriell, 1);
    EXPECT_EQ(q.SIFaktor, 1.0);
    EXPECT_EQ(q.Individuell, QStringLiteral("Allgemein"));
    EXPECT_EQ(q.MinimumZ, -10000.0);
    EXPECT_EQ(q.MaximumY, 10000.0);
    EXPECT_EQ(q.TeilModellName, QStringLiteral("M"));

    // A rate that carries the symbol zu2 pushes the next state quantity to zu3.
    const auto rate = b.NeuesElement("ÄNDERUNG");
    ASSERT_TRUE(rate);
    // The symbol is set by hand before the next state quantity is made, so the automatic numbering
    // must skip zu2.
    Z::Änderung(b, *rate)->Formelzeichen = QStringLiteral("zu2");
    EXPECT_EQ(Z::Änderung(b, *rate)->Name, QStringLiteral("Änderungsrate1"));
    // The kind words "zustand" and "ÄNDERUNG" are accepted whatever their case. The name counts on
    // to Zustandsgröße2, while the symbol moves past the taken zu2 to zu3.
    b.NeuesElement("zustand");
    EXPECT_EQ(Z::Größe(b, 2)->Name, QStringLiteral("Zustandsgröße2"));
    EXPECT_EQ(Z::Größe(b, 2)->Formelzeichen, QStringLiteral("zu3"));

    // "Rate" and "Änderungsrate" both make rates. Their symbols d1 and d2 are numbered apart from
    // the zu symbols.
    EXPECT_EQ(Z::Änderung(b, *b.NeuesElement("Rate"))->Formelzeichen, QStringLiteral("d1"));
    EXPECT_EQ(Z::Änderung(b, *b.NeuesElement("Änderungsrate"))->Formelzeichen, QStringLiteral("d2"));
    // An unknown kind word yields an empty optional; no element is made.
    EXPECT_FALSE(b.NeuesElement("Tabelle"));

    const cGröße& ref = *Z::Größe(b, *b.NeuesElement("Referenz"));
    EXPECT_EQ(ref.Vektoriell, 2);
    EXPECT_EQ(ref.Formelzeichen, QStringLiteral("ref1"));
    const cGröße& zweig = *Z::Größe(b, *b.NeuesElement("Verzweigung"));
    EXPECT_EQ(zweig.bezüge().VerweisName2, QStringLiteral("0"));
    EXPECT_EQ(Z::Größe(b, *b.NeuesElement("Zwischengröße"))->Formel, QStringLiteral("0"));
    EXPECT_EQ(Z::Größe(b, *b.NeuesElement("Exogene Größe"))->Typ, cGröße::Parameter);
    EXPECT_EQ(Z::Zuordnung(b, *b.NeuesElement("Zuordnung"))->TeilModellName, QStringLiteral("M"));

    // Expected results only. Base "Zustandsgröße" with last argument "Zustandsgröße1" gives
    // "Zustandsgröße1", and base "zu" with an empty last argument gives "zu1", although a state
    // quantity already holds that name and symbol.
    EXPECT_EQ(b.EindeutigMachen("Zustandsgröße", true, false, "Zustandsgröße1"), QStringLiteral("Zustandsgröße1"));
    EXPECT_EQ(b.EindeutigMachen("zu", false, false, ""), QStringLiteral("zu1"));
}

TEST_F(Bearbeiten, LöschenUndUmbenennenInDenZuordnungen)
{
    z("Zustand", "Stand; s; ; 1; Skalar; ; 1");
    z("Parameter", "Zufluss; q; ; 1; Skalar; ; 1");
    z("Änderung", "Rate; ds; s; q");
    z("Zuordnung", "q; ds");
    laden();
    // Numbers 0, 3 and -1 lie outside the two quantities, so nothing is marked.
    for (short n : {0, 3, -1})
        b.LöscheGröße(n);
    EXPECT_FALSE(g("s").Gelöscht);
    EXPECT_FALSE(g("q").Gelöscht);
    // Number 2 is the second quantity line, q. It is only marked Gelöscht, so g("q") still finds
    // it.
    b.LöscheGröße(2);
    EXPECT_TRUE(g("q").Gelöscht);

    // An empty old or new name changes nothing; the assignment's start stays q.
    b.ZuordnungenAktualisieren("", "w");
    b.ZuordnungenAktualisieren("q", "");
    EXPECT_EQ(Z::Zuordnung(b, 1)->GrößenNameStart, QStringLiteral("q"));
    // Renaming reaches the assignment's start name and the rate's state name. The rate's Rate
    // field keeps "q" after q is renamed to w.
    b.ZuordnungenAktualisieren("q", "w");
    b.ZuordnungenAktualisieren("s", "t");
    EXPECT_EQ(Z::Zuordnung(b, 1)->GrößenNameStart, QStringLiteral("w"));
    EXPECT_EQ(Z::Änderung(b, 1)->ZustandsName, QStringLiteral("t"));
    EXPECT_EQ(Z::Änderung(b, 1)->Rate, QStringLiteral("q"));
}

// Linking adds Unten's model and quantity and writes the link line to M. Removing an unknown name
// changes nothing. Removing Unten drops only the link line and keeps Unten's own lines.
// ModellErzeugen writes just a Nullpunkt line and does not add to the loaded models.
TEST_F(Bearbeiten, TeilmodelleVerknüpfenEntfernenErzeugen)
{
    z("Parameter", "Länge; l; ; 1; Skalar; ; 1");
    zeile("Unten", "Parameter", "Tiefe; t; ; 1; Skalar; ; 1");
    laden();
    b.TeilModellVerknüpfen("Unten");
    EXPECT_EQ(b.AnzahlModelle(), 2);
    EXPECT_EQ(b.AnzahlGrößen(), 2);
    EXPECT_TRUE(speicher().contains("M|Untermodell|Unten"));

    b.ModellVerknüpfungEntfernen("Nirgends");
    EXPECT_EQ(b.AnzahlModelle(), 2);
    b.ModellVerknüpfungEntfernen("Unten");
    EXPECT_EQ(b.AnzahlModelle(), 1);
    EXPECT_FALSE(speicher().contains("M|Untermodell|Unten"));
    EXPECT_EQ(speicher().filter("Unten|Parameter|Tiefe;").size(), 1);

    b.ModellErzeugen("Neu");
    EXPECT_EQ(speicher().filter("Neu|"), QStringList{"Neu|Nullpunkt|0;0"});
    EXPECT_EQ(b.AnzahlModelle(), 1);
}

TEST_F(Bearbeiten, TeilmodellKopieren)
{
    z("Parameter", "Länge; l; ; 1; Skalar; ; 1");
    laden();
    const QStringList vorher = speicher();
    // Changed only in memory, so finding "lang" in the copy's lines shows the copy is written from
    // the loaded quantities, not the stored lines.
    g("l").Formelzeichen = QStringLiteral("lang");
    b.TeilModellKopieren("Kopie");
    const QStringList l = speicher();
    for (const QString& alt : vorher)
        EXPECT_TRUE(l.contains(alt)) << alt.toStdString();
    EXPECT_EQ(l.filter("Kopie|Parameter|Länge;lang;").size(), 1);
    EXPECT_EQ(g("l").TeilModellName, QStringLiteral("M"));
}

TEST_F(Bearbeiten, UmbenennenEntferntDieAltenZeilen)
{
    z("Nullpunkt", "2;3");
    z("Parameter", "Länge; l; ; 1; Skalar; ; 1");
    laden();
    // Renaming moves every line of M, including the Nullpunkt, to the new name. An empty new name
    // leaves the store exactly as it was.
    b.TeilModellUmbenennen("Neu");
    EXPECT_TRUE(speicher().filter("M|").isEmpty()) << speicher().join('\n').toStdString();
    EXPECT_TRUE(speicher().contains("Neu|Nullpunkt|2;3"));
    EXPECT_EQ(b.HauptModellName(), QStringLiteral("Neu"));
    EXPECT_EQ(b.AnzahlGrößen(), 1);

    const QStringList vorher = speicher();
    b.TeilModellUmbenennen("");
    EXPECT_EQ(speicher(), vorher);
}

TEST_F(Bearbeiten, IndividuelleWerteÜberstehenDasNeueEinlesen)
{
    z("Parameter", "Eigen; e; ; 1; Skalar; Individuell; 3");
    z("Parameter", "Gemein; a; ; 1; Skalar; Allgemein; 3");
    laden();
    g("e").setStartX(5);
    g("a").setStartX(5);
    g("e").setX(7);
    g("a").setX(7);

    // With false, only the Individuell quantity e comes back: start 5 and current 5, the 7 being
    // lost. Gemein returns to its stored 3. With true, both keep their current 7.
    b.IndividualWerteSichern(false, false);
    b.ModellNeuEinlesen();
    b.IndividualWerteZurücklesen(false);
    EXPECT_EQ(g("e").StartX(), 5.0);
    EXPECT_EQ(g("e").x(), 5.0);
    EXPECT_EQ(g("a").StartX(), 3.0);
    EXPECT_EQ(g("a").x(), 3.0);

    g("e").setX(7);
    g("a").setX(7);
    b.IndividualWerteSichern(true, false);
    b.ModellNeuEinlesen();
    b.IndividualWerteZurücklesen(true);
    EXPECT_EQ(g("e").x(), 7.0);
    EXPECT_EQ(g("a").x(), 7.0);
}

TEST_F(Bearbeiten, FehlerEinzelnBehältZeichenNachKomma)
{
    // "1,5,5" is no single number, so it is reported whole as an unknown expression.
    z("Zwischengröße", "Wert; w; Formel; 1,5,5; ; ; ; 1; Skalar");
    laden();
    b.FormelnEinlesen(false);
    const auto text = b.FehlerEinzeln(1, 1);
    ASSERT_TRUE(text);
    // Commas between digits stay inside the expression.
    EXPECT_EQ(*text, QStringLiteral("Diese Größe enthält den unbekannten Ausdruck `1,5,5´. "));
}

} // namespace
