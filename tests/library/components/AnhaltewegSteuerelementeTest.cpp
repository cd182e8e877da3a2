// The run on the library's own controls: the events reach the sequencer through the adapters.
#include "library/components/Anhalteweg.h"
#include "library/components/Bibliotheksbausatz.h"
#include "library/modeleditor/sPanel.h"
#include "library/simulation/sSimulation.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace Quindel;

TEST(AnhaltewegSteuerelemente, StartRunsTheSequencerOnTheViewsTicks)
{
    QWidget fläche;
    fläche.resize(737, 533);
    Bibliotheksbausatz bausatz(&fläche);
    Anhalteweg k(bausatz, std::make_unique<Plattform::HandTaktgeber>());
    k.Initialize();
    k.setInnenmaß(11055, 8000);
    k.InitProperties();
    auto* oben = fläche.findChild<sSimulation*>(QStringLiteral("Simulation1"));
    auto* unten = fläche.findChild<sSimulation*>(QStringLiteral("Simulation2"));
    ASSERT_NE(oben, nullptr);
    ASSERT_NE(unten, nullptr);
    // The start procedure has put one vehicle on each road.
    EXPECT_EQ(oben->AnzahlObjekte(), 1);
    EXPECT_EQ(unten->AnzahlObjekte(), 1);
    auto takt = std::make_unique<Plattform::HandTaktgeber>();
    Plattform::HandTaktgeber* t = takt.get();
    oben->TaktgeberSetzen(std::move(takt));
    oben->UhrSetzen([] { return 0.0; });

    k.Panel->Klick(QStringLiteral("Start"));
    EXPECT_EQ(k.LaufZustand, 0);
    EXPECT_EQ(fläche.findChild<sPanel*>(QStringLiteral("Panel"))->Markierung(), QStringLiteral("Bremsen"));
    ASSERT_TRUE(t->läuft());
    t->ticken();
    EXPECT_EQ(k.LaufZustand, 1);
    k.Panel->Klick(QStringLiteral("Neustart"));
    EXPECT_EQ(k.LaufZustand, -1);
    EXPECT_FALSE(t->läuft());
    EXPECT_EQ(oben->AnzahlObjekte(), 1);
}
