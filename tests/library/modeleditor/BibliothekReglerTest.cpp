// The library's lever: the band, dragging and the return to the zero position, values set from
// outside, a lever without height, and the knob drawn off-screen.
#include "elements/Elementdienste.h"
#include "library/engine/mBerechnung.h"
#include "library/modeleditor/sRegler.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <cmath>

using Quindel::sRegler;

namespace {

struct Hebel : ::testing::Test {
    sRegler r;
    int aktionen = 0;

    void SetUp() override
    {
        r.Größenänderung(300, 2000);
        r.MausAktion.verbinden([this] { ++aktionen; });
    }
};

} // namespace

TEST_F(Hebel, BandUndNullage)
{
    EXPECT_TRUE(r.NegativeWerte());
    EXPECT_TRUE(r.AutomatischZurück());
    EXPECT_DOUBLE_EQ(r.ObereGrenze(), 100);
    EXPECT_DOUBLE_EQ(r.UntereGrenze(), 1900);
    EXPECT_DOUBLE_EQ(r.Nullage(), 1000);
    EXPECT_DOUBLE_EQ(r.Knüppel().width(), 150);
    EXPECT_DOUBLE_EQ(r.Knüppel().height(), 50);
    EXPECT_DOUBLE_EQ(r.Knüppel().center().y(), 1000);
    // Hosts may hand the switches over as truth words.
    r.eigenschaftSetzen("NegativeWerte", "Falsch");
    EXPECT_FALSE(r.NegativeWerte());
    EXPECT_DOUBLE_EQ(r.Nullage(), 1900);
}

TEST_F(Hebel, ZiehenHältDenKnüppelImBand)
{
    struct Fall {
        bool negativ;
        double y, wert, knüppelY;
    };
    const Fall fälle[] = {
        {true, 100, 1, 100},  {true, 1900, -1, 1900}, {true, 50, 1, 100},  {true, 2500, -1, 1900},
        {true, 1000, 0, 1000}, {false, 100, 1, 100},  {false, 1900, 0, 1900}, {false, 1000, 0.5, 1000},
    };
    for (const Fall& f : fälle) {
        r.setNegativeWerte(f.negativ);
        r.MausGedrückt(1, 0, 150, f.y);
        EXPECT_NEAR(r.Wert(), f.wert, 1e-12) << f.y;
        EXPECT_DOUBLE_EQ(r.KnüppelY(), f.knüppelY) << f.y;
        EXPECT_DOUBLE_EQ(r.Knüppel().center().y(), f.knüppelY) << f.y;
    }
    EXPECT_EQ(aktionen, 8);
}

TEST_F(Hebel, LoslassenKehrtZurückUndMeldetNochEinmal)
{
    r.MausGedrückt(1, 0, 150, 400);
    r.MausBewegt(1, 0, 150, 300);
    EXPECT_NEAR(r.Wert(), 7.0 / 9, 1e-12);
    EXPECT_EQ(aktionen, 2);
    r.MausLosgelassen(1, 0, 150, 300);
    EXPECT_EQ(r.Wert(), 0);
    EXPECT_EQ(aktionen, 3);

    // Moving over the lever without a button returns the knob, without an event.
    r.MausGedrückt(1, 0, 150, 400);
    EXPECT_GT(r.Wert(), 0);
    const int vorher = aktionen;
    r.MausBewegt(0, 0, 150, 600);
    EXPECT_EQ(r.Wert(), 0);
    EXPECT_EQ(aktionen, vorher);
    // Without the return the knob stays where it was let go.
    r.eigenschaftSetzen(QString::fromUtf8("AutomatischZurück"), false);
    r.MausGedrückt(1, 0, 150, 400);
    r.MausLosgelassen(1, 0, 150, 400);
    r.MausBewegt(0, 0, 150, 600);
    EXPECT_NEAR(r.Wert(), 2.0 / 3, 1e-12);
}

TEST_F(Hebel, WertVonAussen)
{
    r.setWert(0.5);
    EXPECT_EQ(r.Wert(), 0);
    r.eigenschaftSetzen("AutomatischZurück", false);
    r.eigenschaftSetzen("NegativeWerte", false);
    r.eigenschaftSetzen("Wert", 0.5);
    EXPECT_NEAR(r.UntereGrenze() - r.KnüppelY(), 0.45 * 2000, 1e-9);
    EXPECT_NEAR(r.eigenschaft("Wert")->toDouble(), 0.5, 1e-12);
    // Without the return the knob stays across a resize; the value follows the new band.
    r.Größenänderung(300, 1000);
    EXPECT_NEAR(r.KnüppelY(), 1000, 1e-9);
    EXPECT_NEAR(r.Wert(), -(1000 - 950) / 900.0, 1e-12);
    // A value beyond the range puts the knob outside the band; the next drag brings it back.
    r.setWert(2);
    EXPECT_LT(r.KnüppelY(), r.ObereGrenze());
    r.MausGedrückt(1, 0, 150, 0);
    EXPECT_DOUBLE_EQ(r.KnüppelY(), r.ObereGrenze());
    EXPECT_NEAR(r.Wert(), 1, 1e-12);
}

TEST_F(Hebel, OhneHöheBleibtDerWertEndlich)
{
    r.Größenänderung(300, 0);
    for (bool negativ : {true, false}) {
        r.setNegativeWerte(negativ);
        r.setAutomatischZurück(false);
        r.setWert(0.5);
        EXPECT_TRUE(std::isfinite(r.Wert()));
        r.MausGedrückt(1, 0, 150, 40);
        EXPECT_TRUE(std::isfinite(r.Wert()));
        EXPECT_TRUE(std::isfinite(r.KnüppelY()));
        r.MausLosgelassen(1, 0, 150, 40);
        EXPECT_EQ(r.Wert(), 0);
    }
}

TEST_F(Hebel, MausDesFenstersZiehtDenKnüppel)
{
    sRegler w;
    w.resize(20, 200); // 300 × 3000 twips: band 150 to 2850 twips
    w.Größenänderung(300, 3000);
    int n = 0;
    w.MausAktion.verbinden([&] { ++n; });
    QMouseEvent drücken(QEvent::MouseButtonPress, QPointF(10, 20), QPointF(10, 20), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&w, &drücken);
    EXPECT_NEAR(w.Wert(), (1500 - 300) / 1350.0, 1e-12);
    EXPECT_EQ(n, 1);
}

TEST(BibliothekRegler, KnüppelOffscreen)
{
    Quindel::mBerechnung::FarbschemaSetzen(1);
    sRegler r;
    r.resize(40, 200);
    r.FarbschemaAktualisieren();
    QImage bild(r.size(), QImage::Format_RGB32);
    r.render(&bild);
    auto farbe = [](const char* t) {
        return Applikation::Elementdienste::farbe(QString::fromUtf8(t), &Quindel::mBerechnung::FarbeAusText);
    };
    ASSERT_NE(farbe("cc-rahmen1"), farbe("cc-anzeige2"));
    // The knob sits at the zero mark in the middle; the frame's background above it.
    EXPECT_EQ(bild.pixelColor(14, 98), farbe("cc-rahmen1"));
    EXPECT_EQ(bild.pixelColor(8, 50), farbe("cc-anzeige2"));
    Quindel::mBerechnung::zurücksetzen();
}
