#include "library/accessories/sFahrzeugWahl.h"
#include "library/components/Bibliotheksbausatz.h"
#include "library/components/Kurvenfahrt.h"
#include "library/components/Verweigerung.h"
#include "library/modeleditor/sDiagramm.h"
#include "library/modeleditor/sModell.h"
#include "library/simulation/sSimulation.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace Quindel;

TEST(Bibliotheksbausatz, KurvenfahrtsKinderSindDieSteuerelementeDerBibliothek)
{
    QWidget fläche;
    Bibliotheksbausatz bausatz(&fläche);
    Kurvenfahrt k(bausatz);
    auto* modell = fläche.findChild<sModell*>(QStringLiteral("Modell"));
    ASSERT_NE(modell, nullptr);
    ASSERT_NE(fläche.findChild<sDiagramm*>(QStringLiteral("Diagramm")), nullptr);

    auto* simulation = fläche.findChild<sSimulation*>(QStringLiteral("Simulation"));
    ASSERT_NE(simulation, nullptr);

    k.InitProperties();
    EXPECT_EQ(modell->ErforderlicheAutomatisch(), 1);
    EXPECT_DOUBLE_EQ(simulation->IterationsIntervall(), 0.01);
    EXPECT_EQ(simulation->ZeichnungsDatei(), QStringLiteral("Kurvenfahrt.drw"));
    auto* wahl = fläche.findChild<sFahrzeugWahl*>(QStringLiteral("FahrzeugwahlFenster"));
    ASSERT_NE(wahl, nullptr);
    EXPECT_EQ(wahl->ZeichnungsDatei(), QStringLiteral("Kurvenfahrt.drw"));
    EXPECT_TRUE(wahl->isHidden());
    k.setEigenschaft(QStringLiteral("IterationsModus"), 1);
    EXPECT_EQ(simulation->IterationsModus(), 1);
    k.setEigenschaft(QStringLiteral("ZuordnungenAutomatisch"), 0);
    EXPECT_EQ(modell->ZuordnungenAutomatisch(), 0);
    EXPECT_EQ(k.eigenschaft(QStringLiteral("ZuordnungenAutomatisch")).toInt(), 0);

    // Placement in twips, 15 to the pixel.
    k.Modell->setLeft(150.0f);
    k.Modell->setWidth(3000.0f);
    k.Modell->setVisible(false);
    EXPECT_EQ(modell->x(), 10);
    EXPECT_EQ(modell->width(), 200);
    EXPECT_FLOAT_EQ(k.Modell->Left(), 150.0f);
    EXPECT_FALSE(k.Modell->Visible());
    // A member the control does not offer refuses.
    EXPECT_THROW(k.Modell->ModellSpeichern(), Verweigerung);
}
