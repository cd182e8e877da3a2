/*
 * These tests build library components on a bare QWidget through Bibliotheksbausatz and check the
 * library controls they create. The controls are found by object name among the surface's
 * children, and the tests check their defaults, forwarded properties, twips layout and events that
 * pass between control and component in both directions. startmeldungen counts the
 * StartprozedurAbgeschlossen notices over Initialize and InitProperties. Aufgestellt chains
 * surface, kit, component and that count through member order, and only then sizes the component.
 * Placement is in twips at 15 to the pixel, so a control at Left 150 sits at x 10.
 */
#include "library/accessories/sFahrzeugWahl.h"
#include "library/components/Anhalteweg.h"
#include "library/components/Bibliotheksbausatz.h"
#include "library/components/Getriebe.h"
#include "library/components/Kurvenfahrt.h"
#include "library/components/Punktmassen.h"
#include "library/components/Verweigerung.h"
#include "library/modeleditor/sDiagramm.h"
#include "library/modeleditor/sEingabe.h"
#include "library/modeleditor/sKombiEingabe.h"
#include "library/modeleditor/sFlussdiagramm.h"
#include "library/modeleditor/sModell.h"
#include "library/modeleditor/sObjektleiste.h"
#include "library/modeleditor/sPanel.h"
#include "library/modeleditor/sRegler.h"
#include "library/simulation/sSimulation.h"
#include "platform/Twips.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Quindel;

namespace {

// Initialize, then InitProperties; how often the start was reported meanwhile.
int startmeldungen(Komponente& k)
{
    // The lambda captures gemeldet by reference. The handle n from verbinden is used to disconnect
    // it before return, so no later notice writes to the dead local.
    int gemeldet = 0;
    const std::size_t n = k.StartprozedurAbgeschlossen.verbinden([&] { ++gemeldet; });
    k.Initialize();
    k.InitProperties();
    k.StartprozedurAbgeschlossen.trennen(n);
    return gemeldet;
}

// A surface of w by h pixels for a component's controls.
struct Fläche : QWidget {
    // Takes the size as constructor arguments, so Aufgestellt can size the surface in its init
    // list before the kit and component are built on it.
    Fläche(int w, int h) { resize(w, h); }
};

// Component K on the library's controls over a surface of w by h pixels: started (the start
// notices counted), then laid out at the surface's size in twips.
template <typename K>
struct Aufgestellt {
    // Member order matters: fläche must exist before bausatz takes its address, k is built on
    // bausatz, and gemeldet runs startmeldungen on the finished k. All of this happens before the
    // constructor body, so the component starts without a size.
    Fläche fläche;
    Bibliotheksbausatz bausatz{&fläche};
    K k{bausatz};
    int gemeldet = startmeldungen(k);
    Aufgestellt(int w, int h) : fläche(w, h)
    {
        // Pixels become twips, at 15 to the pixel: 933 × 696 pixels gives 13995 × 10440 twips.
        k.setInnenmaß(w * Plattform::TwipsProPixel, h * Plattform::TwipsProPixel);
        k.Resize();
    }
};

} // namespace

TEST(Bibliotheksbausatz, KurvenfahrtsKinderSindDieSteuerelementeDerBibliothek)
{
    QWidget fläche;
    Bibliotheksbausatz bausatz(&fläche);
    Kurvenfahrt k(bausatz);
    // The controls exist as named children right after construction, before any start.
    auto* modell = fläche.findChild<sModell*>(QStringLiteral("Modell"));
    ASSERT_NE(modell, nullptr);
    ASSERT_NE(fläche.findChild<sDiagramm*>(QStringLiteral("Diagramm")), nullptr);

    auto* simulation = fläche.findChild<sSimulation*>(QStringLiteral("Simulation"));
    ASSERT_NE(simulation, nullptr);

    // The checks below are the defaults that InitProperties gives the controls.
    k.InitProperties();
    EXPECT_EQ(modell->ErforderlicheAutomatisch(), 1);
    EXPECT_DOUBLE_EQ(simulation->IterationsIntervall(), 0.01);
    EXPECT_EQ(simulation->ZeichnungsDatei(), QStringLiteral("Kurvenfahrt.drw"));
    auto* wahl = fläche.findChild<sFahrzeugWahl*>(QStringLiteral("FahrzeugwahlFenster"));
    ASSERT_NE(wahl, nullptr);
    EXPECT_EQ(wahl->ZeichnungsDatei(), QStringLiteral("Kurvenfahrt.drw"));
    EXPECT_TRUE(wahl->isHidden());
    // A property set on the component is forwarded to the control and read back from the component
    // by the same name.
    k.setEigenschaft(QStringLiteral("IterationsModus"), 1);
    EXPECT_EQ(simulation->IterationsModus(), 1);
    k.setEigenschaft(QStringLiteral("ZuordnungenAutomatisch"), 0);
    EXPECT_EQ(modell->ZuordnungenAutomatisch(), 0);
    EXPECT_EQ(k.eigenschaft(QStringLiteral("ZuordnungenAutomatisch")).toInt(), 0);

    // Placement in twips, 15 to the pixel.
    k.Modell->setLeft(150.0f);
    // 150 twips / 15 = 10 pixels, and 3000 / 15 = 200 pixels.
    k.Modell->setWidth(3000.0f);
    k.Modell->setVisible(false);
    EXPECT_EQ(modell->x(), 10);
    EXPECT_EQ(modell->width(), 200);
    // Left answers the twips value that was set, not one recomputed from the pixel position.
    EXPECT_FLOAT_EQ(k.Modell->Left(), 150.0f);
    EXPECT_FALSE(k.Modell->Visible());
    // A member the control does not offer refuses.
    EXPECT_THROW(k.Modell->ModellSpeichern(), Verweigerung);
}

