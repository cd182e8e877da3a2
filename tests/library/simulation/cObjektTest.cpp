// The scene object: its drawing file sections, natural sizes and drawing through the frame.
#include "library/modeleditor/Bildflaeche.h"
#include "library/simulation/cObjekt.h"
#include "library/simulation/mZeichnenSzene.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "platform/Textdatei.h"

#include <QFile>
#include <cmath>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace Quindel;
using Plattform::AufzeichnendeZeichenfläche;

const QString Ordner = QStringLiteral(KINEMORA_TESTDATEN "/library/Simulation");

class cObjektZeichnung : public ::testing::Test {
protected:
    // Resets the drawing module's shared state before each test, so that pixel factor, jitter and
    // surface settings from an earlier test cannot leak in. Then it points the object at Wagen.mod
    // and Wagen.drw in the test data folder.
    void SetUp() override
    {
        mZeichnen::zurücksetzen();
        o.setPfad(Ordner);
        o.setModellDatei(QStringLiteral("Wagen.mod"));
        o.setModellName(QStringLiteral("Wagen"));
        o.setZeichnungsDatei(QStringLiteral("Wagen.drw"));
    }
    // Resets again so that later tests, in this file or another, start from the module's neutral
    // state.
    void TearDown() override { mZeichnen::zurücksetzen(); }

    // A 40 m × 30 m view on 400 × 300 pixels.
    Ansichtswerte ansicht(const QString& perspektive)
    {
        // Ten pixels per metre fills the 400 × 300 surface exactly with the 40 m × 30 m view.
        mZeichnen::PixelFaktorSetzen(10.0);
        Ansichtswerte a;
        // Drawing goes through b into the recording surface f, whose recorded calls the tests
        // inspect.
        a.Zeichenfläche = &b;
        a.MaßstabsHöhe = 30.0;
        a.MaßstabsBreite = 40.0;
        a.Perspektive = perspektive;
        return a;
    }

    // Sets the drawing name and has WerteAnnehmen read the section for that name and perspective,
    // which fills ZeichenZeilen and the natural sizes.
    void laden(const QString& name, const QString& perspektive = QStringLiteral("oben"))
    {
        o.setZeichnungsName(name);
        o.WerteAnnehmen(perspektive);
    }

    cObjekt o;
    // f is declared before b because b holds f, so member order ensures f exists when b is built.
    AufzeichnendeZeichenfläche f{QSizeF(400, 300)};
    Bildfläche b{f};
};

TEST_F(cObjektZeichnung, NewObjectDefaults)
{
    cObjekt neu;
    EXPECT_EQ(neu.ObjektName(), QStringLiteral("Sportwagen"));
    EXPECT_EQ(neu.DatenDatei(), QStringLiteral("Fahrzeuge.dat"));
    EXPECT_EQ(neu.Farbe1(), QString::fromUtf16(u"Grün"));
    EXPECT_EQ(neu.Farbe2(), QStringLiteral("Dunkelrot"));
    EXPECT_EQ(neu.Modus(), QStringLiteral("0"));
    // The start value is only bounded to 0..199 here, not fixed.
    EXPECT_GE(neu.ZitterStart(), 0);
    EXPECT_LE(neu.ZitterStart(), 199);
}

TEST_F(cObjektZeichnung, NaturalSizeCountsFromTheOrigin)
{
    laden(QString::fromUtf16(u"Maße"));
    EXPECT_EQ(o.ZeichenZeilen, 1);
    EXPECT_DOUBLE_EQ(o.ZeichnungsLänge(), 3.0); // x 100 to 300: the box starts at 0
    EXPECT_DOUBLE_EQ(o.ZeichnungsBreite(), 1.0);
    EXPECT_DOUBLE_EQ(o.ZeichnungsHöhe(), 0.0);
    // A side section sets only the height.
    laden(QStringLiteral("Wagen"), QStringLiteral("seitlich"));
    EXPECT_DOUBLE_EQ(o.ZeichnungsLänge(), 4.0);
    EXPECT_DOUBLE_EQ(o.ZeichnungsHöhe(), 1.5);
    EXPECT_DOUBLE_EQ(o.ZeichnungsBreite(), 1.0);
}

