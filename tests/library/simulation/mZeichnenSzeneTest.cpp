// The scene part of the drawing module: transform, jitter, polygon text, shapes and colours,
// drawn on the recording surface (one pixel per unit unless a test says otherwise).
#include "library/engine/mBerechnung.h"
#include "library/modeleditor/Bildflaeche.h"
#include "library/simulation/mZeichnenSzene.h"
#include "platform/AufzeichnendeZeichenflaeche.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

using namespace Quindel;
using Plattform::AufzeichnendeZeichenfläche;

// Has only 15 digits, which is why the angle checks below use tolerances.
constexpr double Pi = 3.14159265358979;

class mZeichnenSzene : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The jitter table is shared by all code, so it is saved, zeroed for exact positions and
        // restored in TearDown.
        mZeichnen::zurücksetzen();
        tabelle = mBerechnung::ZitterTabelle;
        mBerechnung::ZitterTabelle.fill(0.0);
        // Sets jitter amplitude 0, a surface height of 300 against which scene y is flipped, and a
        // width of 400.
        mZeichnen::ZeichenflächeSetzen(&b, 0.0, 300.0, 400.0);
        mZeichnen::PixelFaktorSetzen(1.0);
    }
    void TearDown() override
    {
        mZeichnen::zurücksetzen();
        mBerechnung::ZitterTabelle = tabelle;
    }

    // An object of size 200 × 200 (object units are surface units) at (x, y), heading h.
    void rahmen(double x, double y, double h = 0.0)
    {
        mZeichnen::LageSetzen(x, 200.0, 200.0, 0.0, 0.0);
        mZeichnen::DrehungSetzen(y, h, 0.0, 0.0, 0.0);
        mZeichnen::SpiegelungSetzen(false, false);
    }

    AufzeichnendeZeichenfläche f{QSizeF(400, 300)};
    Bildfläche b{f};
    std::array<double, 1001> tabelle{};
};

TEST_F(mZeichnenSzene, SceneYPointsUpAndTheUserScaleIsSet)
{
    rahmen(50.0, 100.0);
    // 300 − 100 = 200 for the origin; object y 10 goes up to 190.
    EXPECT_EQ(mZeichnen::PunktTransformieren(0, 0, 1), QPointF(50, 200));
    EXPECT_EQ(mZeichnen::PunktTransformieren(0, 10, 1), QPointF(50, 190)); // object y up
    // The third argument multiplies the whole surface point: (50, 200) · 2.
    EXPECT_EQ(mZeichnen::PunktTransformieren(0, 0, 2), QPointF(100, 400));
    // Setting the surface also sets the user scale to its width and height.
    EXPECT_EQ(f.skalenBreite(), 400.0);
    EXPECT_EQ(f.skalenHöhe(), 300.0);
}

TEST_F(mZeichnenSzene, HeadingTurnsClockwiseOnTheSurface)
{
    // A heading of π/2 turns object +y to surface +x, and object −x to above the origin.
    rahmen(50.0, 250.0, Pi / 2.0);
    const QPointF o = mZeichnen::PunktTransformieren(0, 0, 1);
    const QPointF p = mZeichnen::PunktTransformieren(0, 100, 1);
    EXPECT_NEAR(p.x() - o.x(), 100.0, 1e-9); // right of the origin
    EXPECT_NEAR(p.y() - o.y(), 0.0, 1e-9);
    const QPointF links = mZeichnen::PunktTransformieren(-50, 0, 1);
    const QPointF rechts = mZeichnen::PunktTransformieren(50, 0, 1);
    EXPECT_NEAR(links.y() - o.y(), -50.0, 1e-9); // above
    EXPECT_NEAR(rechts.y() - o.y(), 50.0, 1e-9);
}

TEST_F(mZeichnenSzene, ViewAngleTurnsCounterClockwiseAboutItsCentre)
{
    mZeichnen::LageSetzen(150.0, 200.0, 200.0, 100.0, 0.0);
    // Centre (100, 100) measured up from the lower edge: surface (100, 200).
    mZeichnen::DrehungSetzen(100.0, 0.0, 100.0, 0.0, Pi / 2.0);
    const QPointF p = mZeichnen::PunktTransformieren(0, 0, 1);
    EXPECT_NEAR(p.x(), 100.0, 1e-9);
    EXPECT_NEAR(p.y(), 150.0, 1e-9); // 50 right of the centre turns to 50 above it
}

