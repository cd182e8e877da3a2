// The scene elements of the traffic view: light phases, road edges, item sizes, the sum of a
// linear combination, and the figures drawn straight onto the surface (arrow, status display,
// ruler, suspension).
#include "library/engine/mBerechnung.h"
#include "library/modeleditor/Bildflaeche.h"
#include "library/modeleditor/mModell.h"
#include "library/simulation/cAmpel.h"
#include "library/simulation/cGegenstand.h"
#include "library/simulation/cLinearkombi.h"
#include "library/simulation/cStrasse.h"
#include "library/simulation/mSimulation.h"
#include "library/simulation/mZeichnenSzene.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "platform/Zahlen.h"
#include "tests/Wachhund.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using namespace Quindel;
using Plattform::AufzeichnendeZeichenfläche;

// Pi is slightly less precise than std::numbers::pi, so a sum built with it is checked only within
// a tolerance.
constexpr double Pi = 3.14159265358979;

// ---- Traffic lights ----------------------------------------------------------------------------

struct Wechsel {
    // Each change reported by Umgesprungen, as a (from, to) pair, in the order of the signals.
    std::vector<std::pair<int, int>> liste;
    void an(cAmpel& a)
    {
        a.Umgesprungen.verbinden([this](int von, int nach) { liste.emplace_back(von, nach); });
    }
};

