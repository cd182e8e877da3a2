// The library's grid table: cell addressing and the row texts, column widths, click marking
// and the grid drawn off-screen.
#include "library/modeleditor/sTabelle.h"

#include <gtest/gtest.h>
#include <numeric>
#include <utility>

using Quindel::sTabelle;

namespace {

struct Gitter : ::testing::Test {
    sTabelle t;
    int meldungen = 0;
    short zeile = -1, spalte = -1;

    void SetUp() override
    {
        t.Markierung.verbinden([this](short& z, short& s) {
            ++meldungen;
            zeile = z;
            spalte = s;
        });
    }

    void größe(short zeilen, short spalten)
    {
        t.setAnzahlZeilen(zeilen);
        t.setAnzahlSpalten(spalten);
    }

    // Middle of a cell as last drawn, millimetres.
    QPointF mitte(int z, int s) const
    {
        return {(t.Spaltenanfänge()[s - 1] + t.Spaltenanfänge()[s]) / 2,
                (t.Zeilenoberkanten()[z - 1] + t.Zeilenoberkanten()[z]) / 2};
    }
};

} // namespace

TEST_F(Gitter, ZellenÜberNamen)
{
    t.eigenschaftSetzen("AnzahlZeilen", 3);
    t.eigenschaftSetzen("AnzahlSpalten", 2);
    t.eigenschaftSetzen("AnzahlSpalten", -2);
    EXPECT_EQ(t.AnzahlSpalten(), 2);
    t.setWert(99, 99, "rechts unten");
    EXPECT_EQ(t.aufrufen("Wert", {99, 99})->toString(), "rechts unten");
    t.aufrufen("Wert", {0, 0, "per Name"});
    EXPECT_EQ(t.Wert(1, 1), "per Name");
    EXPECT_EQ(t.eigenschaft("AnzahlZeilen")->toInt(), 3);
}

TEST_F(Gitter, SpaltenTeilenSichDieBreiteNachIhremBreitestenText)
{
    größe(2, 2);
    for (double b : t.Spaltenbreiten())
        EXPECT_DOUBLE_EQ(b, 50);
    t.setWert(1, 1, "WWWW");
    t.setWert(2, 2, "W");
    t.setWert(1, 2, "");
    const auto& b = t.Spaltenbreiten();
    EXPECT_NEAR(std::accumulate(b.begin(), b.end(), 0.0), 100, 1e-9);
    EXPECT_NEAR(b[0] / b[1], 4, 0.1);
    // Adding rows leaves the widths; the next assignment measures again.
    t.setAnzahlZeilen(3);
    t.setAnzahlSpalten(2);
    const double vorher = b[0];
    t.setAnzahlZeilen(4);
    EXPECT_DOUBLE_EQ(b[0], vorher);
    t.setWert(4, 2, "WWWWWWWWWWWW");
    EXPECT_LT(b[0], vorher);
}

TEST_F(Gitter, KlickMarkiert)
{
    größe(3, 2);
    t.setÜberschrift(true);
    t.setZeileMarkierbar(true);
    t.Klick(mitte(1, 1).x(), mitte(1, 1).y());
    EXPECT_EQ(meldungen, 1);
    EXPECT_EQ(zeile, 0); // the heading cannot be marked by clicking
    t.Klick(mitte(2, 2).x(), mitte(2, 2).y());
    EXPECT_EQ(zeile, 2);
    EXPECT_EQ(spalte, 0);
    EXPECT_EQ(t.MarkierteZeile(), 2);

    t.setSpalteMarkierbar(true);
    t.Klick(mitte(3, 2).x(), mitte(3, 2).y());
    EXPECT_EQ(zeile, 3);
    EXPECT_EQ(spalte, 2);
    // Below the last row, right of the last column, on a column's left edge: nothing there.
    t.Klick(mitte(2, 2).x(), t.Zeilenoberkanten()[3] + 1);
    EXPECT_EQ(zeile, 0);
    EXPECT_EQ(spalte, 2);
    t.Klick(t.Spaltenanfänge()[2] + 1, mitte(2, 1).y());
    EXPECT_EQ(zeile, 2);
    EXPECT_EQ(spalte, 0);
    t.Klick(t.Spaltenanfänge()[1], mitte(2, 1).y());
    EXPECT_EQ(spalte, 0);

    // Neither markable: a click clears the marking and still reports.
    t.setZeileMarkierbar(false);
    t.setSpalteMarkierbar(false);
    t.setMarkierteZeile(2);
    const int vorher = meldungen;
    t.Klick(mitte(2, 2).x(), mitte(2, 2).y());
    EXPECT_EQ(meldungen, vorher + 1);
    EXPECT_EQ(t.MarkierteZeile(), 0);
    EXPECT_EQ(zeile, 0);

    // The handler's arguments are the marking itself.
    t.Markierung.verbinden([](short& z, short&) { z = 3; });
    t.Klick(1, 1);
    EXPECT_EQ(t.MarkierteZeile(), 3);
}

TEST_F(Gitter, GitterOffscreen)
{
    t.resize(300, 200);
    größe(3, 2);
    t.setÜberschrift(true);
    t.setWert(1, 1, "Zeit");
    t.setWert(1, 2, "Weg");
    t.setWert(2, 1, "1");
    t.setMarkierteZeile(2);
    t.setMarkierteSpalte(1);
    const QImage& bild = t.Leinwand();
    const double pxProMm = 1 / sTabelle::MillimeterProPixel();
    const int kopf = int(t.Zeilenoberkanten()[1] * pxProMm);
    ASSERT_GT(kopf, 4);
    // The heading band across the width, the marked cell under it, the rest of the row white.
    EXPECT_EQ(bild.pixelColor(2, kopf / 2), QColor(200, 200, 200));
    EXPECT_EQ(bild.pixelColor(295, kopf / 2), QColor(200, 200, 200));
    EXPECT_EQ(bild.pixelColor(2, kopf + kopf / 2), QColor(255, 200, 0));
    EXPECT_EQ(bild.pixelColor(295, kopf + kopf / 2), QColor(Qt::white));
    // Setting the heading row as marked from outside highlights it.
    t.setMarkierteZeile(1);
    EXPECT_EQ(t.Leinwand().pixelColor(2, kopf / 2), QColor(255, 200, 0));
    // A column boundary runs over the whole height.
    const int grenze = int(t.Spaltenanfänge()[1] * pxProMm + 0.5);
    bool linie = false;
    for (int x = grenze - 1; x <= grenze + 1; ++x)
        linie = linie || t.Leinwand().pixelColor(x, 190) == QColor(Qt::black);
    EXPECT_TRUE(linie);
}