TEST_F(cObjektZeichnung, CircleWithDecimalComma)
{
    laden(QStringLiteral("Kreis"));
    ASSERT_EQ(o.ZeichenZeilen, 1);
    // The first line's argument is expected back with a decimal point and semicolons.
    EXPECT_EQ(o.Argument(1), QStringLiteral("10.5;0;20"));
    // Length: x runs 0 to 20 (the radius counts as x): one drawing unit is 4 m / 20 · 1/100 · 2.
    o.Zeichnen(ansicht(QStringLiteral("oben")));
    const auto e = f.aufrufe(QStringLiteral("ellipse"));
    ASSERT_EQ(e.size(), 1);
    // Object at (5, 3) heading east; drawing x points backwards: centre 10.5 · 0.2 m behind.
    const QPointF mitte = (e[0].punkte[0] + e[0].punkte[1]) / 2.0;
    // 10.5 units · 0.2 m = 2.1 m behind x = 5 gives 2.9 m, or 29 px. The y axis is flipped: (30 −
    // 3) m · 10 = 270 px.
    EXPECT_NEAR(mitte.x(), (5.0 - 2.1) * 10.0, 0.5);
    EXPECT_NEAR(mitte.y(), (30.0 - 3.0) * 10.0, 0.5);
    // Radius 20 units at the mean of 0.2 m and 0.02 m per unit.
    EXPECT_NEAR((e[0].punkte[1].x() - e[0].punkte[0].x()) / 2.0, 20.0 * 0.11 * 10.0, 0.5);
}

TEST_F(cObjektZeichnung, CirclePiecesThatAreMissingKeepThoseOfTheCircleBefore)
{
    // "Kreis 0;0;10", then "Kreis 50;20" (no radius), then "Kreis 30" (no y, no radius).
    laden(QStringLiteral("Kreise"));
    ASSERT_EQ(o.ZeichenZeilen, 3);
    o.Zeichnen(ansicht(QStringLiteral("oben")));
    const auto e = f.aufrufe(QStringLiteral("ellipse"));
    ASSERT_EQ(e.size(), 3);
    // Half the recorded width is the radius.
    auto radius = [](const auto& aufruf) { return (aufruf.punkte[1].x() - aufruf.punkte[0].x()) / 2.0; };
    auto mitte = [](const auto& aufruf) { return (aufruf.punkte[0] + aufruf.punkte[1]) / 2.0; };
    EXPECT_GT(radius(e[0]), 1.0);
    EXPECT_NEAR(radius(e[1]), radius(e[0]), 1e-9);
    EXPECT_NEAR(radius(e[2]), radius(e[0]), 1e-9);
    EXPECT_NEAR(mitte(e[2]).y(), mitte(e[1]).y(), 1e-9);
    // The second circle has a new y, so its centre must move clearly away from the first's.
    EXPECT_GT(std::abs(mitte(e[1]).y() - mitte(e[0]).y()), 1.0);
}

TEST_F(cObjektZeichnung, HeaderMustMatchExactly)
{
    // None of these names is expected to match a section; "wagen" differs from the existing
    // "Wagen" only in case.
    for (const char16_t* name : {u"Leerzeichen", u"wagen", u"Fehlt"}) {
        // Clears the recorded calls so each pass checks only its own drawing.
        f.leeren();
        laden(QString::fromUtf16(name));
        EXPECT_EQ(o.ZeichenZeilen, 0);
        o.Zeichnen(ansicht(QStringLiteral("oben")));
        EXPECT_TRUE(f.aufrufe(QStringLiteral("polygon")).isEmpty());
        EXPECT_TRUE(f.aufrufe(QStringLiteral("ellipse")).isEmpty());
    }
}

TEST_F(cObjektZeichnung, TwoSectionsWithOneHeaderAreBothRead)
{
    laden(QStringLiteral("Doppelt"));
    ASSERT_EQ(o.ZeichenZeilen, 3);
    EXPECT_EQ(o.Befehl(1), QStringLiteral("Kreis"));
    EXPECT_EQ(o.Befehl(2), QStringLiteral("FarbeLinien"));
    EXPECT_EQ(o.Befehl(3), QStringLiteral("Vieleck"));
    o.Zeichnen(ansicht(QStringLiteral("oben")));
    // No fill was set: the polygon is an open outline, in the section's line colour.
    const auto v = f.aufrufe(QStringLiteral("polylinie"));
    ASSERT_EQ(v.size(), 1);
    EXPECT_EQ(v[0].stift, QColor(Qt::red));
}

TEST_F(cObjektZeichnung, ColourFarbeIsTheFirstColour)
{
    // The fill comes from Farbe1, while the outline stays black.
    o.setFarbe1(QStringLiteral("Blau"));
    laden(QStringLiteral("Wagen"));
    o.Zeichnen(ansicht(QStringLiteral("oben")));
    const auto v = f.aufrufe(QStringLiteral("polygon"));
    ASSERT_EQ(v.size(), 1);
    EXPECT_EQ(v[0].füllung, QColor(Qt::blue));
    EXPECT_EQ(v[0].stift, QColor(Qt::black));
    // 4 m × 2 m around (5, 3): x 3 to 7, y 2 to 4 m.
    QRectF kasten;
    for (const QPointF& p : v[0].punkte)
        kasten |= QRectF(p, QSizeF(0.001, 0.001));
    // x from 3 m to 7 m is 30 to 70 px.
    EXPECT_NEAR(kasten.left(), 30.0, 0.5);
    EXPECT_NEAR(kasten.right(), 70.0, 0.5);
    // y from 4 m down to 2 m becomes 300 − 40 = 260 and 300 − 20 = 280 px once flipped.
    EXPECT_NEAR(kasten.top(), 260.0, 0.5);
    EXPECT_NEAR(kasten.bottom(), 280.0, 0.5);
}