TEST(cAmpel, DefaultLightChangesAtTheHundredTwentyFifthStep)
{
    cAmpel a;
    Wechsel w;
    w.an(a);
    int schritt = 0;
    // At 0.04 a step, 125 steps reach 5.0, the point where phase 1 ends. The limit of 1000 stops
    // the loop if the light never changes.
    while (a.Zustand() == 1 && schritt < 1000) {
        a.Zeitschritt(0.04);
        ++schritt;
    }
    EXPECT_EQ(schritt, 125);
    EXPECT_EQ(w.liste, (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST(cAmpel, PhasesOfDurationZeroArePassedInOneStep)
{
    struct Fall {
        std::array<double, 4> dauer;
        int start;
        std::vector<std::pair<int, int>> erwartet;
        int ende;
    };
    // The first case: a step of 5 s ends phase 1 of 5 s, phase 2 of 0 s is passed in the same
    // step, and the light stays in phase 3. When every phase lasts 0 s, the light changes until it
    // is back in phase 1 and stops there, whether it started at 1 or at 3.
    const Fall fälle[] = {
        {{5.0, 0.0, 5.0, 1.5}, 1, {{1, 2}, {2, 3}}, 3},
        {{0.0, 0.0, 0.0, 0.0}, 1, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}, 1},
        {{0.0, 0.0, 0.0, 0.0}, 3, {{3, 4}, {4, 1}}, 1},
        {{0.0, 0.0, 0.0, 0.0}, 7, {}, 7}, // a phase outside 1..4 never changes
    };
    for (const Fall& f : fälle) {
        cAmpel a;
        for (int p = 1; p <= 4; ++p)
            a.setPhasenDauer(p, f.dauer[static_cast<std::size_t>(p - 1)]);
        a.setZustand(f.start);
        Wechsel w;
        w.an(a);
        // Only the case whose first phase lasts 5 s needs a step of 5.0; in the other cases a step
        // of zero is enough, because phases of zero length pass at once.
        a.Zeitschritt(f.start == 1 && f.dauer[0] > 0.0 ? 5.0 : 0.0);
        EXPECT_EQ(w.liste, f.erwartet) << f.start;
        EXPECT_EQ(a.Zustand(), f.ende);
    }
}

TEST(cAmpel, SizesAndPhaseIndexes)
{
    cAmpel a;
    // The height follows the width at five times its value: 0.8 gives 4.0.
    a.setBreite(0.8);
    EXPECT_DOUBLE_EQ(a.Höhe(), 4.0);
    // A negative height is clamped to 0, and the width becomes 0 along with it.
    a.setHöhe(-1.0);
    EXPECT_EQ(a.Höhe(), 0.0);
    EXPECT_EQ(a.Breite(), 0.0);
    // Phase numbers outside 1..4 are ignored when set and read as 0, while phase 2 keeps its
    // default of 1.5.
    a.setPhasenDauer(0, 9.0);
    a.setPhasenDauer(5, 9.0);
    EXPECT_EQ(a.PhasenDauer(0), 0.0);
    EXPECT_EQ(a.PhasenDauer(5), 0.0);
    EXPECT_EQ(a.PhasenDauer(2), 1.5);
}

// ---- Roads -------------------------------------------------------------------------------------

TEST(cStraße, EdgesOfTheDrivableArea)
{
    struct Fall {
        int typ;
        double x, y, L, r;
        double n, s, w, o;
    };
    const Fall fälle[] = {
        {0, 1, 1, 6, 0.75, 4, -2, -1.25, 3.25},
        {6, 0, 0, 6, 0.75, 3, -3, -3, 3},
        {2, 0, 0, 6, 0.75, 2.25, -3, -2.25, 3},
        {11, 0, 0, 6, 0.5, 1.5, -1.5, -1.5, 1.5},
    };
    for (const Fall& f : fälle) {
        cStraße s;
        s.PositionX = f.x;
        s.PositionY = f.y;
        s.setKantenLänge(f.L);
        s.setRelativeFahrbahnbreite(f.r);
        s.setTyp(f.typ);
        EXPECT_DOUBLE_EQ(s.Nord(), f.n) << f.typ;
        EXPECT_DOUBLE_EQ(s.Süd(), f.s) << f.typ;
        EXPECT_DOUBLE_EQ(s.West(), f.w) << f.typ;
        EXPECT_DOUBLE_EQ(s.Ost(), f.o) << f.typ;
    }
}

TEST(cStraße, PositionWritesKeepTheEdgesGripIsClampedColourSetsBoth)
{
    cStraße s;
    s.setTyp(0);
    // Writing PositionX directly leaves the edges where they were; only setTyp recomputes them
    // from the new position.
    s.PositionX = 10.0;
    EXPECT_EQ(s.West(), -1.25);
    s.setTyp(0);
    EXPECT_EQ(s.West(), 7.75);
    // Grip is clamped to 0..1.
    s.setHaftung(1.5);
    EXPECT_EQ(s.Haftung(), 1.0);
    s.setHaftung(-0.2);
    EXPECT_EQ(s.Haftung(), 0.0);
    s.FarbeAktiv = QStringLiteral("Rot");
    // setFarbe also overwrites FarbeAktiv.
    s.setFarbe(QStringLiteral("Blau"));
    EXPECT_EQ(s.FarbeAktiv, QStringLiteral("Blau"));
}

// ---- Items -------------------------------------------------------------------------------------

TEST(cGegenstand, FixedProportionsKeepTheSizesEqual)
{
    cGegenstand g;
    EXPECT_EQ(g.Breite(), 5.0);
    // Type 1 with fixed proportions keeps width, height and length equal: each set value goes to
    // all three.
    g.Typ = 1;
    g.setBreite(10.0);
    EXPECT_EQ(g.Höhe(), 10.0);
    EXPECT_EQ(g.Länge(), 10.0);
    g.setHöhe(5.0);
    g.setBreite(8.0);
    EXPECT_EQ(g.Länge(), 8.0);
    EXPECT_EQ(g.Höhe(), 8.0);
    // Without fixed proportions, a negative width is clamped to 0 and the height keeps its 8.
    g.FesteProportionen = false;
    g.setBreite(-3.0);
    EXPECT_EQ(g.Breite(), 0.0);
    EXPECT_EQ(g.Höhe(), 8.0);
}

// ---- Linear combinations -----------------------------------------------------------------------

TEST(cLinearkombi, SumAndCircleTouch)
{
    cLinearkombi k;
    k.KreisRadius = 5.0;
    // From the foot (1, 2, 0), a vector of 3 at angle 0 and one of 4 at π/2 add up to (3, 4):
    // length 5 and direction atan(4/3).
    k.Zeitschritt(1, 2, 0, 3, 0, 0, 4, std::numbers::pi / 2, 0);
    EXPECT_EQ(k.Länge(3), 5.0);
    EXPECT_NEAR(k.Richtungswinkel(3), std::atan(4.0 / 3.0), 1e-12);
    EXPECT_EQ(k.Höhenwinkel(3), 0.0);
    // A touch needs a length strictly greater than the radius, so 5 against 5 does not count, but
    // 5 against 4.99 does.
    EXPECT_FALSE(k.Kreisberührung()); // exactly as long as the radius
    k.KreisRadius = 4.99;
    k.Zeitschritt(1, 2, 0, 3, 0, 0, 4, Pi / 2, 0);
    EXPECT_TRUE(k.Kreisberührung());
    EXPECT_EQ(k.Vektor(3).FußX, 1.0);
    // The sum is computed, never set; numbers outside 1..3 do nothing.
    k.setLänge(3, 99.0);
    k.setBeschriftung(4, QStringLiteral("x"));
    k.setFarbe(0, QStringLiteral("Rot"));
    EXPECT_NEAR(k.Länge(3), 5.0, 1e-12);
    EXPECT_EQ(k.Beschriftung(4), QString());
    EXPECT_EQ(k.Farbe(0), QString());
}

// ---- Figures on the surface --------------------------------------------------------------------

class Figuren : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Global drawing state is reset, and the table is filled with zeros, so the drawn
        // coordinates are exact and can be compared.
        mZeichnen::zurücksetzen();
        mBerechnung::ZitterTabelle.fill(0.0);
        // A German locale, so texts such as times are written with a decimal comma.
        Plattform::setProgrammLocale(QLocale(QLocale::German, QLocale::Germany));
        // 20 m × 15 m on a 400 × 300 surface gives 20 pixels a metre. Surface y runs down from the
        // top edge at 15 m.
        f.setBenutzerMaßstab(0.0, 0.0, 20.0, 15.0); // 20 m × 15 m, 20 pixels a metre
        mZeichnen::PixelFaktorSetzen(20.0);
        a.Zeichenfläche = &b;
        a.MaßstabsHöhe = 15.0;
        a.MaßstabsBreite = 20.0;
        a.Perspektive = QStringLiteral("oben");
    }
    void TearDown() override { mZeichnen::zurücksetzen(); }

    AufzeichnendeZeichenfläche f{QSizeF(400, 300)};
    Bildfläche b{f};
    Ansichtswerte a;
};