TEST_F(mZeichnenSzene, JitterIndexWrapsAfter500Points)
{
    // Point k reads entries 2k and 2k + 1, so point 499 reads 998 and 999. Point 500 reaches 1000
    // and is expected to wrap to entries 0 and 1, leaving the index at 0.
    mBerechnung::ZitterTabelle[0] = 0.5;
    mBerechnung::ZitterTabelle[1] = 0.25;
    mBerechnung::ZitterTabelle[998] = 0.75;
    // Amplitude 1 and height 0 make the surface point equal to the raw jitter, with y subtracted
    // (0.25 becomes −0.25).
    mZeichnen::ZeichenflächeSetzen(&b, 1.0, 0.0, 400.0);
    rahmen(0.0, 0.0);
    mZeichnen::ZitterStartSetzen(0);
    QPointF p;
    for (int i = 1; i <= 499; ++i)
        p = mZeichnen::PunktTransformieren(0, 0, 1);
    EXPECT_EQ(p, QPointF(0.75, 0.0)); // index 998
    EXPECT_EQ(mZeichnen::PunktTransformieren(0, 0, 1), QPointF(0.5, -0.25)); // entries 0 and 1
    EXPECT_EQ(mZeichnen::zustand().zitterIndex, 0);
}

TEST_F(mZeichnenSzene, PolygonTextWithAnySeparators)
{
    rahmen(0.0, 300.0);
    // Mirroring y on top of the flip makes surface points equal object points here, e.g. (100, 0)
    // stays (100, 0).
    mZeichnen::SpiegelungSetzen(false, true);
    // With a fill set, the shape is recorded as "polygon" rather than as an open outline.
    mZeichnen::FüllfarbeSetzen(QStringLiteral("Rot"));
    const struct {
        const char* text;
        int punkte;
    } fälle[] = {
        {"0,0,100,0,100,100", 3}, {"0;0;100;0;100;100", 3}, {"0,0;100;0,100;100", 3},
        {" 0 , 0 ;100,0; 100 ,100", 3}, {"0,0,100,0,100", 2}, {"0;0;100;0;100;", 3}, {"", 0},
    };
    // Commas and semicolons both separate fields and spaces are ignored. A lone last number is
    // dropped, so five numbers give two points. A trailing separator adds nothing, and empty text
    // draws nothing.
    for (const auto& fall : fälle) {
        f.leeren();
        mZeichnen::VieleckZeichnen(QString::fromUtf8(fall.text));
        const auto vielecke = f.aufrufe(QStringLiteral("polygon"));
        if (fall.punkte == 0) {
            EXPECT_TRUE(vielecke.isEmpty()) << fall.text;
            continue;
        }
        ASSERT_EQ(vielecke.size(), 1) << fall.text;
        EXPECT_EQ(vielecke[0].punkte.size(), fall.punkte) << fall.text;
        EXPECT_EQ(vielecke[0].punkte[0], QPointF(0, 0)) << fall.text;
        EXPECT_EQ(vielecke[0].punkte[1], QPointF(100, 0)) << fall.text;
    }
}

TEST_F(mZeichnenSzene, PolygonFieldsAreCutDownAndAFieldThatIsNoNumberRepeatsTheOneBefore)
{
    rahmen(0.0, 300.0);
    mZeichnen::SpiegelungSetzen(false, true);
    mZeichnen::FüllfarbeSetzen(QStringLiteral("Rot"));
    // 10.9 is cut to 10 and −0.5 to −1. "x" repeats −0.5, giving point (−1, 20), and "y" repeats
    // 30.
    mZeichnen::VieleckZeichnen(QStringLiteral("10.9;-0.5;x;20;30;y"));
    const auto v = f.aufrufe(QStringLiteral("polygon"));
    ASSERT_EQ(v.size(), 1);
    ASSERT_EQ(v[0].punkte.size(), 3);
    EXPECT_EQ(v[0].punkte[0], QPointF(10, -1));
    EXPECT_EQ(v[0].punkte[1], QPointF(-1, 20));
    EXPECT_EQ(v[0].punkte[2], QPointF(30, 30));
}

