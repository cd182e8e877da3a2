// The sample through the main window, driven as a learner drives it: the slider for the braking
// deceleration is moved with the mouse, then the car runs until it stands; the stopping distance
// follows v² / (2 b), and the speedometer shows the car's speed in km/h.
#include "tests/elements/ElementTestHilfen.h"
#include "elements/sRegler.h"
#include "elements/sTacho.h"
#include "workbench/fAnwendung.h"

#include "tests/workbench/BeispielImFenster.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace Applikation;

namespace {

class BremswegRegler : public BeispielImFenster {};

TEST_F(BremswegRegler, ReglerÄndertDenAnhaltewegWieDieFormelSagt)
{
    fAnwendung& fenster = fensterZeigen();
    // Every line of the sample is understood.
    ASSERT_TRUE(öffnen(fenster, "Bremsweg.kmr"));
    ASSERT_TRUE(ohneModellfehler());

    auto* regler = dynamic_cast<sRegler*>(fenster.Register().Eintrag(QStringLiteral("Regler1"))->Steuerelement.get());
    auto* tacho = dynamic_cast<sTacho*>(fenster.Register().Eintrag(QStringLiteral("Tacho1"))->Steuerelement.get());
    ASSERT_NE(regler, nullptr);
    ASSERT_NE(tacho, nullptr);
    EXPECT_EQ(regler->Beschriftung, QStringLiteral("Bremsverzögerung"));
    EXPECT_EQ(regler->Wert(), -6.0);
    EXPECT_NEAR(tacho->Wert(), 72.0, 1e-9); // opening shows the model's value at once

    // The lever is dragged to a quarter of the track (about -8 m/s²) and let go there.
    const QRectF bahn = regler->bahn();
    ASSERT_GT(bahn.width(), 50);
    const QPoint ziel(int(bahn.left() + bahn.width() / 4), int(bahn.center().y()));
    ElementTest::drücken(regler, ziel);
    ElementTest::loslassen(regler, ziel);
    const double b = wert("Bremsverzögerung");
    EXPECT_NEAR(b, -8.0, 0.1);
    EXPECT_EQ(regler->Wert(), b);

    double tempoMitte = -1;
    schritte(100, [&](int k) {
        if (k == 25)
            tempoMitte = tacho->Wert();
    });
    // After 1 s the car runs at 20 + b m/s.
    EXPECT_NEAR(tempoMitte, (20.0 + b) * 3.6, 1e-6);
    EXPECT_EQ(wert("Geschwindigkeit"), 0.0);
    EXPECT_EQ(tacho->Wert(), 0.0);
    // The last step overshoots by a fraction of one step's way at the speed that is left.
    EXPECT_NEAR(wert("Weg"), 20.0 * 20.0 / (2 * -b), 0.01);
    EXPECT_TRUE(fehler.isEmpty());
}

} // namespace