TEST_F(Figuren, ArrowLengthLabelAndTip)
{
    const QString lp = QString::fromUtf16(u"LängeProportional");
    const QPointF spitze = mSimulation::VektorpfeilZeichnen(5.0, 5.0, 4.0, 0.0, 1.0, lp, QStringLiteral("Rot"), {},
                                                            QStringLiteral("v"), a, 1.0);
    // 2 m right of the foot, in surface units (y down from the top at 15 m).
    EXPECT_NEAR(spitze.x(), 7.0, 1e-9);
    // The foot's y of 5 m lies 15 − 5 = 10 m below the top.
    EXPECT_NEAR(spitze.y(), 10.0, 1e-9);
    const auto polygone = f.aufrufe(QStringLiteral("polygon"));
    ASSERT_EQ(polygone.size(), 1);
    double xmin = 1e9, xmax = -1e9;
    for (const QPointF& p : polygone[0].punkte) {
        xmin = std::min(xmin, p.x());
        xmax = std::max(xmax, p.x());
    }
    EXPECT_EQ(xmax - xmin, 40.0); // 2 m at 20 pixels a metre
    const auto texte = f.aufrufe(QStringLiteral("text"));
    ASSERT_EQ(texte.size(), 1);
    EXPECT_EQ(texte[0].text, QStringLiteral("v"));
    // The label size is 3 pixels, taken from the pixel size or, if none is set, from the point
    // size converted at 96 pixels to 72 points.
    EXPECT_NEAR(texte[0].schrift.pixelSize() > 0 ? texte[0].schrift.pixelSize() : texte[0].schrift.pointSizeF() * 96.0 / 72.0,
                3.0, 0.01);
    // No width: nothing drawn.
    f.leeren();
    // A width of 0 returns the null point and makes no drawing call at all.
    EXPECT_EQ(mSimulation::VektorpfeilZeichnen(5, 5, 4, 0, 0, lp, QStringLiteral("Rot"), {}, QString(), a, 1.0),
              QPointF());
    EXPECT_TRUE(f.aufrufe().isEmpty());
}

TEST_F(Figuren, TimeTexts)
{
    // Seconds are rounded to one decimal after the minutes are split off: 59.96 s gives "0:60,0",
    // not 1:00. Minutes round down, so −5 s is −1 minute plus 55 s.
    const std::pair<double, const char16_t*> fälle[] = {
        {75.0, u"1:15,0"}, {59.96, u"0:60,0"}, {-5.0, u"-1:55,0"}, {0.0, u"0:00,0"}, {600.04, u"10:00,0"}};
    for (const auto& [t, text] : fälle)
        EXPECT_EQ(mSimulation::Zeittext(t), QString::fromUtf16(text)) << t;
}