TEST_F(cObjektZeichnung, CoupledObjectJitters)
{
    laden(QStringLiteral("Wagen"));
    o.Zeichnen(ansicht(QStringLiteral("oben")));
    EXPECT_EQ(mZeichnen::zustand().zitterAmplitude, 0.0);
    // With a coupling instance set, the next draw is expected to raise the module's shared jitter
    // amplitude from 0 to 10.
    o.setKopplungsinstanz(-3);
    o.Zeichnen(ansicht(QStringLiteral("oben")));
    EXPECT_EQ(mZeichnen::zustand().zitterAmplitude, 10.0);
}

TEST_F(cObjektZeichnung, ModeOneDrawsNothingFromAFileAndNothingInTheTopView)
{
    // Text that is not a number is refused and the mode stays "0".
    EXPECT_FALSE(o.setModus(QStringLiteral("eins")));
    EXPECT_EQ(o.Modus(), QStringLiteral("0"));
    ASSERT_TRUE(o.setModus(QStringLiteral("1")));
    laden(QStringLiteral("Wagen"));
    EXPECT_EQ(o.ZeichenZeilen, 0);
    EXPECT_EQ(o.Zeichnen(ansicht(QStringLiteral("oben"))), 0);
    EXPECT_TRUE(f.aufrufe().isEmpty());
}

TEST_F(cObjektZeichnung, EmptyNameBecomesPkw)
{
    // An empty object name is expected to become "PKW" during loading.
    o.setObjektName(QString());
    laden(QStringLiteral("Wagen"));
    EXPECT_EQ(o.ObjektName(), QStringLiteral("PKW"));
}

TEST_F(cObjektZeichnung, OriginOutsideTheMiddleRegion)
{
    laden(QStringLiteral("Wagen"));
    // The return is 1 for the object at (5, 3) in the unshifted view, and 0 once RotX and RotY
    // move the view.
    EXPECT_EQ(o.Zeichnen(ansicht(QStringLiteral("oben"))), 1); // (5, 3) in a 40 × 30 m view
    Ansichtswerte a = ansicht(QStringLiteral("oben"));
    a.RotX = -15.0;
    a.RotY = -12.0;
    EXPECT_EQ(o.Zeichnen(a), 0);
}

TEST_F(cObjektZeichnung, LongAndBrokenFilesLoadWithoutHarm)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList zeilen{QStringLiteral("[Lang/oben]")};
    // Each line has a decimal comma and a field that is not a number.
    for (int i = 0; i < 10000; ++i)
        zeilen << QStringLiteral("Vieleck 0;0;1,5;1;2;x");
    // The write reports success with an empty result text.
    ASSERT_TRUE(Plattform::Textdatei::schreiben(dir.filePath(QStringLiteral("Lang.drw")), zeilen).isEmpty());
    QFile kaputt(dir.filePath(QStringLiteral("Kaputt.drw")));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    // Holds bytes that are not valid text, embedded NUL bytes and a last line with neither
    // arguments nor line end. sizeof − 1 drops only the literal's terminating NUL.
    static const char roh[] = "[Lang/oben]\r\nKreis \xff\xfe;;\r\nVieleck ;;;;\r\n\0\0\0 ;\r\nKreis";
    kaputt.write(roh, sizeof roh - 1);
    kaputt.close();
    o.setPfad(dir.path());
    o.setZeichnungsDatei(QStringLiteral("Lang.drw"));
    laden(QStringLiteral("Lang"));
    EXPECT_EQ(o.ZeichenZeilen, 10000);
    o.Zeichnen(ansicht(QStringLiteral("oben")));
    // No fill is set, so each of the 10000 lines is drawn as one open outline.
    EXPECT_EQ(f.aufrufe(QStringLiteral("polylinie")).size(), 10000);

    o.setZeichnungsDatei(QStringLiteral("Kaputt.drw"));
    laden(QStringLiteral("Lang"));
    // The broken file only has to load and draw without failing; nothing about its result is
    // asserted.
    o.Zeichnen(ansicht(QStringLiteral("oben")));
    // A missing file keeps what was loaded last.
    o.setZeichnungsDatei(QStringLiteral("Fehlt.drw"));
    laden(QStringLiteral("Lang"));
    // Reaching this point is the whole check.
    SUCCEED();
}

} // namespace
