// The grid table's cells without a canvas: addressing, the row texts and their separator,
// counts, column widths by a measure, and the hit test on the last drawing's edges.
#include "library/modeleditor/Tabellenzellen.h"

#include <gtest/gtest.h>
#include <array>

using Quindel::Tabellenzellen;

namespace {

// Every character one unit wide.
double länge(const QString& t) { return t.size(); }

} // namespace

TEST(Tabellenzellen, OhneZellenGibtEsNichts)
{
    for (auto [zeilen, spalten] : {std::pair{0, 3}, std::pair{2, 0}, std::pair{0, 0}}) {
        Tabellenzellen z;
        z.setAnzahlZeilen(zeilen);
        z.setAnzahlSpalten(spalten);
        EXPECT_FALSE(z.setWert(1, 1, "x"));
        EXPECT_EQ(z.Wert(1, 1), "");
        z.setAnzahlZeilen(1);
        z.setAnzahlSpalten(1);
        EXPECT_EQ(z.Wert(1, 1), "") << zeilen << spalten;
    }
}

TEST(Tabellenzellen, NummernWerdenInDenBereichGeholt)
{
    Tabellenzellen z;
    z.setAnzahlZeilen(3);
    z.setAnzahlSpalten(2);
    z.setWert(0, 0, "links oben");
    z.setWert(99, 99, "rechts unten");
    z.setWert(-5, 2, "oben rechts");
    EXPECT_EQ(z.Wert(1, 1), "links oben");
    EXPECT_EQ(z.Wert(3, 2), "rechts unten");
    EXPECT_EQ(z.Wert(1, 2), "oben rechts");
    EXPECT_EQ(z.Wert(0, 0), "links oben");
    EXPECT_EQ(z.Wert(-32768, 32767), "oben rechts");
}

TEST(Tabellenzellen, ZeilentexteUndTrenner)
{
    Tabellenzellen z;
    z.setAnzahlZeilen(1);
    z.setAnzahlSpalten(4);
    struct Schritt {
        int spalte;
        const char* wert;
        std::array<const char*, 4> zellen;
    };
    const Schritt schritte[] = {
        {1, "a", {"a", "", "", ""}},       // the first cell of an empty row
        {4, "X", {"a", "X", "", ""}},      // beyond the row's cells: appended as its next cell
        {3, "c", {"a", "X", "c", ""}},
        {2, "b", {"a", "b", "c", ""}},     // within the row: replaced
        {3, "p|q", {"a", "b", "p", "q"}},  // a separator in the value makes two cells
        {1, "", {"", "b", "p", "q"}},
        {4, "", {"", "b", "p", ""}},
    };
    for (const Schritt& s : schritte) {
        EXPECT_TRUE(z.setWert(1, s.spalte, s.wert));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(z.Wert(1, k + 1), s.zellen[k]) << s.wert << " Zelle " << k + 1;
    }
    EXPECT_EQ(z.Zellen(1), QStringList({"", "b", "p", ""}));
}

TEST(Tabellenzellen, NeueAnzahlBehältWasBleibtNegativeWirdAbgelehnt)
{
    Tabellenzellen z;
    z.setAnzahlZeilen(2);
    z.setAnzahlSpalten(2);
    z.setWert(2, 2, "b");
    EXPECT_FALSE(z.setAnzahlZeilen(-1));
    EXPECT_FALSE(z.setAnzahlSpalten(-3));
    EXPECT_EQ(z.AnzahlZeilen(), 2);
    EXPECT_EQ(z.AnzahlSpalten(), 2);
    z.setAnzahlZeilen(5);
    EXPECT_EQ(z.Wert(2, 2), "b");
    EXPECT_EQ(z.Zeilenoberkanten().size(), 6u);
    EXPECT_EQ(z.Spaltenanfänge().size(), 3u);
    z.setAnzahlZeilen(1);
    z.setAnzahlZeilen(2);
    EXPECT_EQ(z.Wert(2, 2), "");
}

TEST(Tabellenzellen, SpaltenbreitenNachDemBreitestenText)
{
    Tabellenzellen z;
    z.setAnzahlSpalten(4);
    z.SpaltenbreitenBerechnen(länge);
    EXPECT_EQ(z.Spaltenbreiten(), std::vector<double>(4, 25)); // no rows
    z.setAnzahlZeilen(2);
    z.SpaltenbreitenBerechnen(länge);
    EXPECT_EQ(z.Spaltenbreiten(), std::vector<double>(4, 25)); // all cells empty
    z.setWert(1, 1, "abc");
    z.setWert(2, 1, "abcdef");
    z.setWert(2, 2, "ab");
    z.setWert(1, 3, "xx"); // appended as cell 2 of row 1
    z.SpaltenbreitenBerechnen(länge);
    EXPECT_EQ(z.Spaltenbreiten(), std::vector<double>({75, 25, 0, 0}));
}

TEST(Tabellenzellen, TrefferAufDenKantenDerLetztenZeichnung)
{
    Tabellenzellen z;
    z.setAnzahlZeilen(2);
    z.setAnzahlSpalten(2);
    z.Zeilenoberkanten() = {0, 4, 8};
    z.Spaltenanfänge() = {0, 30, 80};
    struct Fall {
        double wert;
        int zeile, spalte;
    };
    const Fall fälle[] = {{0, 1, 0}, {3.9, 1, 1}, {4, 2, 1}, {7.9, 2, 1}, {8, 0, 1},
                          {30, 0, 0}, {31, 0, 2}, {80, 0, 0}, {-1, 0, 0}};
    for (const Fall& f : fälle) {
        EXPECT_EQ(z.ZeileBei(f.wert), f.zeile) << f.wert;
        EXPECT_EQ(z.SpalteBei(f.wert), f.spalte) << f.wert;
    }
}