TEST_F(Figuren, StatusOfARunningPlaybackWithoutEnd)
{
    // With an end of 0 there is no playback bar, and every returned value is 0.
    const auto r = mSimulation::StatusZeichnen(&b, 0, true, 1, 20.0, QStringLiteral("cc-rahmen1"),
                                               QStringLiteral("cc-rahmen2"), false, 0.0, 0.0);
    EXPECT_EQ(r, (std::array<double, 4>{}));
    const auto polygone = f.aufrufe(QStringLiteral("polygon"));
    ASSERT_EQ(polygone.size(), 1);
    // The corners (7.5, 7.5), (7.5, 22.5), (19.5, 15) go to whole pixels, halves to even.
    EXPECT_EQ(polygone[0].punkte, (QList<QPointF>{{8, 8}, {8, 22}, {20, 15}}));
    EXPECT_EQ(f.texte(), QStringList{QStringLiteral("0:00,0")});
}

TEST_F(Figuren, StatusOfAStoppedRecordingAndThePlaybackBar)
{
    // A stopped recording draws two pause bars and one circle centred at (37.5, 15), and with no
    // time bar this gives two polygons.
    mSimulation::StatusZeichnen(&b, 1, false, 1, 20.0, QStringLiteral("cc-rahmen1"), QStringLiteral("cc-rahmen2"),
                                false, 3.0, 10.0);
    EXPECT_EQ(f.aufrufe(QStringLiteral("polygon")).size(), 2); // two pause bars, no time bar
    const auto kreise = f.aufrufe(QStringLiteral("ellipse"));
    ASSERT_EQ(kreise.size(), 1);
    EXPECT_EQ((kreise[0].punkte[0] + kreise[0].punkte[1]) / 2.0, QPointF(37.5, 15.0));
    f.leeren();
    const auto anfang = mSimulation::StatusZeichnen(&b, 0, false, 1, 20.0, QStringLiteral("cc-rahmen1"),
                                                    QStringLiteral("cc-rahmen2"), false, 0.0, 10.0);
    const auto ende = mSimulation::StatusZeichnen(&b, 0, false, 1, 20.0, QStringLiteral("cc-rahmen1"),
                                                  QStringLiteral("cc-rahmen2"), false, 10.0, 10.0);
    EXPECT_EQ(anfang[0], anfang[2]); // marker at the start of the bar
    EXPECT_EQ(ende[0], ende[3]);     // and at its end
    // The returned value at index 1 is 0.75 · 15 / 20 = 0.5625, both at the start and at the end
    // of the bar.
    EXPECT_EQ(anfang[1], 0.75 * 15.0 / 20.0);
}

TEST_F(Figuren, RulerStripes)
{
    struct Fall {
        int rand;
        int gefüllt; // the band and its stripes
    };
    // Setting 1 fills the band and 12 stripes, setting 2 the band and 9. Settings 4 and −1 draw
    // nothing filled.
    for (const Fall& fall : {Fall{1, 1 + 12}, Fall{2, 1 + 9}, Fall{4, 0}, Fall{-1, 0}}) {
        f.leeren();
        mSimulation::MaßstabZeichnen(fall.rand, 0.5, &b);
        int gefüllt = 0;
        for (const auto& r : f.aufrufe(QStringLiteral("rechteck")))
            gefüllt += r.füllung.has_value();
        EXPECT_EQ(gefüllt, fall.gefüllt) << fall.rand;
    }
    // A surface of 4 million kilometres: a metre is far below a pixel, and the band is drawn
    // without its billions of invisible stripes (which would take minutes).
    Wachhund wache("Maßstab bei 1 : 1e13", std::chrono::seconds(20));
    for (const int rand : {1, 2}) {
        f.leeren();
        f.setBenutzerMaßstab(0.0, 0.0, 4e9, 3e9);
        mSimulation::MaßstabZeichnen(rand, 1e13 / 600.0, &b);
        EXPECT_EQ(f.aufrufe(QStringLiteral("rechteck")).size(), 2u) << rand; // filled band and outline
    }
}

TEST_F(Figuren, SuspensionStandsUpright)
{
    // No rotation, so the suspension stands upright in the view.
    a.RotX = 0.0;
    a.RotY = 0.0;
    mSimulation::RadaufhängungZeichnen(10.0, 2.0, 10.0, 5.0, 0.3, 0.6, 3.0, 1.0, QStringLiteral("Rot"),
                                       QStringLiteral("Blau"), a);
    // Tyre, rim and the two joints; mount, damper and rod; 2 + 2·2 + 2 spring lines for N = 3.
    EXPECT_EQ(f.aufrufe(QStringLiteral("ellipse")).size(), 4);
    EXPECT_EQ(f.aufrufe(QStringLiteral("polygon")).size(), 3);
    EXPECT_EQ(f.aufrufe(QStringLiteral("linie")).size(), 2 + 4 + 2);
    // The mount sits above the body point (surface y 10 at 15 m height minus 5 m).
    const auto halter = f.aufrufe(QStringLiteral("polygon"))[0];
    // The body point at 5 m lies 10 m below the top, which is 200 pixels. No corner of the mount
    // lies below that.
    for (const QPointF& p : halter.punkte)
        EXPECT_LE(p.y(), 10.0 * 20.0 + 1e-9);
}

