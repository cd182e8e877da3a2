// Solid polygons rasterised straight into a picture, and the cases left to the painter.
#include "platform/BildZeichenflaeche.h"

#include <QImage>
#include <gtest/gtest.h>
#include <vector>

using Plattform::BildZeichenfläche;
using Plattform::Zeichenfläche;

namespace {

QImage bild96(int b, int h)
{
    QImage bild(b, h, QImage::Format_RGB32);
    bild.setDotsPerMeterX(3780);
    bild.setDotsPerMeterY(3780);
    bild.fill(Qt::white);
    return bild;
}

void malen(QImage& bild, std::vector<QPointF> ecken, QColor füllung, QColor stift,
           Zeichenfläche::Rastermodus modus = Zeichenfläche::Rastermodus::Kopieren)
{
    BildZeichenfläche f(bild);
    f.setMaßstab(Zeichenfläche::Maßstab::Pixel);
    f.setStift(stift);
    f.setFüllung(füllung);
    f.setRastermodus(modus);
    f.polygon(ecken);
}

TEST(BildZeichenflaeche, QuadratMitRandInEinerFarbe)
{
    QImage bild = bild96(40, 40);
    malen(bild, {{10, 10}, {20, 10}, {20, 20}, {10, 20}}, Qt::red, Qt::red);
    for (int y = 10; y <= 20; ++y)
        for (int x = 10; x <= 20; ++x)
            ASSERT_EQ(bild.pixelColor(x, y), QColor(Qt::red)) << x << ' ' << y;
    for (QPoint p : {QPoint(9, 15), QPoint(21, 15), QPoint(15, 9), QPoint(15, 21)})
        EXPECT_EQ(bild.pixelColor(p), QColor(Qt::white)) << p.x() << ' ' << p.y();
}

TEST(BildZeichenflaeche, EinbuchtungBleibtFrei)
{
    QImage bild = bild96(40, 40);
    // An L: the notch at the upper right stays white.
    malen(bild, {{0, 0}, {10, 0}, {10, 20}, {30, 20}, {30, 30}, {0, 30}}, Qt::blue, Qt::blue);
    EXPECT_EQ(bild.pixelColor(20, 10), QColor(Qt::white));
    EXPECT_EQ(bild.pixelColor(5, 10), QColor(Qt::blue));
    EXPECT_EQ(bild.pixelColor(25, 25), QColor(Qt::blue));
}

TEST(BildZeichenflaeche, SternMitInnererWicklung)
{
    // A five-pointed star drawn in one line: every turn goes the same way, yet it crosses
    // itself; its centre is wound twice and filled.
    QImage bild = bild96(40, 40);
    malen(bild, {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}}, Qt::red, Qt::red);
    EXPECT_EQ(bild.pixelColor(20, 20), QColor(Qt::red));
    EXPECT_EQ(bild.pixelColor(20, 34), QColor(Qt::white)); // between the two lower points
    EXPECT_EQ(bild.pixelColor(5, 5), QColor(Qt::white));
}

TEST(BildZeichenflaeche, FerneEckenWerdenAbgeschnitten)
{
    QImage bild = bild96(40, 40);
    malen(bild, {{-2147483648.0, 20}, {2147483647.0, 20}, {20, 2147483647.0}}, Qt::green, Qt::green);
    EXPECT_EQ(bild.pixelColor(20, 30), QColor(Qt::green));
    EXPECT_EQ(bild.pixelColor(0, 39), QColor(Qt::green));
    EXPECT_EQ(bild.pixelColor(20, 10), QColor(Qt::white));
}

TEST(BildZeichenflaeche, AnderesMaltDerMaler)
{
    // An outline of another colour, and the mask mode, go to the painter.
    QImage bild = bild96(40, 40);
    malen(bild, {{10, 10}, {30, 10}, {30, 30}, {10, 30}}, Qt::red, Qt::black);
    EXPECT_EQ(bild.pixelColor(20, 20), QColor(Qt::red));
    EXPECT_EQ(bild.pixelColor(20, 10), QColor(Qt::black));
    malen(bild, {{0, 0}, {40, 0}, {40, 5}, {0, 5}}, Qt::white, Qt::white, Zeichenfläche::Rastermodus::MaskeStiftNicht);
    EXPECT_EQ(bild.pixelColor(20, 2), QColor(Qt::black)); // white AND NOT white
}

} // namespace
