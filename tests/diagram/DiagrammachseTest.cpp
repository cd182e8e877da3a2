// The axis rules both diagrams share: dragging with its snap onto 0, limits and fitting a page.
#include "diagram/Diagrammachse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Applikation;

namespace {

struct Achse {
    double maßstab = 2.0, skalenteil = 1.0, ursprung = 0.0, achsenPosition = 1.0;
    Diagrammachse sicht() { return {maßstab, skalenteil, ursprung, achsenPosition}; }
};

TEST(Diagrammachse, ZiehenNachArtUndKnopf)
{
    struct Fall {
        bool amKreuz, links;
        double ursprung0, d;
        double ursprung, achse;
    };
    // Scale 2 cm per unit, tick step 1, crossing at 1 cm at the press.
    const Fall fälle[] = {
        {true, true, 3.0, 1.0, 3.5, 2.0},    // crossing moves over still data
        {true, true, -0.4, 0.2, 0.0, 1.8},   // ... and snaps onto 0: the axis takes up the rest
        {true, false, 3.0, 1.0, 3.0, 2.0},   // right button: the axes go with the data
        {false, true, 3.0, 1.0, 2.5, 1.0},   // data slide under fixed axes
        {false, true, 0.6, 0.4, 0.0, 1.0},   // ... snapping the origin to 0
        {false, false, 3.0, 1.0, 3.0, 2.0},
    };
    for (const Fall& f : fälle) {
        Achse a;
        a.ursprung = f.ursprung0;
        Diagrammachsen::Ziehen(a.sicht(), f.ursprung0, 1.0, f.d, f.amKreuz, f.links);
        EXPECT_DOUBLE_EQ(a.ursprung, f.ursprung) << f.amKreuz << f.links << f.d;
        EXPECT_DOUBLE_EQ(a.achsenPosition, f.achse) << f.amKreuz << f.links << f.d;
    }
}

TEST(Diagrammachse, GrenzenOhneBrauchbarenMaßstabÄndernNichts)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double spannen[][2] = {{1.0, 1.0}, {5.0, 1.0}, {nan, 1.0}, {0.0, nan}};
    for (const auto& s : spannen) {
        Achse a;
        EXPECT_FALSE(Diagrammachsen::GrenzenFestlegen(a.sicht(), 8.0, 0.4, s[0], s[1]));
        EXPECT_EQ(a.maßstab, 2.0);
        EXPECT_EQ(a.ursprung, 0.0);
    }
    Achse a;
    ASSERT_TRUE(Diagrammachsen::GrenzenFestlegen(a.sicht(), 8.0, 0.4, -2.0, 2.0));
    EXPECT_DOUBLE_EQ(a.maßstab, 2.0);
    EXPECT_DOUBLE_EQ(a.ursprung, (1.0 - 0.4) / 2.0 - 2.0);
}

TEST(Diagrammachse, SeiteEinpassen)
{
    Seitenausschnitt s;
    // A page twice as tall as wide: the width fills it, centred in height.
    ASSERT_TRUE(DiagrammSeiteEinpassen(10.0, 10.0, 100.0, 200.0, s));
    EXPECT_DOUBLE_EQ(s.breite, 10.0);
    EXPECT_DOUBLE_EQ(s.höhe, 20.0);
    EXPECT_DOUBLE_EQ(s.oben, -5.0);
    EXPECT_DOUBLE_EQ(s.links, 0.0);
    ASSERT_TRUE(DiagrammSeiteEinpassen(10.0, 10.0, 200.0, 100.0, s));
    EXPECT_DOUBLE_EQ(s.breite, 20.0);
    EXPECT_DOUBLE_EQ(s.links, -5.0);
    Seitenausschnitt leer{1.0, 2.0, 3.0, 4.0};
    EXPECT_FALSE(DiagrammSeiteEinpassen(0.0, 10.0, 100.0, 100.0, leer));
    EXPECT_FALSE(DiagrammSeiteEinpassen(10.0, 10.0, std::numeric_limits<double>::infinity(), 100.0, leer));
    EXPECT_EQ(leer.breite, 3.0);
}

} // namespace
