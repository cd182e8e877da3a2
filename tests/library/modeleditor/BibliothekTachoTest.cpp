// The library's clock dial: hand angles, the face on a control that is not square, the stored
// placement texts and the face drawn off-screen.
#include "library/modeleditor/sTacho.h"

#include <QImage>
#include <QMouseEvent>
#include <QApplication>
#include <gtest/gtest.h>
#include <cmath>

using Quindel::sTacho;

namespace {

// Angle of hand q in degrees, clockwise from twelve o'clock, 0 to 360.
double winkel(const sTacho& t, int q)
{
    const QPointF d = t.Zeigerende(q) - t.Zeigeranfang();
    const double grad = std::atan2(d.x(), -d.y()) * 180.0 / M_PI;
    return grad < -1e-9 ? grad + 360.0 : std::abs(grad);
}

} // namespace

TEST(BibliothekTacho, ZeigerStehenNachDerZeit)
{
    struct Fall {
        double zeit;
        std::array<double, 3> grad;
    };
    const Fall fälle[] = {
        {0, {0, 0, 0}},
        {90, {180, 9, 0.75}},
        {3600, {0, 0, 30}},
        {-15, {270, 358.5, 359.875}},
    };
    sTacho t;
    t.Größenänderung(1200, 1200);
    for (const Fall& f : fälle) {
        t.setZeit(f.zeit);
        EXPECT_DOUBLE_EQ(t.Zeit(), f.zeit);
        for (int q = 0; q < 3; ++q)
            EXPECT_NEAR(winkel(t, q), f.grad[q], 1e-6) << f.zeit << " Zeiger " << q;
    }
}

TEST(BibliothekTacho, ZeigerReichenBisZumRandUndFolgenDerEllipse)
{
    sTacho t;
    t.Größenänderung(2000, 1000);
    EXPECT_NEAR(t.Knopf().width(), 133.333, 1e-3);
    EXPECT_NEAR(t.Knopf().height(), 66.667, 1e-3);
    EXPECT_NEAR(t.Knopf().center().x(), 1000, 1e-9);
    EXPECT_NEAR(t.Knopf().center().y(), 500, 1e-9);
    t.setZeit(15);
    EXPECT_NEAR(t.Zeigerende(0).x(), 2000, 1e-9);
    EXPECT_NEAR(t.Zeigerende(0).y(), 500, 1e-9);
    t.setZeit(0);
    EXPECT_NEAR(t.Zeigerende(1).y(), 500 - 500 * 5.0 / 6, 1e-9);
    EXPECT_NEAR(t.Zeigerende(2).y(), 500 - 500 * 5.0 / 7, 1e-9);
    // Tick 3 (three o'clock) covers the outer fifth of the radius.
    EXPECT_NEAR(t.Strich(3).x1(), 1800, 1e-9);
    EXPECT_NEAR(t.Strich(3).x2(), 2000, 1e-9);
    EXPECT_NEAR(t.Strich(3).y1(), 500, 1e-9);
}

TEST(BibliothekTacho, FesteTexteUndPlatzwerte)
{
    sTacho t;
    EXPECT_EQ(t.EigenschaftenListe(),
              "Bezeichnung$///;Oben%/0/100/25;Unten%/0/100/75;Links%/0/100/25;Rechts%/0/100/75");
    t.setBezeichnung("Stoppuhr");
    EXPECT_EQ(t.ElementArt(), "Tacho");
    EXPECT_EQ(t.eigenschaft("ElementArt")->toString(), "Tacho");
    EXPECT_FALSE(t.eigenschaftSetzen("ElementArt", "Uhr"));

    EXPECT_TRUE(t.setPlatzwert(sTacho::Oben, "12,5"));
    EXPECT_EQ(t.Platzwert(sTacho::Oben), "12,5");
    EXPECT_TRUE(t.eigenschaftSetzen("RechtsFest", "-1"));
    EXPECT_EQ(t.eigenschaft("RechtsFest")->toString(), "-1");
    // A text that is no number leaves the value as it was, also when set by name.
    for (const char* text : {"abc", "", "1,2,3"}) {
        EXPECT_FALSE(t.setPlatzwert(sTacho::Oben, text)) << text;
        t.eigenschaftSetzen("Oben", QString::fromUtf8(text));
        EXPECT_EQ(t.Platzwert(sTacho::Oben), "12,5") << text;
    }
    EXPECT_EQ(t.Platzwert(sTacho::Links), "0");
    t.eigenschaftSetzen("Zeit", 90.0);
    EXPECT_DOUBLE_EQ(t.Zeit(), 90);
}

TEST(BibliothekTacho, KlickMeldetSich)
{
    sTacho t;
    t.resize(100, 100);
    int klicks = 0;
    t.Click.verbinden([&] { ++klicks; });
    for (QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(art, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton,
                      art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&t, &e);
    }
    EXPECT_EQ(klicks, 1);
}

TEST(BibliothekTacho, ZifferblattOffscreen)
{
    sTacho t;
    t.resize(150, 120);
    t.setZeit(15);
    QImage bild(t.size(), QImage::Format_RGB32);
    t.render(&bild);
    // The face is white between the centre and the ticks; the seconds hand points to three
    // o'clock in red, the knob sits in the middle.
    EXPECT_EQ(bild.pixelColor(40, 75), QColor(Qt::white));
    const QColor rot(192, 0, 0);
    EXPECT_TRUE(bild.pixelColor(110, 60) == rot || bild.pixelColor(110, 59) == rot);
    EXPECT_EQ(bild.pixelColor(73, 63), QColor(128, 64, 0));
}
