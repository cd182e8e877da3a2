/*
 * Tests the drawing surfaces and the fitting of captions. AufzeichnendeZeichenfläche keeps each
 * drawing call in pixels together with the pen, fill, raster mode and font current at that call,
 * so the tests check scale and state without any rendering. MalerZeichenfläche paints on a QImage,
 * whose pixels are read only after the block that holds the surface has closed. The caption tests
 * give beschriftungEinpassen made-up width functions, so each case is checked by counting
 * characters; one test works with the fonts that are installed.
 */
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "platform/Beschriftung.h"
#include "platform/MalerZeichenflaeche.h"
#include "platform/Schriften.h"
#include "tests/Fallnamen.h"

#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

using Plattform::AufzeichnendeZeichenfläche;
using Plattform::MalerZeichenfläche;
using Plattform::Zeichenfläche;

namespace {

// One scale with a value in its own unit and the pixel position it must give; the name labels the
// instance.
struct MaßstabFall {
    const char* name;
    Zeichenfläche::Maßstab maßstab;
    double wert;
    double pixel;
};

using Fallnamen::PrintTo;

class MaßstabTest : public ::testing::TestWithParam<MaßstabFall> {};

// The pixel position and the conversion back must both hold, so each direction is the inverse of
// the other.
TEST_P(MaßstabTest, RechnetInPixelUndZurück)
{
    AufzeichnendeZeichenfläche f(QSizeF(200, 100));
    f.setMaßstab(GetParam().maßstab);
    EXPECT_NEAR(f.xPixel(GetParam().wert), GetParam().pixel, 1e-9);
    EXPECT_NEAR(f.xAusPixel(GetParam().pixel), GetParam().wert, 1e-9);
}

// 1500 twips give 100 pixels, so 15 twips make a pixel; 2.54 cm are one inch, 96 pixels.
INSTANTIATE_TEST_SUITE_P(Zeichenflaeche, MaßstabTest,
    ::testing::Values(MaßstabFall{"Twips", Zeichenfläche::Maßstab::Twips, 1500, 100},
                      MaßstabFall{"Pixel", Zeichenfläche::Maßstab::Pixel, 37, 37},
                      MaßstabFall{"Zentimeter", Zeichenfläche::Maßstab::Zentimeter, 2.54, 96}),
    Fallnamen::NachName());

TEST(Zeichenflaeche, BenutzerMaßstabMitUmgedrehterAchse)
{
    AufzeichnendeZeichenfläche f(QSizeF(200, 100));
    // Left -10 and width 20 over 200 pixels give 10 pixels a unit, so x 0 lands at 100; top 5 with
    // height -10 puts y 5 at the top edge and y 0 at 50.
    f.setBenutzerMaßstab(-10, 5, 20, -10); // x from -10 to 10, y from 5 down to -5
    EXPECT_DOUBLE_EQ(f.xPixel(0), 100);
    EXPECT_DOUBLE_EQ(f.yPixel(0), 50);
    EXPECT_DOUBLE_EQ(f.yPixel(5), 0);
    EXPECT_DOUBLE_EQ(f.skalenBreite(), 20);
    // A zero span keeps the previous one instead of dividing by zero.
    f.setBenutzerMaßstab(0, 0, 0, 0);
    // The zero call moves the left edge to 0 but keeps the width of 20, so x 20 lands at 20 × 10 =
    // 200.
    EXPECT_DOUBLE_EQ(f.xPixel(20), 200);
}

TEST(Zeichenflaeche, AufzeichnungHältZustandUndPixel)
{
    // The default scale is twips: corners at 150 and 1500 twips are recorded at 10 and 100 pixels,
    // and text at 300 twips at 20.
    AufzeichnendeZeichenfläche f(QSizeF(100, 100));
    f.setStift(Qt::blue, 2);
    f.setFüllung(Qt::red);
    f.setRastermodus(Zeichenfläche::Rastermodus::MaskeStiftNicht);
    const QPointF ecken[] = {{150, 150}, {1500, 150}, {150, 1500}};
    f.polygon(ecken);
    f.keinStift();
    f.keineFüllung();
    f.setSchrift("Arial", 10, true, false, true);
    f.textGedreht(QPointF(300, 300), "Hallo", 90);

    // Setting the pen, fill or font records no call: only the polygon and the text are there. The
    // polygon keeps the blue pen and red fill of its own time, though both are cleared afterwards.
    ASSERT_EQ(f.aufrufe().size(), 2);
    const auto& p = f.aufrufe()[0];
    EXPECT_EQ(p.art, "polygon");
    EXPECT_EQ(p.punkte, (QList<QPointF>{{10, 10}, {100, 10}, {10, 100}}));
    EXPECT_EQ(p.stift, QColor(Qt::blue));
    EXPECT_EQ(p.stiftBreite, 2);
    EXPECT_EQ(p.füllung, QColor(Qt::red));
    EXPECT_EQ(p.raster, Zeichenfläche::Rastermodus::MaskeStiftNicht);
    const auto& t = f.aufrufe()[1];
    EXPECT_EQ(t.text, "Hallo");
    EXPECT_EQ(t.winkel, 90);
    EXPECT_EQ(t.punkte.front(), QPointF(20, 20));
    EXPECT_TRUE(t.schrift.bold());
    EXPECT_TRUE(t.schrift.underline());
    EXPECT_GT(f.textBreite("Hallo"), f.textBreite("Ha"));

    f.setMaßstab(Zeichenfläche::Maßstab::Pixel);
    // Angle and span are kept as given, the negative span included, and the rectangle is recorded
    // by its two corners.
    f.torte(QRectF(0, 0, 20, 10), 90, -45);
    const auto torte = f.aufrufe("torte");
    ASSERT_EQ(torte.size(), 1);
    EXPECT_EQ(torte[0].punkte, (QList<QPointF>{{0, 0}, {20, 10}}));
    EXPECT_EQ(torte[0].winkel, 90);
    EXPECT_EQ(torte[0].spanne, -45);
}

TEST(Zeichenflaeche, MalerFülltPolygonUndEllipseAufBild)
{
    QImage bild(100, 100, QImage::Format_RGB32);
    {
        MalerZeichenfläche f(bild);
        f.setMaßstab(Zeichenfläche::Maßstab::Pixel);
        f.löschen(Qt::white);
        f.setStift(Qt::black, 1);
        f.setFüllung(Qt::red);
        const QPointF ecken[] = {{10, 10}, {60, 10}, {10, 60}};
        f.polygon(ecken);
        f.setFüllung(Qt::green);
        f.ellipse(QRectF(60, 60, 30, 30));
        f.setFüllung(Qt::blue);
        f.torte(QRectF(0, 60, 40, 40), 0, 90);
        f.keineFüllung();
        f.abgerundetesRechteck(QRectF(70, 5, 20, 20), 4, 4);
    }
    // The pie spans 0° to 90° round the centre (20, 80): (30, 70) lies up and right of it, while
    // (10, 90), down and left, stays white. Point (55, 55) has x + y = 110, beyond the hypotenuse
    // x + y = 70 of the triangle; (80, 5) lies on the top edge of the rounded frame.
    EXPECT_EQ(bild.pixelColor(30, 70), QColor(Qt::blue));  // the quarter above and right
    EXPECT_EQ(bild.pixelColor(10, 90), QColor(Qt::white)); // the rest of the circle
    EXPECT_EQ(bild.pixelColor(20, 20), QColor(Qt::red));
    EXPECT_EQ(bild.pixelColor(55, 55), QColor(Qt::white)); // outside the triangle
    EXPECT_EQ(bild.pixelColor(75, 75), QColor(Qt::green));
    EXPECT_EQ(bild.pixelColor(80, 15), QColor(Qt::white)); // a frame is not filled
    EXPECT_EQ(bild.pixelColor(80, 5), QColor(Qt::black));
}

TEST(Zeichenflaeche, MaskeStiftNichtKehrtZielUm)
{
    QImage bild(20, 20, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        MalerZeichenfläche f(bild);
        f.setMaßstab(Zeichenfläche::Maßstab::Pixel);
        f.keinStift();
        f.setRastermodus(Zeichenfläche::Rastermodus::MaskeStiftNicht);
        f.setFüllung(Qt::white);
        // Only the left half, x 0 to 10, is covered by the rectangle.
        f.rechteck(QRectF(0, 0, 10, 20));
    }
    // white AND NOT white gives black; the untouched half stays white
    EXPECT_EQ(bild.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(bild.pixelColor(15, 5), QColor(Qt::white));
}

TEST(Zeichenflaeche, MalerSchreibtTextInTwips)
{
    QImage bild(200, 50, QImage::Format_RGB32);
    {
        MalerZeichenfläche f(bild);
        f.löschen(Qt::white);
        f.setSchrift("Arial", 14);
        f.setTextfarbe(Qt::black);
        // In twips the point (150, 150) is pixel (10, 10), so no glyph pixel may lie above or left
        // of it.
        f.text(QPointF(150, 150), "XXXX");
        EXPECT_GT(f.textHöhe("X"), 150.0); // twips: more than ten pixels at 14 points
    }
    // Every dark pixel is counted and must lie at or right of and below the start point; more than
    // 20 show that text was drawn.
    int dunkel = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 200; ++x)
            if (bild.pixelColor(x, y).lightness() < 128) {
                ++dunkel;
                EXPECT_GE(x, 10);
                EXPECT_GE(y, 10);
            }
    EXPECT_GT(dunkel, 20);
}

// Widths of ten units per character: the cases read without fonts.
TEST(Beschriftung, PasstZentriertSonstAnfangUndAuslassung)
{
    const auto zehnJeZeichen = [](const QString& t) { return 10.0 * t.size(); };
    // Each text starts at x 5. A text that fits is centred: (200 − 100) / 2 + 5 = 55. The inner
    // margin applies only on shortening: 100 − 2 × 10 leaves 80 units, eight characters "Bremsve…"
    // from x 15. After "name: " the value stays whole and the name is shortened: "Realgesch…: 100
    // km/h" has 20 characters, 200 units. A space before the ellipsis is dropped, so "ab cd" at 40
    // gives "ab…".
    const struct {
        const char* name;
        const char* text;
        double breite;
        double innenrand;
        const char* gezeigt;
        double links;
    } fälle[] = {
        {"passt, zentriert", "Tempolimit", 200, 0, "Tempolimit", 5 + 50},
        {"passt genau", "Tempolimit", 100, 0, "Tempolimit", 5},
        {"passt genau, Innenrand nur beim Kürzen", "Tempolimit", 100, 10, "Tempolimit", 5},
        {"zu breit", "Bremsverzögerung", 100, 0, "Bremsverz…", 5},
        {"zu breit, mit Innenrand", "Bremsverzögerung", 100, 10, "Bremsve…", 15},
        {"kein Leerzeichen vor der Auslassung", "ab cd", 40, 0, "ab…", 5},
        {"nicht einmal ein Zeichen", "Größentyp", 15, 0, "…", 5},
        {"Name gekürzt, Wert ganz", "Realgeschwindigkeit: 100 km/h", 200, 0, "Realgesch…: 100 km/h", 5},
        {"Name gekürzt, mit Innenrand", "Realgeschwindigkeit: 100 km/h", 200, 10, "Realges…: 100 km/h", 15},
        {"vom Namen nur die Auslassung", "Bremsverzögerung: 7 m/s²", 95, 0, "…: 7 m/s²", 5},
        {"nur der Wert", "Größentyp: Skalar", 65, 0, "Skalar", 5},
        {"Wert zu breit: sein Anfang", "Tempolimit: 100 km/h", 50, 0, "100…", 5},
        {"Trenner ohne Wert: Anfang", "Realgeschwindigkeit: ", 100, 0, "Realgesch…", 5},
        {"Doppelpunkt ohne Leerzeichen ist kein Trenner", "Zeit:12,5 s", 60, 0, "Zeit:…", 5},
    };
    // Where even "…: Skalar" (90) exceeds 65 only the value "Skalar" (60) is shown; where the
    // value "100 km/h" (80) exceeds 50 its start "100…" is shown.
    for (const auto& f : fälle) {
        const Plattform::EingepassteBeschriftung e =
            Plattform::beschriftungEinpassen(QString::fromUtf8(f.text), 5, f.breite, zehnJeZeichen, f.innenrand);
        EXPECT_EQ(e.text.toStdString(), f.gezeigt) << f.name;
        EXPECT_DOUBLE_EQ(e.links, f.links) << f.name;
        EXPECT_DOUBLE_EQ(e.breite, zehnJeZeichen(e.text)) << f.name;
        // The shortened flag is set exactly when the shown text differs from the given one.
        EXPECT_EQ(e.gekürzt, e.text != QString::fromUtf8(f.text)) << f.name;
    }
    // An accent stays with its letter.
    EXPECT_EQ(Plattform::beschriftungEinpassen(QStringLiteral("Ae\u0301x"), 0, 30, zehnJeZeichen).text.toStdString(),
              "A…");
}

TEST(Beschriftung, FlächeSchreibtInIhrRechteck)
{
    AufzeichnendeZeichenfläche f(QSizeF(400, 100));
    f.setMaßstab(Zeichenfläche::Maßstab::Pixel);
    f.setSchrift("Arial", 8);
    const QString text = QStringLiteral("Bremsverzögerung: 7 m/s²");
    const double breite = f.textBreite(text);
    // The first rectangle is 40 wider than the text and centres it, 20 in from its left edge; the
    // second has half the text's width.
    f.beschriftung(QRectF(10, 20, breite + 40, 30), text);
    f.beschriftung(QRectF(10, 20, breite / 2, 30), text);
    const auto texte = f.aufrufe("text");
    ASSERT_EQ(texte.size(), 2);
    EXPECT_EQ(texte[0].text, text);
    EXPECT_DOUBLE_EQ(texte[0].punkte[0].x(), 10 + 20);
    // The text is centred vertically: half of what the height 30 leaves over.
    EXPECT_DOUBLE_EQ(texte[0].punkte[0].y(), 20 + (30 - f.textHöhe(text)) / 2);
    // Too wide even in the narrowest font tried: the name is shortened, the value stays whole.
    EXPECT_TRUE(texte[1].text.startsWith(QStringLiteral("Brems"))) << texte[1].text.toStdString();
    EXPECT_TRUE(texte[1].text.endsWith(QStringLiteral("…: 7 m/s²"))) << texte[1].text.toStdString();
    EXPECT_DOUBLE_EQ(texte[1].punkte[0].x(), 10);
    EXPECT_LE(QFontMetricsF(texte[1].schrift).horizontalAdvance(texte[1].text), breite / 2);
    // The smallest size is given in pixels; 0.75 points make a pixel at 96 pixels an inch.
    EXPECT_DOUBLE_EQ(texte[1].schrift.pointSizeF(), Plattform::KleinsteBeschriftungPixel * 0.75);
    // What is drawn next is in the caller's font.
    EXPECT_EQ(f.schrift().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(f.schrift().pointSizeF(), 8);
}

// A caption too wide for its font takes the narrow face at the same size, then smaller sizes of
// it, whole pixels apart; the widths here are made up: ten units per character and point, the
// narrow face four fifths of that.
TEST(Beschriftung, ZuBreiteBeschriftungNimmtEineEngereSchrift)
{
    // The name of the narrow face that belongs to Arial; empty where none is found.
    const QString schmal = Plattform::schmaleSchrift(QStringLiteral("Arial"));
    // fonts-liberation brings the narrow face and is always installed: without it captions would
    // be cut, so its absence fails.
    ASSERT_FALSE(schmal.isEmpty()) << "keine schmale Schrift installiert";
    const Plattform::Beschriftungsschrift eigene{QStringLiteral("Arial"), 8};
    const QList<Plattform::Beschriftungsschrift> engere = Plattform::engereSchriften(eigene);
    // 8 points are about 11 pixels: the narrow face at its own size, then 10, 9 and 8 pixels, that
    // is 7.5, 6.75 and 6 points.
    ASSERT_EQ(engere.size(), 4); // 11 pixels: the narrow face at 11, 10, 9 and 8 pixels
    EXPECT_EQ(engere[0], (Plattform::Beschriftungsschrift{schmal, 8}));
    EXPECT_EQ(engere[1], (Plattform::Beschriftungsschrift{schmal, 7.5}));
    EXPECT_EQ(engere[3], (Plattform::Beschriftungsschrift{schmal, 6}));
    // A face without a narrow one gets smaller itself; a font at the smallest size has nothing to try.
    EXPECT_EQ(Plattform::engereSchriften({QStringLiteral("Gibt es nicht"), 7}),
              (QList<Plattform::Beschriftungsschrift>{{QStringLiteral("Gibt es nicht"), 6}}));
    EXPECT_TRUE(Plattform::engereSchriften({QStringLiteral("Arial Narrow"), 6}).isEmpty());

    const auto breite = [&](const Plattform::Beschriftungsschrift& s, const QString& t) {
        // Made-up width: one unit per character and point, four fifths of that in the narrow face.
        return t.size() * s.punkte * (s.familie == schmal ? 0.8 : 1.0);
    };
    const QString text = QStringLiteral("Größentyp: Skalar"); // 17 characters
    const struct {
        const char* name;
        double raum;
        Plattform::Beschriftungsschrift schrift;
        const char* gezeigt;
    } fälle[] = {
        {"passt in der eigenen", 17 * 8, eigene, "Größentyp: Skalar"},
        {"passt in der schmalen", 17 * 8 * 0.8, {schmal, 8}, "Größentyp: Skalar"},
        {"passt kleiner", 17 * 6.75 * 0.8, {schmal, 6.75}, "Größentyp: Skalar"},
        {"passt nirgends: kleinste, gekürzt", 14 * 6 * 0.8, {schmal, 6}, "Größe…: Skalar"},
    };
    for (const auto& f : fälle) {
        const Plattform::EingepassteBeschriftung e = Plattform::beschriftungEinpassen(text, 0, f.raum, eigene, breite);
        EXPECT_EQ(e.schrift, f.schrift) << f.name;
        EXPECT_EQ(e.text.toStdString(), f.gezeigt) << f.name;
        // Whatever font is chosen, the shown width never exceeds the room.
        EXPECT_LE(e.breite, f.raum) << f.name;
    }
}

} // namespace
