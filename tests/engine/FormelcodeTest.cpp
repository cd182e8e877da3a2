// The coded formula: cells, bounds and the evaluation order.
#include "engine/cAenderung.h"
#include "engine/cGroesse.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Applikation;

namespace {

// One formula element as these tests write it into the coded form.
struct Element {
    int art;   // column 4: 1 vector, 2 scalar, 3 operator, 4 bracket
    int code;  // column 2: operator code
    int tiefe; // column 5
};

// Writes each element into its own row, counting rows from 1, and fills only columns 2, 4 and 5.
// The count of elements is set before ReihenfolgeFestlegen is called, so the order is built from
// exactly these rows.
void kodieren(Formelcode& f, const std::vector<Element>& elemente)
{
    int k = 0;
    for (const Element& e : elemente) {
        ++k;
        f.setCodierung(k, 2, e.code);
        f.setCodierung(k, 4, e.art);
        f.setCodierung(k, 5, e.tiefe);
    }
    f.AnzahlElemente = static_cast<short>(elemente.size());
    f.ReihenfolgeFestlegen();
}

// Reads the order rows 1 to AnzahlOperationen, three columns each, so that a test can compare the
// whole evaluation order in one expectation.
std::vector<std::vector<short>> schritte(const Formelcode& f)
{
    std::vector<std::vector<short>> liste;
    for (int s = 1; s <= f.AnzahlOperationen; ++s)
        liste.push_back({f.Reihenfolge(s, 1), f.Reihenfolge(s, 2), f.Reihenfolge(s, 3)});
    return liste;
}

// An operator has kind 3 and its own code, a value has kind 2 with code 0, and a bracket has kind
// 4 with code 1.
const Element op(int code, int tiefe = 0) { return {3, code, tiefe}; }
const Element wert(int tiefe = 0) { return {2, 0, tiefe}; }
const Element klammer(int tiefe) { return {4, 1, tiefe}; }

TEST(Formelcode, ProduktVorSumme)
{
    cGröße g;
    kodieren(g, {wert(), op(1), wert(), op(3), wert()});
    // Elements 1 to 5 are value, op(1), value, op(3), value. The first step {4,3,5} applies
    // operator 4 to elements 3 and 5. The second step {2,1,4} then applies operator 2 to element 1
    // and to the result held at element 4. Element 2 holds the final result.
    EXPECT_EQ(schritte(g), (std::vector<std::vector<short>>{{4, 3, 5}, {2, 1, 4}}));
    EXPECT_EQ(g.Endwert(), QStringLiteral("2"));
    EXPECT_EQ(g.AnzahlOperationen, 2);
}

TEST(Formelcode, RateOrdnetWieGröße)
{
    cÄnderung a;
    kodieren(a, {wert(), op(1), wert(), op(3), wert()});
    EXPECT_EQ(schritte(a), (std::vector<std::vector<short>>{{4, 3, 5}, {2, 1, 4}}));
}

TEST(Formelcode, FunktionenVorDerSumme)
{
    // sin ( x ) + Wurzel ( y )
    cGröße g;
    // The elements are numbered 1 op(9), 2 "(", 3 value, 4 ")", 5 op(1), 6 op(7), 7 "(", 8 value,
    // 9 ")". Both functions run before the sum at element 5, which combines elements 1 and 6.
    kodieren(g, {op(9), klammer(1), wert(1), klammer(1), op(1), op(7), klammer(1), wert(1), klammer(1)});
    const auto s = schritte(g);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0][0], 1);
    EXPECT_EQ(s[1][0], 6);
    EXPECT_EQ(s[2], (std::vector<short>{5, 1, 6}));
    EXPECT_EQ(g.EndwertNummer(), 5);
}

TEST(Formelcode, EinOperandOhneOperator)
{
    cÄnderung a;
    // A single element of kind 1 needs no operation, so element 1 is itself the result.
    kodieren(a, {{1, 0, 0}});
    EXPECT_EQ(a.AnzahlOperationen, 0);
    EXPECT_EQ(a.Endwert(), QStringLiteral("1"));
}

TEST(Formelcode, Grenzen)
{
    cGröße g;
    bool ok = true;
    // Row 0 gives an invalid value but leaves ok true. Row 101 and column 7 set ok to false, so
    // rows 1 to 100 and columns 1 to 6 are the accepted cells.
    EXPECT_FALSE(g.Codierung(0, 1, &ok).isValid());
    EXPECT_TRUE(ok);
    g.Codierung(101, 1, &ok);
    EXPECT_FALSE(ok);
    g.Codierung(1, 7, &ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(g.setCodierung(101, 1, 1));
    EXPECT_TRUE(g.setCodierung(100, 6, Nullwert()));
    EXPECT_TRUE(istNullwert(g.Codierung(100, 6)));
    // Only the cell that was written holds the null marker; its neighbour does not.
    EXPECT_FALSE(istNullwert(g.Codierung(99, 6)));
    // Order row -1 gives 0 and keeps ok true, while order column 4 is out of range.
    EXPECT_EQ(g.Reihenfolge(-1, 1, &ok), 0);
    EXPECT_TRUE(ok);
    g.Reihenfolge(1, 4, &ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(g.setReihenfolge(101, 1, 1));
}

TEST(Formelcode, EndwertAusText)
{
    cGröße g;
    // A rejected text, whether it is not a number or is as large as 40000, leaves the earlier
    // result element 12 in place.
    EXPECT_TRUE(g.setEndwert(QStringLiteral("12")));
    EXPECT_EQ(g.EndwertNummer(), 12);
    EXPECT_FALSE(g.setEndwert(QStringLiteral("zwölf")));
    EXPECT_FALSE(g.setEndwert(QStringLiteral("40000")));
    EXPECT_EQ(g.Endwert(), QStringLiteral("12"));
}

TEST(Formelcode, StufenWerdenBegrenzt)
{
    cÄnderung a;
    // Levels out of range are clamped. Level 7 is stored where level 5 reads it, and level 0 is
    // stored where level -1 reads it.
    a.setKopieV(7, 1);
    EXPECT_EQ(a.KopieV(5), 1);
    a.setKopieX(0, 2.5);
    EXPECT_EQ(a.KopieX(-1), 2.5);
}

} // namespace
