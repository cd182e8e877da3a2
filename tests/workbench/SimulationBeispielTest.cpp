// The sample's scene end to end: the main window opens the sample, its simulation view paints
// the lit car, and after 50 run steps the car stands further along in the picture.
#include "elements/sSimulation.h"
#include "engine/mBerechnung.h"
#include "tests/workbench/BeispielImFenster.h"

#include <gtest/gtest.h>

using namespace Applikation;

namespace {

// The car's body is red (200, 30, 30) under white light: its pixels are clearly red.
bool rot(QRgb p) { return qRed(p) > 90 && qGreen(p) < qRed(p) / 2 && qBlue(p) < qRed(p) / 2; }

// Leftmost and rightmost column with car-red pixels; -1, -1 for none.
std::pair<int, int> autoSpalten(const QImage& bild)
{
    int links = -1, rechts = -1;
    for (int x = 0; x < bild.width(); ++x)
        for (int y = 0; y < bild.height(); ++y)
            if (rot(bild.pixel(x, y))) {
                if (links < 0)
                    links = x;
                rechts = x;
                break;
            }
    return {links, rechts};
}

class SimulationBeispiel : public BeispielImFenster {};

TEST_F(SimulationBeispiel, AutoFährtBeleuchtetDurchsBild)
{
    fAnwendung& fenster = fensterZeigen();
    ASSERT_TRUE(öffnen(fenster, "Bremsweg.kmr"));
    auto* ansicht = dynamic_cast<sSimulation*>(fenster.Register().ElementNachName(QStringLiteral("Simulation1")));
    ASSERT_NE(ansicht, nullptr);
    ASSERT_TRUE(ansicht->isVisible());
    EXPECT_EQ(ansicht->AktuelleKamera(), 1);

    auto bild = [ansicht] { return ansicht->Bild(ansicht->SichtbareFläche()); };
    ansicht->AnzeigeAktualisieren();
    const QImage vorher = bild();
    ASSERT_FALSE(vorher.isNull());
    const auto [links0, rechts0] = autoSpalten(vorher);
    ASSERT_GE(links0, 0) << "no car in the picture";
    // The background is the view's sky blue; the car is lit, not black.
    const QColor himmel(mBerechnung::FarbeAusText(QStringLiteral("himmelblau")) & 0xFF,
                        (mBerechnung::FarbeAusText(QStringLiteral("himmelblau")) >> 8) & 0xFF,
                        (mBerechnung::FarbeAusText(QStringLiteral("himmelblau")) >> 16) & 0xFF);
    EXPECT_EQ(vorher.pixelColor(vorher.width() - 5, 5), himmel);

    schritte(50);
    const QImage nachher = bild();
    const auto [links1, rechts1] = autoSpalten(nachher);
    ASSERT_GE(links1, 0) << "no car in the picture after 50 steps";
    // 2 s of braking from 20 m/s: 28 m further along x, to the right in the picture.
    EXPECT_GT(links1, rechts0);
    const int mitte = (links0 + rechts0) / 2;
    bool frei = true;
    for (int y = 0; y < nachher.height(); ++y)
        frei = frei && !rot(nachher.pixel(mitte, y));
    EXPECT_TRUE(frei) << "the car left its old place";

    // Back to the start through the recording: the picture shows the car where it started.
    mAblaufsteuerung::ZeitSetzen(0.0);
    EXPECT_EQ(autoSpalten(bild()), std::make_pair(links0, rechts0));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
}

} // namespace