TEST_F(mZeichnenSzene, FillAndLineColours)
{
    rahmen(0.0, 300.0);
    // An empty fill colour gives an open outline through the three corners instead of a polygon.
    mZeichnen::FüllfarbeSetzen(QString());
    mZeichnen::DreieckZeichnen(0, 0, 10, 0, 10, 10);
    ASSERT_EQ(f.aufrufe(QStringLiteral("polylinie")).size(), 1); // open outline
    EXPECT_EQ(f.aufrufe(QStringLiteral("polylinie"))[0].punkte.size(), 3);
    EXPECT_TRUE(f.aufrufe(QStringLiteral("polygon")).isEmpty());

    f.leeren();
    mZeichnen::FüllfarbeSetzen(QStringLiteral("Rot"));
    // An empty line colour leaves the recorded pen invalid.
    mZeichnen::LinienfarbeSetzen(QString());
    mZeichnen::ViereckZeichnen(0, 0, 10, 0, 10, 10, 0, 10);
    const auto v = f.aufrufe(QStringLiteral("polygon"));
    ASSERT_EQ(v.size(), 1);
    EXPECT_EQ(v[0].punkte.size(), 4);
    EXPECT_FALSE(v[0].stift.isValid()); // fill without outline
    EXPECT_EQ(v[0].füllung, QColor(Qt::red));
}

TEST_F(mZeichnenSzene, CircleRadiusFromTheMeanSize)
{
    mZeichnen::LageSetzen(100.0, 200.0, 400.0, 0.0, 0.0); // sx 1, sy 2
    mZeichnen::DrehungSetzen(200.0, 0.0, 0.0, 0.0, 0.0);
    mZeichnen::PixelFaktorSetzen(2.0);
    // A user scale of 200 × 150 on the 400 × 300 surface doubles the coordinates: scene centre
    // (100, 300 − 200) becomes (200, 200).
    f.setBenutzerMaßstab(0, 0, 200, 150);
    mZeichnen::EllipseZeichnen(0, 0, 10);
    const auto e = f.aufrufe(QStringLiteral("ellipse"));
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0].punkte[0], QPointF(200 - 30, 200 - 30)); // radius 10 · 1.5 · 2 pixels
    EXPECT_EQ(e[0].punkte[1], QPointF(200 + 30, 200 + 30));
}

TEST_F(mZeichnenSzene, UprightTextHasTheFullTurn)
{
    // The angle is in tenths of a degree, and upright text gives 3600, not 0. π/2 alone gives
    // 2700, and π/2 in both arguments cancels back to 3600.
    EXPECT_EQ(mZeichnen::TextDrehung(0.0, 0.0), 3600);
    EXPECT_EQ(mZeichnen::TextDrehung(Pi / 2.0, 0.0), 2700);
    EXPECT_EQ(mZeichnen::TextDrehung(Pi / 2.0, Pi / 2.0), 3600);
    mZeichnen::TextAusgeben(100.0, 150.0, 0.0, 12.0, QStringLiteral("Tempo"));
    const auto t = f.aufrufe(QStringLiteral("text"));
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0].text, QStringLiteral("Tempo"));
    EXPECT_NEAR(std::fmod(t[0].winkel, 360.0), 0.0, 1e-9);
}

TEST_F(mZeichnenSzene, MiddleRegionIncludesItsBorder)
{
    // On a width of 300, x from 50 to 250 inclusive counts as inside (0); 49 and 251 count as
    // outside (1).
    mZeichnen::ZeichenflächeSetzen(&b, 0.0, 300.0, 300.0);
    const struct {
        double x;
        int ergebnis;
    } fälle[] = {{150, 0}, {250, 0}, {50, 0}, {251, 1}, {49, 1}};
    for (const auto& fall : fälle) {
        rahmen(fall.x, 150.0);
        EXPECT_EQ(mZeichnen::BereichVerlassen(), fall.ergebnis) << fall.x;
    }
}

TEST_F(mZeichnenSzene, NothingIsDrawnWithoutASurfaceOrWithCoordinatesOutOfRange)
{
    // An x of 1e300 puts every point out of range, so no call is recorded.
    rahmen(1e300, 0.0);
    mZeichnen::FüllfarbeSetzen(QStringLiteral("Rot"));
    mZeichnen::VieleckZeichnen(QStringLiteral("0;0;1;1;2;2"));
    mZeichnen::EllipseZeichnen(0, 0, 1);
    EXPECT_TRUE(f.aufrufe().isEmpty());
    // Without a surface, draw calls do nothing and BereichVerlassen returns 0.
    mZeichnen::ZeichenflächeSetzen(nullptr, 0.0, 1.0, 1.0);
    rahmen(0.0, 0.0);
    mZeichnen::DreieckZeichnen(0, 0, 1, 0, 1, 1);
    mZeichnen::TextAusgeben(0, 0, 0, 8, QStringLiteral("x"));
    EXPECT_EQ(mZeichnen::BereichVerlassen(), 0);
    EXPECT_TRUE(f.aufrufe().isEmpty());
}

} // namespace
