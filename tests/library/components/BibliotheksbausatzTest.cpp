#include "library/accessories/sFahrzeugWahl.h"
#include "library/components/Bibliotheksbausatz.h"
#include "library/components/Kurvenfahrt.h"
#include "library/components/Punktmassen.h"
#include "library/components/Verweigerung.h"
#include "library/modeleditor/sDiagramm.h"
#include "library/modeleditor/sModell.h"
#include "library/modeleditor/sObjektleiste.h"
#include "library/modeleditor/sPanel.h"
#include "library/simulation/sSimulation.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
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

TEST(Bibliotheksbausatz, KurvenfahrtStartetUndOrdnetDieSteuerelementeAn)
{
    QWidget fläche;
    fläche.resize(933, 696);
    Bibliotheksbausatz bausatz(&fläche);
    Kurvenfahrt k(bausatz);
    int gemeldet = 0;
    k.StartprozedurAbgeschlossen.verbinden([&] { ++gemeldet; });
    k.Initialize();
    k.InitProperties();
    EXPECT_EQ(gemeldet, 1);
    k.setInnenmaß(13995, 10440);
    k.Resize();

    auto* simulation = fläche.findChild<sSimulation*>(QStringLiteral("Simulation"));
    ASSERT_NE(simulation, nullptr);
    EXPECT_FALSE(simulation->isHidden());
    // Beside the logo's column, below the output row, on whole pixels.
    EXPECT_NEAR(k.Simulation->Left(), k.Logo->Width() + 180, 15);
    EXPECT_NEAR(k.Simulation->Top(), k.Ausgabe->Height() + 180, 15);
    EXPECT_NEAR(k.Modell->Height(), 10440 - k.Simulation->Top() - 120, 15);
    auto* panel = fläche.findChild<sPanel*>(QStringLiteral("Panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(k.Panel->SchalterListe().startsWith(QStringLiteral("Start / Stop;Zurücksetzen;Kamm'scher Kreis;")));
    auto* moment = fläche.findChild<QWidget*>(QStringLiteral("MomentFenster"));
    ASSERT_NE(moment, nullptr);
    EXPECT_TRUE(moment->isHidden());
    EXPECT_EQ(moment->width(), 201);
    auto* text = moment->findChild<QLabel*>(QStringLiteral("MomentText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("Moment bitte..."));
    EXPECT_TRUE(text->font().bold());

    // The background lies behind the elements.
    fläche.show();
    const QRect r = simulation->geometry();
    QWidget* oben = fläche.childAt(r.center());
    EXPECT_TRUE(oben == simulation || simulation->isAncestorOf(oben));
    // The panel's click reaches the component through the control's event.
    QString knopf = QStringLiteral("Simulation ausblenden");
    panel->Klick(knopf);
    EXPECT_TRUE(simulation->isHidden());
}

TEST(Bibliotheksbausatz, PunktmassenVerbindetDieObjektleisteMitAnsichtUndModell)
{
    QWidget fläche;
    fläche.resize(733, 533);
    Bibliotheksbausatz bausatz(&fläche);
    Punktmassen k(bausatz);
    auto* leiste = fläche.findChild<sObjektleiste*>(QStringLiteral("Objektleiste"));
    auto* simulation = fläche.findChild<sSimulation*>(QStringLiteral("Simulation"));
    auto* modell = fläche.findChild<sModell*>(QStringLiteral("Modell"));
    ASSERT_NE(leiste, nullptr);
    ASSERT_NE(simulation, nullptr);
    ASSERT_NE(modell, nullptr);
    // Before the start the bar has no view: refilling its lists does nothing.
    k.Objektleiste->ListenBestücken();
    EXPECT_EQ(leiste->Simulation(), nullptr);

    int gemeldet = 0;
    k.StartprozedurAbgeschlossen.verbinden([&] { ++gemeldet; });
    k.setInnenmaß(10995, 7995);
    k.Initialize();
    k.InitProperties();
    EXPECT_EQ(gemeldet, 1);
    EXPECT_EQ(leiste->Simulation(), static_cast<Applikation::Element*>(simulation));
    EXPECT_EQ(leiste->Modell(), static_cast<Applikation::Element*>(modell));
    EXPECT_FALSE(leiste->isHidden());
    EXPECT_NEAR(k.Objektleiste->Left(), k.Logo->Width() + 180, 15);
    EXPECT_NEAR(k.Ausgabe->Top(), k.Objektleiste->Height() + 180, 15);
    EXPECT_TRUE(k.Panel->SchalterListe().startsWith(QStringLiteral("Start / Stop;Zurücksetzen;Objektleiste ausblenden;")));

    // The reset suspends collisions only while it refreshes the scene.
    k.Simulation->setKollisionAussetzen(true);
    EXPECT_TRUE(simulation->KollisionAussetzen);
    k.Zurücksetzen();
    EXPECT_FALSE(simulation->KollisionAussetzen);
    k.setEigenschaft(QStringLiteral("KamerapositionY"), 7.5);
    EXPECT_DOUBLE_EQ(simulation->KamerapositionY(), 7.5);
}

TEST(Bibliotheksbausatz, PunktmassenKamerapositionBisZumNaechstenNullpunkt)
{
    QTemporaryDir ordner;
    QFile datei(ordner.filePath(QStringLiteral("Kugeln.obj")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("'Kinemora\r\nNullpunkt 3 ; 4 ; 0\r\n");
    datei.close();
    QWidget fläche;
    Bibliotheksbausatz bausatz(&fläche);
    Punktmassen k(bausatz);
    k.Initialize();
    k.InitProperties();
    k.setEigenschaft(QStringLiteral("Pfad"), ordner.path());
    k.setEigenschaft(QStringLiteral("ObjektDatei"), QStringLiteral("Kugeln.obj"));
    EXPECT_DOUBLE_EQ(k.eigenschaft(QStringLiteral("KamerapositionX")).toDouble(), 3.0);
    k.setEigenschaft(QStringLiteral("KamerapositionX"), 9.5);
    EXPECT_DOUBLE_EQ(k.eigenschaft(QStringLiteral("KamerapositionX")).toDouble(), 9.5);
    k.setEigenschaft(QStringLiteral("ObjektDatei"), QStringLiteral("Kugeln.obj"));
    EXPECT_DOUBLE_EQ(k.eigenschaft(QStringLiteral("KamerapositionX")).toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(k.eigenschaft(QStringLiteral("KamerapositionY")).toDouble(), 4.0);
}
