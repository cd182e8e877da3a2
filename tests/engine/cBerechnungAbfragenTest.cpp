// Lookups, lists, values by component word and the kind and sub-model edits of the engine.
#include "EngineModell.h"

#include <cmath>

namespace Applikation {
namespace {

// Abfragen adds nothing to EngineModell, so each test below starts from the fixture's own SetUp
// and helpers and builds its model lines itself.
class Abfragen : public EngineModell {};

// Without a main model every lookup answers its neutral value: 0 for numbers and values, the empty
// text for lists and tree names.
TEST_F(Abfragen, LeereEngineFindetNichtsUndListetNichts)
{
    cBerechnung e;
    // Quantity numbers start at 1, so 0 means no quantity was found.
    EXPECT_EQ(e.GrößenNummer("v"), 0);
    EXPECT_EQ(e.ListeNamen(-1, -1), "");
    EXPECT_EQ(e.ListeNummern(-1, -1), "");
    EXPECT_EQ(e.ListeZeichen(), "");
    EXPECT_EQ(e.GrößenAbfrage("v", "x"), 0.0);
    EXPECT_EQ(e.ModellBaumTiefe(0), 0);
    EXPECT_EQ(e.ModellBaumName(0), "");
    // The component words do not depend on any model; GrößenAbfrage and WertZuweisen accept
    // exactly these six words.
    EXPECT_EQ(e.ListeTeile(), "Betrag;x;y;z;Richtungswinkel;Höhenwinkel");
}

TEST_F(Abfragen, NamenOhneGroßschreibungSymboleGenau)
{
    autoModell();
    cBerechnung e;
    e.setHauptModellName("Auto");
    ASSERT_EQ(e.AnzahlGrößen(), 5);

    // nummer is the result of the plain name lookup; erweitert is the result of the extended
    // lookup, which also matches symbols.
    struct Fall {
        const char* text;
        short nummer;
        short erweitert;
    };
    // Names match in any letter case. Symbols match only in the extended lookup and only with
    // exact case. Unknown and empty text give 0 from both lookups.
    const Fall fälle[] = {
        {"Geschwindigkeit", 1, 1}, {"GESCHWINDIGKEIT", 1, 1}, {"weg", 2, 2},
        {"v", 0, 1},  // the symbol only counts for the extended lookup
        {"V", 0, 0},  // and there exactly
        {"Unbekannt", 0, 0}, {"", 0, 0},
    };
    // The streamed text names the failing case, because every case runs through the same two
    // checks.
    for (const Fall& f : fälle) {
        EXPECT_EQ(e.GrößenNummer(f.text), f.nummer) << f.text;
        EXPECT_EQ(e.GrößenNummerErweitert(f.text), f.erweitert) << f.text;
    }
}

TEST_F(Abfragen, NamenMitUmlautOhneGroßschreibung)
{
    // zeile adds one line of the given kind to a model; its fields are separated by semicolons.
    // This name contains an umlaut.
    zeile("M", "Parameter", "Länge;l;m;1;Skalar;;2");
    cBerechnung e;
    e.setHauptModellName("M");
    // Case folding covers Ä and ä, not only ASCII letters.
    EXPECT_EQ(e.GrößenNummer("LÄNGE"), 1);
    EXPECT_EQ(e.GrößenNummer("länge"), 1);
}

// Many names in one index (chains of equal hashes, wrap-around) and names equal without
// regard to case: every name finds its own number, equal names the first of them.
TEST_F(Abfragen, VieleNamenUndGleicheNamenErsteNummer)
{
    // Three hundred distinct names give the name index long chains and wrap-around.
    for (int i = 1; i <= 300; ++i)
        zeile("M", "Parameter", QStringLiteral("Größe%1;g%1;m;1;Skalar;;1").arg(i));
    // These two lines add names that equal Größe7 and Größe8 only up to letter case. GRÖSSE7 is
    // spelled with SS, so it folds to grösse7, not to größe7.
    zeile("M", "Parameter", "GRÖSSE7;x;m;1;Skalar;;1");
    zeile("M", "Parameter", "größe8;y;m;1;Skalar;;1");
    cBerechnung e;
    e.setHauptModellName("M");
    // 302 quantities: the 300 numbered names plus the two extra lines.
    ASSERT_EQ(e.AnzahlGrößen(), 302);
    for (int i = 1; i <= 300; ++i)
        ASSERT_EQ(e.GrößenNummer(QStringLiteral("größe%1").arg(i)), i) << i;
    // grösse7 matches only the SS spelling, number 301, so ß is not folded to ss. The two
    // spellings stay separate names.
    EXPECT_EQ(e.GrößenNummer("grösse7"), 301);
    // größe8 (number 302) equals Größe8 without regard to case, and the earlier number 8 wins.
    EXPECT_EQ(e.GrößenNummer("GRÖßE8"), 8);
    // There are 301 or more quantities, but no name Größe301 exists, so the lookup gives 0.
    EXPECT_EQ(e.GrößenNummer("Größe301"), 0);
}

// The main model is model 1 and its sub-model is model 2. ListeModelle("") lists every model,
// while ListeModelle with a name lists only that model's sub-models.
TEST_F(Abfragen, ModellNummerGenauUndLetzterTreffer)
{
    zeile("Fahrzeug", "Untermodell", "Motor");
    cBerechnung e;
    e.setHauptModellName("Fahrzeug");
    EXPECT_EQ(e.AbfrageModellNummer("Fahrzeug"), 1);
    EXPECT_EQ(e.AbfrageModellNummer("Motor"), 2);
    // Unlike quantity names, model names must match in exact case.
    EXPECT_EQ(e.AbfrageModellNummer("fahrzeug"), 0);
    EXPECT_EQ(e.ListeModelle(""), "Fahrzeug;Motor");
    EXPECT_EQ(e.ListeModelle("Fahrzeug"), "Motor");
}

// Equal names in two sub-models and a symbol equal to a later name: the first in list order
// answers, also after renames and a new quantity (the lookups keep an index of the names).
TEST_F(Abfragen, ErsterTrefferBleibtNachUmbenennenUndNeuerGröße)
{
    // M's own quantities come first in list order (Dauer 1, Weg 2), then U's (Weg 3, Tempo 4). The
    // name Tempo is also the symbol of Dauer.
    zeile("M", "Untermodell", "U");
    zeile("M", "Parameter", "Dauer;Tempo;s;1;Skalar;;1");
    zeile("M", "Parameter", "Weg;s;m;1;Skalar;;2");
    zeile("U", "Parameter", "Weg;s;m;1;Skalar;;3");
    zeile("U", "Parameter", "Tempo;v;m/s;1;Skalar;;4");
    cBerechnung e;
    e.setHauptModellName("M");
    ASSERT_EQ(e.AnzahlGrößen(), 4);
    struct Fall {
        const char* text;
        short nummer;
        short erweitert;
    };
    // prüfen runs one group of cases and tags each failure with the step label, so an edit that
    // leaves the index stale shows which step broke it.
    const auto prüfen = [&e](std::initializer_list<Fall> fälle, const char* schritt) {
        for (const Fall& f : fälle) {
            EXPECT_EQ(e.GrößenNummer(f.text), f.nummer) << schritt << " " << f.text;
            EXPECT_EQ(e.GrößenNummerErweitert(f.text), f.erweitert) << schritt << " " << f.text;
        }
    };
    // Tempo is name 4 but the symbol of 1, which comes first in list order, so the extended lookup
    // gives 1. For s, the symbol of 2 comes before the symbol of 3.
    prüfen({{"weg", 2, 2}, {"Tempo", 4, 1}, {"s", 0, 2}, {"dauer", 1, 1}}, "gelesen");
    // Renaming 2 removes Weg from it, so weg now finds 3. The symbol s stays with 2.
    e.setNameN(2, "Strecke");
    prüfen({{"weg", 3, 3}, {"STRECKE", 2, 2}, {"s", 0, 2}}, "umbenannt");
    // Once Dauer's symbol is no longer Tempo, the extended lookup for Tempo reaches quantity 4 by
    // its name.
    e.setFormelzeichenN(1, "t");
    prüfen({{"Tempo", 4, 4}, {"t", 0, 1}}, "neues Zeichen");
    // Quantities 1 and 4 are now both named Dauer, and the first one answers. No quantity is left
    // with the name Tempo.
    e.setNameN(4, "Dauer");
    prüfen({{"dauer", 1, 1}, {"tempo", 0, 0}}, "zweimal gleich");
    // NeuesElement appends a new quantity; the last number is then its number. The new name has to
    // be found at that number by both lookups.
    ASSERT_TRUE(e.NeuesElement("Parameter").has_value());
    const short neu = e.AnzahlGrößen();
    prüfen({{qPrintable(e.NameN(neu)), neu, neu}}, "neu");
}

// Quantities b, A, a, Ä: capitals before small letters, umlauts after z, ties in list order.
class Listen : public EngineModell {
protected:
    void SetUp() override
    {
        EngineModell::SetUp();
        zeile("M", "Parameter", "P1;pb;m/s;1;Skalar;;1");
        zeile("M", "Parameter", "P2;pA;km;1;Vektor;;1;1;1");
        zeile("M", "Parameter", "P3;pa;s;1;Skalar;;1");
        zeile("M", "Referenz", "P4;pR;;;;");
        zeile("M", "Parameter", "P5;pÄ;kg;1;Vektor;;1;1;1");
        e.setHauptModellName("M");
        ASSERT_EQ(e.AnzahlGrößen(), 5);
        // Names as the test needs them; the line reader would put them in proper case.
        e.setNameN(1, "b");
        e.setNameN(2, "A");
        e.setNameN(3, "a");
        e.setNameN(4, "R");
        e.setNameN(5, "Ä");
    }
    cBerechnung e;
};

TEST_F(Listen, NamenSortiertNachAuswahl)
{
    struct Fall {
        // vektoren and skalare choose which kinds a list includes; -1 means include.
        short vektoren, skalare;
        const char* namen;
        const char* schlüssel;
        const char* nummern;
    };
    // Sorted, the names come out as A, a, b, Ä. The keys and numbers follow the same order, and
    // "a" resolves to A's number 2.
    const Fall fälle[] = {
        {-1, -1, "A;a;b;Ä", "Vektor;Skalar;Skalar;Vektor", "2;2;1;5"},
        {-1, 0, "A;Ä", "Vektor;Vektor", "2;5"},
        {0, -1, "a;b", "Skalar;Skalar", "2;1"},
        {0, 0, "", "", ""},
        {1, 1, "", "", ""}, // only -1 counts as true
    };
    for (const Fall& f : fälle) {
        // ListeNamen, ListeSchlüssel and ListeNummern must agree case by case for the same
        // selection.
        EXPECT_EQ(e.ListeNamen(f.vektoren, f.skalare), f.namen) << f.namen;
        EXPECT_EQ(e.ListeSchlüssel(f.vektoren, f.skalare), f.schlüssel) << f.namen;
        // Each name is looked up again without regard to case: "a" finds "A" (number 2).
        EXPECT_EQ(e.ListeNummern(f.vektoren, f.skalare), f.nummern) << f.namen;
    }
}

TEST_F(Listen, FrischeListenSuchenJedenNamenNeu)
{
    // "A" and "a" are equal without regard to case: both give the first of them, number 2.
    EXPECT_EQ(e.ListeNummern(-1, -1), "2;2;1;5");
    // Like ListeNummern, the Alt lists look each listed name up again, so "a" borrows A's key and
    // symbol: Vektor and pA instead of Skalar and pa.
    EXPECT_EQ(e.ListeNummernAlt(-1, -1), "2;2;1;5");
    EXPECT_EQ(e.ListeSchlüsselAlt(-1, -1), "Vektor;Vektor;Skalar;Vektor");
    EXPECT_EQ(e.ListeZeichenAlt(-1, -1), "pA;pA;pb;pÄ");
    // With skalare 0 only the two vectors remain, so the list holds km and kg.
    EXPECT_EQ(e.ListeEinheitenAlt(-1, 0), "km;kg");
    EXPECT_EQ(e.ListeNummern(0, 0), "");
}

// ListeZeichen and ListeEinheiten take no selection of their own. They use the numbers remembered
// from the last ListeNamen or ListeSchlüssel call, so "a" shows its own symbol pa, and units come
// back formatted, as m / s.
TEST_F(Listen, ZeichenUndEinheitenFolgenDerLetztenNamensliste)
{
    EXPECT_EQ(e.ListeZeichen(), ""); // no name list yet
    EXPECT_EQ(e.ListeNamen(-1, -1), "A;a;b;Ä");
    // Each list made from the remembered numbers starts with an empty entry before the first
    // value.
    EXPECT_EQ(e.ListeZeichen(), ";pA;pa;pb;pÄ");
    EXPECT_EQ(e.ListeEinheiten(), ";km;s;m / s;kg");
    // ListeSchlüssel also replaces the remembered numbers, here with the two scalars a and b.
    e.ListeSchlüssel(0, -1);
    EXPECT_EQ(e.ListeZeichen(), ";pa;pb");
    // An empty selection clears the remembered numbers, so the symbol list becomes empty again.
    e.ListeNamen(0, 0);
    EXPECT_EQ(e.ListeZeichen(), "");
}

TEST_F(Listen, ReferenzOhneArtNurInListeGrößen)
{
    EXPECT_FALSE(e.ListeNamen(-1, -1).contains("R"));
    // ListeGrößen lists every quantity of one model, including R without a kind, in the same sort
    // order. It matches the model name in exact case only.
    EXPECT_EQ(e.ListeGrößen("M"), "A;R;a;b;Ä");
    EXPECT_EQ(e.ListeGrößen("m"), "");
}

TEST_F(Listen, GleicheNamenZweimalGelistetErsteNummer)
{
    // After the renames, quantities 3 and 1 are both named s, and both list entries resolve to the
    // first number, 1.
    e.setNameN(3, "s");
    e.setNameN(1, "s");
    EXPECT_EQ(e.ListeNamen(0, -1), "s;s");
    EXPECT_EQ(e.ListeNummernAlt(0, -1), "1;1");
}

TEST_F(Listen, ZeichenNachNeuemEinlesenUnbekannt)
{
    // The remembered numbers outlive a re-read of the model store.
    e.ListeNamen(-1, -1); // remembers numbers 2, 3, 1, 5
    mModellraum::zurücksetzen();
    zeile("N", "Parameter", "Einzig;e;m;1;Skalar;;1");
    e.setHauptModellName("N");
    ASSERT_EQ(e.AnzahlGrößen(), 1);
    // After the re-read only number 1 exists. Numbers 2, 3 and 5 are out of range and give
    // Unbekannt, while number 1 gives the new symbol e.
    EXPECT_EQ(e.ListeZeichen(), ";Unbekannt;Unbekannt;e;Unbekannt");
}

TEST_F(Abfragen, WertNachTeilwortInEinheit)
{
    autoModell();
    cBerechnung e;
    e.setHauptModellName("Auto");
    // The values are shown multiplied by the factor, so Weg reads (2; 4; 6).
    e.setSIFaktorN(2, 2.0); // Weg: stored (1; 2; 3), shown doubled
    // The length is √(2² + 4² + 6²) = √56 = 2·√14.
    const double betrag = 2.0 * std::sqrt(14.0);

    struct Fall {
        short nummer;
        const char* teil;
        double wert;
    };
    // A scalar returns x for any word. For vectors, single letters match in any case, Betrag
    // matches only in exact case, and other words give 0. The angles are ratios, so doubling
    // leaves them at atan2(2, 1) and atan(2/√(1² + 3²)). Numbers outside 1 to 5 give 0.
    const Fall fälle[] = {
        {1, "x", 36.0}, {1, "Richtungswinkel", 36.0}, {1, "unsinn", 36.0}, // scalar: any word
        {2, "x", 2.0},  {2, "X", 2.0},  {2, "y", 4.0},  {2, "Y", 4.0},  {2, "z", 6.0},
        {2, "Betrag", betrag}, {2, "betrag", 0.0}, {2, "", 0.0}, {2, "xx", 0.0},
        {2, "Richtungswinkel", std::atan2(2.0, 1.0)},
        {2, "Höhenwinkel", std::atan(2.0 / std::sqrt(10.0))},
        {0, "x", 0.0}, {6, "x", 0.0}, {-1, "x", 0.0},
    };
    for (const Fall& f : fälle)
        EXPECT_NEAR(e.GrößenAbfrageN(f.nummer, f.teil), f.wert, 1e-12) << f.nummer << f.teil;
    EXPECT_EQ(e.GrößenAbfrage("WEG", "y"), 4.0);
    EXPECT_EQ(e.GrößenAbfrage("s", "y"), 0.0); // a symbol is no name
}

TEST_F(Abfragen, WertZuweisenTeiltDurchFaktor)
{
    // Kraft has factor 2 and limits of ±9999 on every axis, so none of the writes below hits a
    // limit.
    zeile("M", "Parameter", "Kraft;F;N;2;Vektor;;0;0;0;;;-9999;9999;-9999;9999;-9999;9999");
    cBerechnung e;
    e.setHauptModellName("M");
    // The written value is divided by the factor before it is stored: 10 / 2 = 5.
    e.WertZuweisen(1, "x", 10.0);
    EXPECT_EQ(e.GrößenAbfrageN(1, "x"), 10.0);
    e.setSIFaktorN(1, 1.0);
    EXPECT_EQ(e.XN(1), 5.0); // stored value

    e.setSIFaktorN(1, 2.0);
    e.WertZuweisen(1, "Y", 8.0);
    e.WertZuweisen(1, "z", 4.0);
    // An unknown component word and the out-of-range number 7 change nothing; the checks below see
    // only the Y and z writes.
    e.WertZuweisen(1, "unsinn", 100.0);
    e.WertZuweisen(7, "x", 100.0);
    EXPECT_EQ(e.YN(1), 8.0);
    EXPECT_EQ(e.ZN(1), 4.0);
    EXPECT_EQ(e.XN(1), 10.0);

    // The shown vector is (10; 8; 4). Doubling its length scales each component by 2, so x goes
    // from 10 to 20.
    e.WertZuweisen(1, "Betrag", 2.0 * e.BetragN(1)); // doubles every component
    EXPECT_NEAR(e.XN(1), 20.0, 1e-9);
    e.WertZuweisen(1, "Richtungswinkel", 0.0); // angles are not scaled
    EXPECT_NEAR(e.RichtungswinkelN(1), 0.0, 1e-12);

    // With factor 0 the write is dropped instead of dividing by zero, so x keeps its stored 10 and
    // does not become 0.5.
    e.setSIFaktorN(1, 0.0); // a factor 0 blocks every write
    e.WertZuweisen(1, "x", 1.0);
    e.setSIFaktorN(1, 1.0);
    EXPECT_NE(e.XN(1), 0.5);
}

TEST_F(Abfragen, SkalarNimmtJedesTeilwortAlsX)
{
    zeile("M", "Parameter", "Masse;m;kg;1;Skalar;;1");
    cBerechnung e;
    e.setHauptModellName("M");
    // A scalar has only x, so even an angle word writes to it.
    e.WertZuweisen(1, "Höhenwinkel", 7.0);
    EXPECT_EQ(e.XN(1), 7.0);
}

TEST_F(Abfragen, TabellenbereichUndAbfrage)
{
    // The table has the points (0; 5) and (10; 2). Moment is a table-driven intermediate quantity
    // over Drehzahl.
    mTabellenRaum::TabellenZeileHinzufügen("Kennlinie", "Zeile", "0;5");
    mTabellenRaum::TabellenZeileHinzufügen("Kennlinie", "Zeile", "10;2");
    zeile("M", "Parameter", "Drehzahl;n;1/s;1;Skalar;;1");
    zeile("M", "Zwischengröße", "Moment;M;Tabelle;Drehzahl;;Kennlinie;Nm;1;Skalar");
    cBerechnung e;
    e.setHauptModellName("M");
    e.setTabellenKapitelN(2, "Kennlinie"); // loads the points
    // The range queries look up the quantity name in any case. An unknown name gives 0.
    EXPECT_EQ(e.TabelleMinX("moment"), 0.0);
    EXPECT_EQ(e.TabelleMaxX("Moment"), 10.0);
    EXPECT_EQ(e.TabelleMinY("Moment"), 2.0);
    EXPECT_EQ(e.TabelleMaxY("Moment"), 5.0);
    EXPECT_EQ(e.TabelleMaxY("Unbekannt"), 0.0);
    // Linear interpolation at 5, halfway from 0 to 10: 5 + (2 − 5)·0.5 = 3.5.
    EXPECT_DOUBLE_EQ(e.TabellenAbfrage("MOMENT", 5.0), 3.5);
    EXPECT_EQ(e.TabellenAbfrage("Unbekannt", 5.0), 0.0);
}

TEST_F(Abfragen, PaareUndBaum)
{
    // The pairs follow line order: 1 is A→B, 2 is A→C, 3 is B→D. Pair numbers outside 1 to 3 give
    // empty names.
    zeile("A", "Untermodell", "B");
    zeile("A", "Untermodell", "C");
    zeile("B", "Untermodell", "D");
    cBerechnung e;
    e.setHauptModellName("A");
    ASSERT_EQ(e.AnzahlModellPaare(), 3);
    EXPECT_EQ(e.ModellPaarVon(3), "B");
    EXPECT_EQ(e.ModellPaarNach(3), "D");
    EXPECT_EQ(e.ModellPaarVon(4), "");
    EXPECT_EQ(e.ModellPaarNach(0), "");
    // Several links of one sub-model stand in the reverse order of their lines.
    ASSERT_EQ(e.AnzahlModellBaumEinträge(), 4);
    // The tree is depth first from the main model A at depth 1. C comes before B because of the
    // reverse order, and D sits under B at depth 3.
    const char* namen[] = {"A", "C", "B", "D"};
    const short tiefen[] = {1, 2, 2, 3};
    for (short i = 1; i <= 4; ++i) {
        EXPECT_EQ(e.ModellBaumName(i), namen[i - 1]);
        EXPECT_EQ(e.ModellBaumTiefe(i), tiefen[i - 1]);
    }
    // A tree index past the last entry gives depth 0.
    EXPECT_EQ(e.ModellBaumTiefe(5), 0);
}

TEST_F(Abfragen, LinksUndReihenfolgeOhneAblaufAntwortenNeutral)
{
    autoModell();
    cBerechnung e;
    e.setHauptModellName("Auto");
    EXPECT_EQ(e.GrößenLinkObjektName(99, 1), "");
    EXPECT_EQ(e.GrößenLinkRichtung(0, 1), 0);
    EXPECT_EQ(e.ReferenzRichtung(99), 0);
    // Numbers 0 to 6 cover out-of-range values on both sides of the five quantities; none of them
    // gives an order.
    for (short n = 0; n <= 6; ++n) {
        EXPECT_EQ(e.GrößenReihenfolgeN(n), 0);
        EXPECT_EQ(e.ÄnderungsReihenfolgeN(n), 0);
    }
}

// ---- Kind and sub-model edits ----------------------------------------------------------------------

TEST_F(Abfragen, ArtÄndernZuParameterBelegtNurLeereGrenzen)
{
    // Kraft is a formula-driven vector without limits.
    zeile("M", "Zwischengröße", "Kraft;F;Formel;1;;;N;1;Vektor");
    cBerechnung e;
    e.setHauptModellName("M");
    e.setMaximumXN(1, 5.0); // x limits 0 and 5 stay, y and z get the defaults
    // Changing the kind keeps the quantity in place and keeps its count at one.
    e.GrößenArtÄndern(1, "Parameter");
    ASSERT_EQ(e.AnzahlGrößen(), 1);
    EXPECT_EQ(e.GrößenTypN(1), cGröße::Parameter);
    EXPECT_EQ(e.MinimumXN(1), 0.0);
    EXPECT_EQ(e.MaximumXN(1), 5.0);
    EXPECT_EQ(e.MinimumYN(1), -9999.0);
    EXPECT_EQ(e.MaximumZN(1), 9999.0);
}

TEST_F(Abfragen, ArtÄndernNachWort)
{
    struct Fall {
        const char* wort;
        int typ;
        int variante;
    };
    // Each accepted word maps to one kind. Referenz becomes an intermediate quantity with the
    // reference variant, and every other case keeps variant 0.
    const Fall fälle[] = {
        {"Zustand", cGröße::Zustand, 0},          {"ZustandsGröße", cGröße::Zustand, 0},
        {"Zustandsgröße", cGröße::Zustand, 0},    {"Verzweigung", cGröße::Verzweigung, 0},
        {"Formelgröße", cGröße::Zwischengröße, 0}, {"ZwischenGröße", cGröße::Zwischengröße, 0},
        {"Referenz", cGröße::Zwischengröße, cGröße::VarianteReferenz},
    };
    for (const Fall& f : fälle) {
        // leeren clears the store, so each case starts from a fresh Parameter line and a new
        // engine instead of from the previous case's edit.
        leeren();
        zeile("M", "Parameter", "Masse;m;kg;1;Skalar;;1");
        cBerechnung e;
        e.setHauptModellName("M");
        e.GrößenArtÄndern(1, f.wort);
        ASSERT_EQ(e.AnzahlGrößen(), 1) << f.wort;
        EXPECT_EQ(e.GrößenTypN(1), f.typ) << f.wort;
        EXPECT_EQ(e.ZwischengrößenVarianteN(1), f.variante) << f.wort;
        // The name survives each kind change.
        EXPECT_EQ(e.NameN(1), "Masse") << f.wort;
    }
}

TEST_F(Abfragen, VerzweigungVergleichtNullMitNull)
{
    zeile("M", "Parameter", "Masse;m;kg;1;Skalar;;1");
    cBerechnung e;
    e.setHauptModellName("M");
    // The new branch gets "0" for both arguments and both links, and comparison 0.
    e.GrößenArtÄndern(1, "Verzweigung");
    EXPECT_EQ(e.ArgumentName1N(1), "0");
    EXPECT_EQ(e.ArgumentName2N(1), "0");
    EXPECT_EQ(e.VerweisName1N(1), "0");
    EXPECT_EQ(e.VerweisName2N(1), "0");
    EXPECT_EQ(e.VergleichN(1), 0);
}

TEST_F(Abfragen, UnbekannteEditsSchreibenNichtsZurück)
{
    zeile("M", "Parameter", "Masse;m;kg;1;Skalar;;1");
    cBerechnung e;
    e.setHauptModellName("M");
    // A write that a rewrite and re-read would carry into the store shows whether one ran.
    e.setSymbolXN(1, 42.0);
    const auto zeilenVorher = mModellraum::ModellZeilen.front().Inhalt;
    // Kind words must match exactly, so lower-case zustand is refused. The empty word and the
    // number 2, which lies beyond the one quantity, are refused as well.
    e.GrößenArtÄndern(1, "zustand");
    e.GrößenArtÄndern(1, "");
    e.GrößenArtÄndern(2, "Parameter");
    // The second argument chooses between a quantity (1) and a rate (2). The 3, the empty model
    // name, the missing quantity 2 and the missing rate are all refused.
    e.GrößeTeilModellÄndern(1, 3, "M");
    e.GrößeTeilModellÄndern(1, 1, "");
    e.GrößeTeilModellÄndern(2, 1, "N");
    e.GrößeTeilModellÄndern(1, 2, "N"); // there is no rate 1
    // The first store line is unchanged, so the symbol write from before was never carried into
    // the store.
    EXPECT_EQ(mModellraum::ModellZeilen.front().Inhalt, zeilenVorher);
    EXPECT_EQ(e.GrößenTypN(1), cGröße::Parameter);
    EXPECT_EQ(e.GrößeModell(1), "M");
    // The edits above leave the model unmarked as changed.
    EXPECT_FALSE(e.ModellGeändert());
}

TEST_F(Abfragen, TeilModellÄndernVerschiebtInVerknüpftesModell)
{
    zeile("A", "Untermodell", "B");
    zeile("A", "Parameter", "Masse;m;kg;1;Skalar;;1");
    zeile("B", "Parameter", "Länge;l;m;1;Skalar;;1");
    cBerechnung e;
    e.setHauptModellName("A");
    ASSERT_EQ(e.GrößeModell(e.GrößenNummer("Masse")), "A");
    // The Masse quantity moves from A into its linked sub-model B.
    e.GrößeTeilModellÄndern(e.GrößenNummer("Masse"), 1, "B");
    // Moving does not change the count.
    EXPECT_EQ(e.AnzahlGrößen(), 2);
    EXPECT_EQ(e.GrößeModell(e.GrößenNummer("Masse")), "B");
    // ListeGrößen for B now includes Masse in sort order.
    EXPECT_EQ(e.ListeGrößen("B"), "Länge;Masse");
    // The move leaves the model unmarked as changed, and discarding changes keeps it that way.
    EXPECT_FALSE(e.ModellGeändert());
    e.ModellÄnderungenVerwerfen();
    EXPECT_FALSE(e.ModellGeändert());
}

TEST_F(Abfragen, TeilModellÄndernVerschiebtÄnderung)
{
    zeile("A", "Untermodell", "B");
    zeile("A", "Zustand", "Weg;s;m;1;Skalar;;0");
    zeile("A", "Änderung", "Fahren;ds;Weg;1");
    zeile("B", "Zustand", "Weg;s;m;1;Skalar;;0");
    cBerechnung e;
    e.setHauptModellName("A");
    ASSERT_EQ(e.AnzahlÄnderungen(), 1);
    // The rate Fahren targets quantity 1, which is A's Weg.
    ASSERT_EQ(e.ÄnderungsZielgrößeN(1), 1);
    // With 2 as the second argument, number 1 is the rate, not the quantity.
    e.GrößeTeilModellÄndern(1, 2, "B");
    ASSERT_EQ(e.AnzahlÄnderungen(), 1);
    EXPECT_EQ(e.ÄnderungModell(1), "B");
    EXPECT_EQ(e.GrößeModell(e.ÄnderungsZielgrößeN(1)), "B"); // now changes B's state
}

} // namespace
} // namespace Applikation