TEST(Bibliotheksbausatz, KurvenfahrtStartetUndOrdnetDieSteuerelementeAn)
{
    Aufgestellt<Kurvenfahrt> a(933, 696);
    QWidget& fläche = a.fläche;
    Kurvenfahrt& k = a.k;
    // Exactly one start notice across Initialize and InitProperties.
    EXPECT_EQ(a.gemeldet, 1);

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
    // The waiting window keeps its fixed pixel width while hidden.
    EXPECT_EQ(moment->width(), 201);
    auto* text = moment->findChild<QLabel*>(QStringLiteral("MomentText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("Moment bitte..."));
    EXPECT_TRUE(text->font().bold());

    // The background lies behind the elements.
    fläche.show();
    const QRect r = simulation->geometry();
    // childAt answers the topmost child under the point. It must be the simulation or one of its
    // children, so no background widget covers it.
    QWidget* oben = fläche.childAt(r.center());
    EXPECT_TRUE(oben == simulation || simulation->isAncestorOf(oben));
    // The panel's click reaches the component through the control's event.
    QString knopf = QStringLiteral("Simulation ausblenden");
    panel->Klick(knopf);
    EXPECT_TRUE(simulation->isHidden());
}

TEST(Bibliotheksbausatz, GetriebesHebelFlussdiagrammUndKennlinie)
{
    Aufgestellt<Getriebe> a(733, 533);
    QWidget& fläche = a.fläche;
    Getriebe& k = a.k;
    EXPECT_EQ(a.gemeldet, 1);

    auto* kupplung = fläche.findChild<sRegler*>(QStringLiteral("Kupplung"));
    ASSERT_NE(kupplung, nullptr);
    EXPECT_FALSE(kupplung->NegativeWerte());
    EXPECT_FALSE(kupplung->AutomatischZurück());
    EXPECT_FALSE(kupplung->isHidden());
    // The lever row at the foot of the logo's column, on whole pixels.
    EXPECT_NEAR(kupplung->x(), 1210 / 15.0, 1);
    EXPECT_NEAR(kupplung->y(), 6300 / 15.0, 1);
    EXPECT_NEAR(kupplung->width(), 485 / 15.0, 1);
    auto* steuerung = fläche.findChild<sRegler*>(QStringLiteral("Steuerung"));
    ASSERT_NE(steuerung, nullptr);
    EXPECT_TRUE(steuerung->NegativeWerte());
    auto* fluss = fläche.findChild<sFlussdiagramm*>(QStringLiteral("Flussdiagramm"));
    ASSERT_NE(fluss, nullptr);
    EXPECT_FALSE(fluss->isHidden());
    auto* kennlinie = fläche.findChild<sDiagramm*>(QStringLiteral("KurvenDiagramm"));
    ASSERT_NE(kennlinie, nullptr);
    EXPECT_EQ(kennlinie->Titel(), QStringLiteral("Motorkennlinie"));
    EXPECT_EQ(kennlinie->Modus(), 0);
    EXPECT_EQ(k.PanelGänge->SchalterListe(), QStringLiteral("1"));

    // The levers' mouse and the lever value reach the component and the control.
    k.Steuerung->setWert(-0.5);
    EXPECT_DOUBLE_EQ(steuerung->Wert(), -0.5);
    int gestartet = 0;
    k.Steuerung->MausAktion.verbinden([&] { ++gestartet; });
    // Firing the control's event reaches the handler connected on the component's side, once.
    steuerung->MausAktion();
    EXPECT_EQ(gestartet, 1);
    int gedrückt = 0;
    k.KurvenDiagramm->MausGedrückt.verbinden([&](double, double) { ++gedrückt; });
    kennlinie->MausGedrückt(1, 2);
    EXPECT_EQ(gedrückt, 1);
    // The control's value is still −0.5 here; the Zurücksetzen click after the flow chart values
    // brings it back to 0.
    k.Flussdiagramm->WerteZuweisen(1000, 50, 250, 200);
    k.Panel->Klick(QStringLiteral("Zurücksetzen"));
    EXPECT_DOUBLE_EQ(steuerung->Wert(), 0);
}

TEST(Bibliotheksbausatz, AnhaltewegBautSeineStrassenUndEingabenMitDenSteuerelementen)
{
    QWidget fläche;
    fläche.resize(737, 533);
    Bibliotheksbausatz bausatz(&fläche);
    Anhalteweg k(bausatz, std::make_unique<Plattform::HandTaktgeber>());
    int gemeldet = 0;
    k.StartprozedurAbgeschlossen.verbinden([&] { ++gemeldet; });
    k.Initialize();
    // Here the size comes between Initialize and InitProperties, unlike in Aufgestellt. 11055
    // twips is 737 pixels × 15.
    k.setInnenmaß(11055, 8000);
    k.InitProperties();
    EXPECT_EQ(gemeldet, 1);
    for (const char* n : {"Simulation1", "Simulation2"}) {
        auto* s = fläche.findChild<sSimulation*>(QString::fromUtf8(n));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->AnzahlStraßen(), 1);
        EXPECT_EQ(s->AnzahlGegenstände(), 24);
        EXPECT_EQ(s->Perspektive(), QStringLiteral("seitlich"));
        EXPECT_DOUBLE_EQ(s->IterationsIntervall(), 0.01);
        // Object number 24, equal to the count, exists and is the one checked.
        ASSERT_NE(s->Gegenstand(24), nullptr);
        EXPECT_DOUBLE_EQ(s->Gegenstand(24)->PositionZ, 100);
    }
    auto* tempo = fläche.findChild<sEingabe*>(QStringLiteral("EingabeTempo1"));
    ASSERT_NE(tempo, nullptr);
    EXPECT_EQ(tempo->Titel(), QStringLiteral("Tempolimit"));
    EXPECT_EQ(tempo->Wert(), QStringLiteral("70"));
    auto* zeit = fläche.findChild<sKombiEingabe*>(QStringLiteral("EingabeZeit2"));
    ASSERT_NE(zeit, nullptr);
    EXPECT_EQ(zeit->ListeBegriffe(), QStringLiteral("Vorgeben;Ermitteln;Übernehmen"));
    EXPECT_EQ(zeit->WertBegriffsNummer(), 3);
    auto* panel = fläche.findChild<sPanel*>(QStringLiteral("Panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->SchalterListe().startsWith(QStringLiteral("Start;Neustart;Mauer entfernen;")));
    EXPECT_EQ(panel->Markierung(), QStringLiteral("Start"));
    auto* diagramm = fläche.findChild<sDiagramm*>(QStringLiteral("Diagramm2"));
    ASSERT_NE(diagramm, nullptr);
    EXPECT_EQ(diagramm->BezeichnungY(), QStringLiteral("Auspralltempo"));

    // After Resize, Diagramm2 is hidden, while Simulation2 and Diagramm1 stay shown.
    k.Resize();
    EXPECT_FALSE(fläche.findChild<sSimulation*>(QStringLiteral("Simulation2"))->isHidden());
    EXPECT_TRUE(diagramm->isHidden());
    EXPECT_FALSE(fläche.findChild<sDiagramm*>(QStringLiteral("Diagramm1"))->isHidden());
}

TEST(Bibliotheksbausatz, DieSimulationReichtElementeNachNummerDurch)
{
    QWidget fläche;
    Bibliotheksbausatz bausatz(&fläche);
    Kurvenfahrt k(bausatz);
    auto* simulation = fläche.findChild<sSimulation*>(QStringLiteral("Simulation"));
    ASSERT_NE(simulation, nullptr);
    const QString kugel = QStringLiteral("Kugel");
    // The view is set up directly from the test data files, so object 1 and its linear combination
    // exist before the component reads through them.
    simulation->setPfad(QStringLiteral(KINEMORA_TESTDATEN "/library/Simulation"));
    simulation->setModellDatei(QStringLiteral("Kugel.mod"));
    simulation->setZeichnungsDatei(QStringLiteral("Kugel.drw"));
    simulation->setDatenDatei(QStringLiteral("Kugel.dat"));
    simulation->ErzeugeObjekt(kugel, kugel, kugel, kugel, QStringLiteral("Rot"), QStringLiteral("Blau"));
    simulation->ErzeugeLinearkombi(1, QStringLiteral("Position"), QStringLiteral("Tempo"), QStringLiteral("Rot"),
                                   QStringLiteral("Blau"), QStringLiteral("Grün"), false);

    EXPECT_EQ(k.Simulation->ObjektModellName(1), kugel);
    // Set with "tempo" and read with "Tempo": the quantity is found regardless of case.
    k.Simulation->setObjektX(1, QStringLiteral("tempo"), 5.0);
    EXPECT_DOUBLE_EQ(simulation->ObjektX(1, QStringLiteral("Tempo")), 5.0);
    EXPECT_DOUBLE_EQ(k.Simulation->ObjektY(1, QStringLiteral("Tempo")), 40.0);
    EXPECT_EQ(k.Simulation->GrößenEinheit(1, QStringLiteral("Tempo")), QStringLiteral("km / h"));
    k.Simulation->setLinearKombiKreisRadius(1, 2.5);
    k.Simulation->setLinearKombiVektorFarbe(1, 3, QStringLiteral("Gelb"));
    EXPECT_EQ(simulation->LinearKombiKreisRadius(1), 2.5);
    EXPECT_EQ(simulation->LinearKombiVektorFarbe(1, 3), QStringLiteral("Gelb"));
    // A number beyond 16 bits names no object.
    EXPECT_EQ(k.Simulation->ObjektX(65537, QStringLiteral("Tempo")), 0.0);
    EXPECT_EQ(k.Simulation->ObjektModellName(65537), QString());
    // Recording, playback and the scenario reach the view too.
    k.Simulation->WiedergabeStarten();
    // Stopping the timer right after the playback starts leaves the status at 0. Starting a
    // recording then sets it to 1.
    simulation->TimerStop();
    EXPECT_EQ(simulation->AufzeichnungsStatus(), 0);
    k.Simulation->AufnahmeStarten();
    EXPECT_EQ(simulation->AufzeichnungsStatus(), 1);
    // A missing scenario file shows the view's error box instead of ending the test.
    k.Simulation->setSzenarioDatei(QStringLiteral("fehlt.szn"));
    k.Simulation->LadeSzenario();
    EXPECT_TRUE(simulation->FehlerKastenSichtbar());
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

    // 10995 twips is 733 pixels × 15, set before the start so the layout uses it.
    k.setInnenmaß(10995, 7995);
    EXPECT_EQ(startmeldungen(k), 1);
    // The bar returns its view and model as Element pointers, so the typed pointers are cast for
    // the comparison.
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
    // A temporary folder holds a one-line object file whose Nullpunkt is x 3, y 4, z 0.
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
    // The path is set before the object file so that the file name resolves inside the temporary
    // folder.
    k.setEigenschaft(QStringLiteral("Pfad"), ordner.path());
    k.setEigenschaft(QStringLiteral("ObjektDatei"), QStringLiteral("Kugeln.obj"));
    // Loading the file moves the camera's X to the Nullpunkt's x of 3.
    EXPECT_DOUBLE_EQ(k.eigenschaft(QStringLiteral("KamerapositionX")).toDouble(), 3.0);
    // A value set by hand holds until the object file is set again. Even the same file name resets
    // X to 3 and Y to 4.
    k.setEigenschaft(QStringLiteral("KamerapositionX"), 9.5);
    EXPECT_DOUBLE_EQ(k.eigenschaft(QStringLiteral("KamerapositionX")).toDouble(), 9.5);
    k.setEigenschaft(QStringLiteral("ObjektDatei"), QStringLiteral("Kugeln.obj"));
    EXPECT_DOUBLE_EQ(k.eigenschaft(QStringLiteral("KamerapositionX")).toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(k.eigenschaft(QStringLiteral("KamerapositionY")).toDouble(), 4.0);
}
