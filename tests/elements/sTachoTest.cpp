#include "ElementTestHilfen.h"

#include "elements/Elementdienste.h"
#include "elements/sTacho.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "tests/Fallnamen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

using namespace ElementTest;
using Applikation::sTacho;
using Plattform::AufzeichnendeZeichenfläche;

namespace {

class TachoTest : public ::testing::Test {
protected:
    void SetUp() override { testFarbenSetzen(); }
    void TearDown() override { Applikation::Elementdienste::zurücksetzen(); }

    // The dial drawn on a surface of 100 × 100 pixels.
    static AufzeichnendeZeichenfläche gezeichnet(const sTacho& t, QSizeF größe = {100, 100})
    {
        AufzeichnendeZeichenfläche f(größe);
        t.zeichnen(f);
        return f;
    }
    static int striche(const AufzeichnendeZeichenfläche& f, double breite)
    {
        int n = 0;
        for (const auto& a : f.aufrufe("linie"))
            n += a.stift == QColor(Qt::white) && a.stiftBreite == breite;
        return n;
    }
    static QList<AufzeichnendeZeichenfläche::Aufruf> zeiger(const AufzeichnendeZeichenfläche& f)
    {
        QList<AufzeichnendeZeichenfläche::Aufruf> l;
        for (const auto& a : f.aufrufe("linie"))
            if (a.stift == QColor(255, 80, 80))
                l.append(a);
        return l;
    }
};

struct Schrittfall {
    const char* name;
    double D, groß, klein;
};

using Fallnamen::PrintTo;

class TachoSchritte : public ::testing::TestWithParam<Schrittfall> {};

TEST_P(TachoSchritte, BandDesBereichs)
{
    const Schrittfall& f = GetParam();
    const sTacho::Schritte s = sTacho::skalenSchritte(f.D);
    EXPECT_DOUBLE_EQ(s.groß, f.groß) << f.D;
    EXPECT_DOUBLE_EQ(s.klein, f.klein) << f.D;
}

INSTANTIATE_TEST_SUITE_P(Tacho, TachoSchritte, ::testing::Values(
    Schrittfall{"Bereich1", 1, 0.1, 0.05}, Schrittfall{"Bereich5", 5, 0.1, 0.05},
    Schrittfall{"KnappUeber5", 5.000001, 1, 0.5}, Schrittfall{"Bereich12_5", 12.5, 1, 0.5},
    Schrittfall{"Bereich70", 70, 10, 1}, Schrittfall{"Bereich150", 150, 10, 5}, Schrittfall{"Bereich151", 151, 100, 10},
    Schrittfall{"Bereich1500", 1500, 100, 50}, Schrittfall{"Bereich150000", 150000, 10000, 5000},
    Schrittfall{"Bereich1e9", 1e9, 1e5, 1e4},
    // Beyond that the steps grow so that no kind of tick passes 100 000 marks.
    Schrittfall{"Bereich1e12", 1e12, 1e8, 1e7}, Schrittfall{"Bereich1e300", 1e300, 1e296, 1e295}),
    Fallnamen::NachName());

TEST_F(TachoTest, NeuesElementZeigtNullBisEins)
{
    sTacho t;
    EXPECT_EQ(t.Max(), "0");
    t.Zeichnen();
    EXPECT_EQ(t.Max(), "1");
    const auto f = gezeichnet(t);
    EXPECT_EQ(f.texte(), QStringList({" 0", " 1", "km/h"}));
    EXPECT_EQ(t.BezugAbfragen(), ";;");
}

TEST_F(TachoTest, BereichUndWertWerdenBeimZeichnenRepariert)
{
    sTacho t;
    t.setMin("20");
    t.setMax("0");
    t.setWert(50);
    EXPECT_EQ(t.Max(), "21");
    EXPECT_EQ(t.Wert(), 21.0);
    t.setWert(-5);
    EXPECT_EQ(t.Wert(), 20.0);
    // A text that is no number is rejected.
    t.setMax("viel");
    t.setMin("1e400");
    EXPECT_EQ(t.Max(), "21");
    EXPECT_EQ(t.Min(), "20");
    t.setMax("150,5");
    EXPECT_EQ(t.max(), 150.5);
}

TEST_F(TachoTest, StricheUndZeigerwinkel)
{
    sTacho t;
    t.setMax("150");
    t.setWert(0);
    auto f = gezeichnet(t);
    EXPECT_EQ(striche(f, 1), 31); // every 5 from 0 to 150
    EXPECT_EQ(striche(f, 2), 16); // every 10
    EXPECT_EQ(f.texte().first(), " 0");
    EXPECT_EQ(f.texte().at(1), " 150");

    // Min lies 63° clockwise from straight down, Max at 297°: the needle of the value Min
    // points to the lower left, of Max to the lower right, of the middle straight up.
    struct Fall {
        double wert, grad;
    };
    for (const Fall& fall : {Fall{0, 63}, Fall{75, 180}, Fall{150, 297}}) {
        t.setWert(fall.wert);
        EXPECT_NEAR(t.zeigerWinkel(fall.wert) * 180 / std::numbers::pi, fall.grad, 1e-9);
        f = gezeichnet(t);
        const auto z = zeiger(f);
        ASSERT_EQ(z.size(), 1);
        const QPointF mitte = z[0].punkte[0], ende = z[0].punkte[1];
        EXPECT_NEAR(mitte.x(), 50, 1e-9);
        const double a = fall.grad * std::numbers::pi / 180;
        // Clockwise from straight down on a y axis that points down.
        EXPECT_NEAR(ende.x(), 50 - 45 * std::sin(a), 1e-9) << fall.wert;
        EXPECT_NEAR(ende.y(), 50 + 45 * std::cos(a), 1e-9) << fall.wert;
    }
}

TEST_F(TachoTest, UnvollständigerSchrittLiegtAmMinEnde)
{
    sTacho t;
    t.setMax("12,5");
    t.setWert(0);
    const auto f = gezeichnet(t);
    EXPECT_EQ(striche(f, 2), 13); // at 12.5, 11.5, ..., 0.5
    EXPECT_EQ(striche(f, 1), 26); // down to 0
    // Halves round to even: 12.5 is labelled 12.
    EXPECT_EQ(f.texte().at(1), " 12");
}

TEST_F(TachoTest, ElliptischImBreitenElement)
{
    sTacho t;
    t.setMax("1");
    t.setWert(0.5);
    const auto f = gezeichnet(t, {200, 100});
    const auto z = zeiger(f);
    ASSERT_EQ(z.size(), 1);
    EXPECT_NEAR(z[0].punkte[1].x(), 100, 1e-9);
    EXPECT_NEAR(z[0].punkte[1].y(), 50 - 45, 1e-9);
    const auto nabe = f.aufrufe("ellipse");
    ASSERT_EQ(nabe.size(), 1);
    EXPECT_NEAR(nabe[0].punkte[1].x() - nabe[0].punkte[0].x(), 2 * 0.05 * std::sqrt(200.0 * 100.0), 1e-6);
}

TEST_F(TachoTest, NichtEndlicheWerteZeichnenKeinenZeiger)
{
    sTacho t;
    t.setMax("100");
    t.setWert(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(zeiger(gezeichnet(t)).isEmpty());
    t.setWert(-std::numeric_limits<double>::infinity());
    EXPECT_TRUE(zeiger(gezeichnet(t)).isEmpty());
    // A finite value beyond the range is drawn at the nearer end.
    t.setWert(1e200);
    EXPECT_EQ(t.Wert(), 100.0);
    EXPECT_EQ(zeiger(gezeichnet(t)).size(), 1);
    // A huge range draws a bounded number of ticks.
    t.setMax("1e300");
    const auto f = gezeichnet(t);
    EXPECT_LE(striche(f, 1), 100001);
}

TEST_F(TachoTest, BindungLiestNurAufgelöst)
{
    using Applikation::Elementdienste::dienste;
    dienste.ObjektNummerErmitteln = [](const QString& n) { return n == "Auto" ? 1 : n == "*Kamera1*" ? 2 : 0; };
    dienste.AnzahlObjekte = [] { return 1; };
    dienste.GrößenNummer = [](int, const QString&) { return 3; };
    dienste.GrößenAbfrageN = [](int, int g, const QString&) { return g == 3 ? 72.0 : 0.0; };
    sTacho t;
    t.setMax("100");
    t.BezugZuweisen("Auto", "Tempo", "Betrag");
    t.ZeitschrittAusführen(); // not resolved yet
    EXPECT_EQ(t.Wert(), 0.0);
    t.LeistenBestücken();
    EXPECT_EQ(t.Wert(), 0.0); // resolving reads nothing
    t.ZeitschrittAusführen();
    EXPECT_EQ(t.Wert(), 72.0);
    t.BezugZuweisen("*Kamera1*", "Tempo", "Betrag");
    t.LeistenBestücken();
    t.setWert(5);
    t.ZeitschrittAusführen();
    EXPECT_EQ(t.Wert(), 5.0);
}

TEST_F(TachoTest, ZeichnetOffscreen)
{
    sTacho t;
    t.resize(100, 100);
    t.setMax("100");
    t.setWert(50); // needle straight up
    const QImage bild = abbild(&t);
    EXPECT_EQ(bild.pixelColor(50, 50), QColor(150, 50, 50)); // hub
    int weiß = 0; // the major tick at the Max end, lower right
    for (int x = 89; x <= 95; ++x)
        for (int y = 68; y <= 75; ++y)
            weiß += bild.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_GT(weiß, 3);
    EXPECT_EQ(bild.pixelColor(50, 80), QColor(Qt::black));   // the face below the centre
    EXPECT_EQ(bild.pixelColor(50, 20), QColor(255, 80, 80)); // the needle
}

} // namespace
