// The table store: distinct names, their sorted list, free names and removal.
#include "tests/engine/cBerechnungZugang.h"

using namespace Applikation;
using namespace Applikation::mTabellenRaum;

namespace {

class TabellenRaum : public LeereRäume {
protected:
    // Adds one line of kind "Zeile" to the named table, with the value "0;0" unless one is given;
    // the ASSERT_TRUE leaves only this helper, so a refused line fails the test but the test goes
    // on.
    static void tz(const QString& name, const QString& wert = QStringLiteral("0;0"))
    {
        ASSERT_TRUE(TabellenZeileHinzufügen(name, QStringLiteral("Zeile"), wert));
    }
};

TEST_F(TabellenRaum, LeererStore)
{
    EXPECT_EQ(ListeTabellen(), QStringLiteral("<Leer>"));
    EXPECT_EQ(AnzahlTabellen(), QStringLiteral("0"));
    EXPECT_EQ(TabellenName(1), QString());
}

// Four lines give three names. TabellenName counts from 1 in the order the names first appear
// (Tabelle2, Kurve, Tabelle1), while ListeTabellen sorts them with "<Leer>" first. Numbers 0 and 4
// give an empty string.
TEST_F(TabellenRaum, NamenInReihenfolgeUndSortiert)
{
    tz(QStringLiteral("Tabelle2"));
    tz(QStringLiteral("Kurve"));
    tz(QStringLiteral("Tabelle2"));
    tz(QStringLiteral("Tabelle1"));
    EXPECT_EQ(ListeTabellen(), QStringLiteral("<Leer>;Kurve;Tabelle1;Tabelle2"));
    EXPECT_EQ(AnzahlTabellen(), QStringLiteral("3"));
    EXPECT_EQ(TabellenName(1), QStringLiteral("Tabelle2"));
    EXPECT_EQ(TabellenName(3), QStringLiteral("Tabelle1"));
    EXPECT_EQ(TabellenName(0), QString());
    EXPECT_EQ(TabellenName(4), QString());
}

TEST_F(TabellenRaum, GroßUndKleinschreibungSindZweiTabellen)
{
    tz(QStringLiteral("A"));
    tz(QStringLiteral("a"));
    EXPECT_EQ(AnzahlTabellen(), QStringLiteral("2"));
    EXPECT_TRUE(TabelleVorhanden(QStringLiteral("a")));
    EXPECT_FALSE(TabelleVorhanden(QStringLiteral("B")));
}

// The free name takes the lowest unused number after the stem, from 1: with only Tabelle2 present
// it is Tabelle1, and with Tabelle1 and Tabelle2 it is Tabelle3.
TEST_F(TabellenRaum, FreierTabellenName)
{
    EXPECT_EQ(FreierTabellenName(QStringLiteral("Tabelle")), QStringLiteral("Tabelle1"));
    tz(QStringLiteral("Tabelle2"));
    EXPECT_EQ(FreierTabellenName(QStringLiteral("Tabelle")), QStringLiteral("Tabelle1"));
    tz(QStringLiteral("Tabelle1"));
    EXPECT_EQ(FreierTabellenName(QStringLiteral("Tabelle")), QStringLiteral("Tabelle3"));
}

TEST_F(TabellenRaum, LöschenBehältReihenfolge)
{
    tz(QStringLiteral("A"), QStringLiteral("1;1"));
    tz(QStringLiteral("B"), QStringLiteral("2;2"));
    tz(QStringLiteral("A"), QStringLiteral("3;3"));
    tz(QStringLiteral("C"), QStringLiteral("4;4"));
    // An unknown name deletes nothing. Deleting A below removes both of its lines, and B and C
    // keep their order at 0 and 1.
    TabelleLöschen(QStringLiteral("X"));
    EXPECT_EQ(TabellenZeilenAnzahl(), 4);
    TabelleLöschen(QStringLiteral("A"));
    ASSERT_EQ(TabellenZeilenAnzahl(), 2);
    EXPECT_EQ(TabellenZeilen[0].Wert, QStringLiteral("2;2"));
    EXPECT_EQ(TabellenZeilen[1].Name, QStringLiteral("C"));
}

TEST_F(TabellenRaum, VollerStoreNimmtKeineZeileMehr)
{
    for (int i = 0; i < MaxTabellenZeilen; ++i)
        tz(QStringLiteral("T"));
    // Once the store holds MaxTabellenZeilen lines, it refuses another and reports false.
    EXPECT_FALSE(TabellenZeileHinzufügen(QStringLiteral("T"), QStringLiteral("Zeile"), QStringLiteral("1;1")));
    EXPECT_EQ(TabellenZeilenAnzahl(), MaxTabellenZeilen);
}

} // namespace