TEST_F(Figuren, CircleAndMarkerOnlyInTheTopView)
{
    // Nothing is drawn in the side view, and "Oben" with a capital letter does not count as the
    // top view either.
    for (const char16_t* p : {u"seitlich", u"Oben"}) {
        a.Perspektive = QString::fromUtf16(p);
        mSimulation::LinearkombiKreisZeichnen(1, 1, 2, 1, QStringLiteral("Rot"), {}, a);
        mSimulation::NullpunktZeichnen(1, 1, QStringLiteral("Schwarz"), {}, a);
    }
    EXPECT_TRUE(f.aufrufe().isEmpty());
}

TEST_F(Figuren, RoadBandAndMarksInTheTopView)
{
    // A segment at (10, 7.5), 6 × 6, type 0, ratio 0.5: the band reaches 1.5 m either side of x 10
    // m, which is 200 ± 30 pixels.
    mSimulation::StraßensegmentZeichnen(10, 7.5, 6, 6, 0, 0.5, 0, QStringLiteral("Grau"), {}, a);
    const auto polygone = f.aufrufe(QStringLiteral("polygon"));
    ASSERT_EQ(polygone.size(), 3); // band and two lane marks
    // Band from object x -50 to 50: 1.5 m either side of the centre, 20 pixels a metre.
    EXPECT_EQ(polygone[0].punkte[0].x(), 230.0);
    EXPECT_EQ(polygone[0].punkte[1].x(), 170.0);
    EXPECT_EQ(polygone[1].punkte[0], QPointF(203, 105));
    EXPECT_EQ(f.aufrufe(QStringLiteral("linie")).size(), 4); // two edges: a point, then a line each
    // A start segment adds the dark red bar; type 11 draws nothing.
    f.leeren();
    mSimulation::StraßensegmentZeichnen(10, 7.5, 6, 6, 0, 0.5, 12, QStringLiteral("Grau"), {}, a);
    const auto start = f.aufrufe(QStringLiteral("polygon"));
    ASSERT_EQ(start.size(), 4);
    EXPECT_EQ(start[3].füllung, mModell::Farbe(QStringLiteral("DunkelRot")));
    f.leeren();
    mSimulation::StraßensegmentZeichnen(10, 7.5, 6, 6, 0, 0.5, 11, QStringLiteral("Grau"), {}, a);
    EXPECT_TRUE(f.aufrufe().isEmpty());
}

TEST_F(Figuren, LightLampsByView)
{
    // With the value 4, one lamp is drawn, in medium yellow. With 0, three lamps are drawn,
    // coloured medium red, medium yellow and dark grey from top to bottom.
    mSimulation::AmpelZeichnen(10, 7.5, 2, 2, 0, 2, {}, 4, a);
    const auto lampen = f.aufrufe(QStringLiteral("ellipse"));
    ASSERT_EQ(lampen.size(), 1);
    EXPECT_EQ(lampen[0].füllung, mModell::Farbe(QStringLiteral("MittelGelb")));
    f.leeren();
    mSimulation::AmpelZeichnen(10, 7.5, 2, 2, 0, 2, {}, 0, a);
    const auto seite = f.aufrufe(QStringLiteral("ellipse"));
    ASSERT_EQ(seite.size(), 3);
    EXPECT_EQ(seite[0].füllung, mModell::Farbe(QStringLiteral("MittelRot")));
    EXPECT_EQ(seite[1].füllung, mModell::Farbe(QStringLiteral("MittelGelb")));
    EXPECT_EQ(seite[2].füllung, mModell::Farbe(QStringLiteral("DunkelGrau")));
}

TEST_F(Figuren, TreeCrownHas351Dots)
{
    // One ellipse plus the 351 dots of the crown.
    mSimulation::GegenstandZeichnen(5, 5, 2, 2, 0, 2, {}, QString(), QString(), a);
    EXPECT_EQ(f.aufrufe(QStringLiteral("ellipse")).size(), 1 + 351);
}

} // namespace
