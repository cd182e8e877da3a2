// The traffic view as a control: a new instance, its bag, scene building, the object file,
// scale and camera, and the scene drawn off-screen.
#include "Simulationsaufbau.h"
#include "library/engine/mBerechnung.h"
#include "library/modeleditor/sEingabe.h"
#include "library/modeleditor/sGroessenwahl.h"
#include "library/modeleditor/sLeiste.h"
#include "library/modeleditor/sSchalter.h"
#include "platform/Eigenschaftsbeutel.h"
#include "platform/Textdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace Quindel;
using namespace Simulationsaufbau;
using Plattform::Eigenschaftsbeutel;

// Tests the simulation control outside any running step: defaults of a new instance, its property
// bag, object creation, reading and writing the object file, scale, camera presets, layout and
// drawing off-screen. The fixture switches off both bars and lays out a 400 × 300 control before
// each test. It resets `mZeichnen` afterwards so that no drawing state carries over to the next
// test. `wagen` sets the path before loading the car model, so that objects record that folder.
// File tests write into temporary folders and check both the error box and what lands on disk. 96
// pixels per inch over 2.54 cm per inch gives about 37.8 pixels per centimetre, the basis of the
// scale checks.
constexpr double PixelProZentimeter = 96.0 / 2.54;

class sSimulationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.InitProperties();
        // With both bars off, the drawing surface takes the control's whole size, which the scale
        // tests rely on.
        s.setBenutzerleiste(0);
        s.setAuswahlLeiste(0);
        größe(400, 300);
    }
    // A hidden control gets its resize event only when shown: the layout is asked for here.
    void größe(int breite, int höhe)
    {
        s.resize(breite, höhe);
        s.Anordnen();
    }
    // `mZeichnen` keeps state across instances, so it is reset after each test.
    void TearDown() override { mZeichnen::zurücksetzen(); }

    void wagen(int anzahl = 1)
    {
        // The path must be set before `modell`, because objects take their folder from it.
        s.setPfad(Ordner);
        modell(s, QStringLiteral("Wagen"));
        objekte(s, QStringLiteral("Wagen"), anzahl);
    }

    sSimulation s;
};

TEST(sSimulationNeu, NewInstance)
{
    sSimulation s;
    s.InitProperties();
    EXPECT_EQ(s.AnzahlObjekte(), 0.0);
    EXPECT_EQ(s.AnzahlAmpeln(), 0.0);
    EXPECT_EQ(s.AnzahlVektoren(), 0.0);
    EXPECT_EQ(s.AnzahlLinearkombis(), 0.0);
    EXPECT_EQ(s.ZeitPunkt(), 0.0);
    // Defaults of a new instance, read straight after `InitProperties` without layout or scene.
    EXPECT_EQ(s.AufzeichnungsStatus(), 1);
    EXPECT_FALSE(s.InternerTimer());
    EXPECT_EQ(s.ZeitgeberIntervall(), 40);
    EXPECT_EQ(s.Benutzerleiste(), 3);
    EXPECT_EQ(s.AuswahlLeiste(), 3);
    EXPECT_TRUE(s.StatusAnzeigen());
    EXPECT_EQ(s.MaßstabEinsZu(), 100.0);
    EXPECT_EQ(s.MaßstabAnzeigen(), 1);
    EXPECT_EQ(s.FarbeHintergrund(), QStringLiteral("16777215"));
    EXPECT_FALSE(s.FehlerKastenSichtbar());
    EXPECT_EQ(s.Eingabe(QStringLiteral("AuswahlZoom")).Wert(), QStringLiteral("100"));
    EXPECT_EQ(s.Eingabe(QStringLiteral("AuswahlVektorFarbe")).Wert(), QString::fromUtf16(u"Weiß"));
    EXPECT_EQ(s.Eingabe(QStringLiteral("AuswahlKamera")).Wert(), QStringLiteral("Ruhend"));
}

TEST_F(sSimulationTest, BagRoundTrip)
{
    Eigenschaftsbeutel leer(Eigenschaftsbeutel::Schlüssel::OhneGroß);
    s.WriteProperties(leer);
    // Only the colour number, which never equals the text default.
    EXPECT_EQ(leer.zeilen().size(), 3); // and the two bars switched off above
    EXPECT_EQ(leer.text(QStringLiteral("FarbeHintergrund")), QStringLiteral("16777215"));

    s.setMaßstabEinsZu(250.0);
    s.setFarbeHintergrund(QStringLiteral("Gelb"));
    s.setPerspektive(QStringLiteral("seitlich"));
    s.setIterationsIntervall(0.0625);
    Eigenschaftsbeutel beutel(Eigenschaftsbeutel::Schlüssel::OhneGroß);
    s.WriteProperties(beutel);
    sSimulation t;
    t.ReadProperties(beutel);
    EXPECT_EQ(t.MaßstabEinsZu(), 250.0);
    EXPECT_EQ(t.FarbeHintergrund(), s.FarbeHintergrund());
    EXPECT_EQ(t.Perspektive(), QStringLiteral("seitlich"));
    // 0.0625 s is 62.5 ms, which rounds to the even neighbour 62.
    EXPECT_EQ(t.ZeitgeberIntervall(), 62); // 62.5 ms to the even neighbour
    EXPECT_EQ(t.Benutzerleiste(), 0);
    EXPECT_EQ(t.AuswahlLeiste(), 0);
    EXPECT_FALSE(t.FehlerKastenSichtbar()); // the object file is not read
}

TEST_F(sSimulationTest, PropertiesAnnounceTheirNames)
{
    QStringList gemeldet;
    s.EigenschaftGeändert.verbinden([&](QString n) { gemeldet << n; });
    // The announced name is `SchriftArt`, spelled differently from the setter, while the camera
    // position is not announced at all.
    s.setSchriftart(QStringLiteral("Courier"));
    s.setKamerapositionX(3.0);
    // Property names are matched without regard to case.
    ASSERT_TRUE(s.eigenschaftSetzen(QStringLiteral("benutzerleiste"), 0));
    EXPECT_EQ(gemeldet, (QStringList{QStringLiteral("SchriftArt"), QStringLiteral("Benutzerleiste")}));
    EXPECT_EQ(s.eigenschaft(QStringLiteral("Schriftart"))->toString(), QStringLiteral("Courier"));
    EXPECT_EQ(s.aufrufen(QStringLiteral("AnzahlObjekte"))->toDouble(), 0.0);
}

TEST_F(sSimulationTest, ShockAbsorberNameSetsModeOne)
{
    s.ErzeugeObjekt(QString::fromUtf16(u"Stoßdämpfer"), QString(), QString(), QString(), QString(), QString());
    // The name is compared with case, so only the exact spelling gives mode 1.
    s.ErzeugeObjekt(QString::fromUtf16(u"stoßdämpfer"), QString(), QString(), QString(), QString(), QString());
    EXPECT_EQ(s.Objekt(1)->Modus(), QStringLiteral("1"));
    EXPECT_EQ(s.Objekt(2)->Modus(), QStringLiteral("0"));
}

TEST_F(sSimulationTest, CreatingAnObjectRaisesTheDiagramEvent)
{
    std::vector<std::pair<short, short>> ereignisse;
    s.DiagrammrelevanteÄnderung.verbinden([&](short& a, short& b) { ereignisse.push_back({a, b}); });
    wagen(2);
    ASSERT_EQ(ereignisse.size(), 2u);
    // Each creation reports the new object's number twice; the second car gives (2, 2).
    EXPECT_EQ(ereignisse[1], (std::pair<short, short>(2, 2)));
    EXPECT_EQ(s.AnzahlObjekte(), 2.0);
    EXPECT_EQ(s.Objekt(2)->Pfad(), Ordner);
    EXPECT_EQ(s.Objekt(0), nullptr);
    EXPECT_EQ(s.Objekt(3), nullptr);
    // Numbers outside the scene change nothing; the last object goes alone.
    s.KonfigurationObjekt(3, QStringLiteral("X"), QString(), QString(), QString(), 0, 0);
    s.KonfigurationObjekt(0, QStringLiteral("X"), QString(), QString(), QString(), 0, 0);
    // Position (7, 8) and heading 1.0 rad go straight into the object's engine.
    s.KonfigurationObjekt(2, QStringLiteral("Neu"), QStringLiteral("oben"), QStringLiteral("Gelb"), QString(), 7, 8, 1.0);
    EXPECT_EQ(s.Objekt(2)->ObjektName(), QStringLiteral("Neu"));
    EXPECT_EQ(s.Objekt(2)->Berechnung->X(QStringLiteral("Position")), 7.0);
    EXPECT_EQ(s.Objekt(2)->Berechnung->Y(QStringLiteral("Position")), 8.0);
    EXPECT_NEAR(s.Objekt(2)->Berechnung->Richtungswinkel(QStringLiteral("Ausrichtung")), 1.0, 1e-12);
    s.LöscheLetztesObjekt();
    EXPECT_EQ(s.AnzahlObjekte(), 1.0);
    s.ObjekteLöschen();
    // Deleting the last object of an empty scene does nothing, so the count stays 0.
    s.LöscheLetztesObjekt();
    EXPECT_EQ(s.AnzahlObjekte(), 0.0);
}

TEST_F(sSimulationTest, ObjectFileWrittenAndReadAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    s.setPfad(dir.path());
    // Setting an object file that does not exist opens the error box with its name.
    s.setObjektDatei(QStringLiteral("Leer.obj")); // missing: message
    EXPECT_TRUE(s.FehlerKastenSichtbar());
    EXPECT_EQ(s.FehlerText(), QString::fromUtf16(u"Objekt-Datei 'Leer.obj' konnte nicht geöffnet werden."));
    // Writing an empty scene creates the file and closes the box. The file has five lines, and the
    // last one states the origin.
    s.ObjektDateiSchreiben();
    EXPECT_FALSE(s.FehlerKastenSichtbar());
    QStringList zeilen;
    ASSERT_TRUE(Plattform::Textdatei::lesen(dir.filePath(QStringLiteral("Leer.obj")), zeilen).isEmpty());
    EXPECT_EQ(zeilen.size(), 5);
    EXPECT_EQ(zeilen[4], QStringLiteral("Nullpunkt 0 ; 0 ; 0"));

    wagen(2);
    s.setPfad(dir.path());
    s.setKamerapositionX(12.5);
    // The file keeps fewer digits, so 12.5 comes back whole while −3.004 comes back as −3.0.
    s.setKamerapositionY(-3.004);
    s.ObjektDateiSchreiben();
    s.setKamerapositionX(0);
    // Reading the file again rebuilds both cars and restores the camera position that was just
    // overwritten.
    s.setObjektDatei(QStringLiteral("Leer.obj"));
    EXPECT_FALSE(s.FehlerKastenSichtbar());
    EXPECT_EQ(s.AnzahlObjekte(), 2.0);
    EXPECT_EQ(s.Objekt(2)->Farbe2(), QStringLiteral("Blau"));
    EXPECT_EQ(s.KamerapositionX(), 12.5);
    EXPECT_EQ(s.KamerapositionY(), -3.0);
}

// The objects of one object file share their files but each has its own engine with its own
// data set; a model changed between two reads of the object file is read anew.
TEST_F(sSimulationTest, ObjectFileObjectsShareFilesNotEngines)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto schreiben = [&](const char* name, const QStringList& zeilen) {
        ASSERT_TRUE(Plattform::Textdatei::schreiben(dir.filePath(QLatin1String(name)), zeilen).isEmpty());
    };
    const auto modell = [&](const QString& masse) {
        schreiben("K.mod", {"'Kinemora", "[K]", "Nullpunkt 0 ; 0",
                            "Parameter Position ; r ; m ; 1 ; Vektor ; 0 ; 0 ; 0 ; 2 ; 2",
                            "Parameter Masse ; m ; kg ; 1 ; Skalar ; " + masse + " ; ; ; 8 ; 5"});
    };
    modell(QStringLiteral("1000"));
    schreiben("K.dat", {"'Kinemora", "[Schwer]", "Masse = 5000"});
    schreiben("K.drw", {"'Kinemora", "[K/oben]", "Kreis 0;0;100"});
    schreiben("Szene.obj", {"'Kinemora", "Objekt Leicht ; K ; Leicht ; K ; Rot ; Blau",
                            "Objekt Schwer ; K ; Schwer ; K ; Rot ; Blau", "Objekt Leicht ; K ; Leicht ; K ; Rot ; Blau"});
    s.setPfad(dir.path());
    s.setModellDatei(QStringLiteral("K.mod"));
    s.setDatenDatei(QStringLiteral("K.dat"));
    s.setZeichnungsDatei(QStringLiteral("K.drw"));
    s.KollisionAussetzen = true; // they stand on one spot; a collision would join their masses
    s.setObjektDatei(QStringLiteral("Szene.obj"));
    ASSERT_EQ(s.AnzahlObjekte(), 3.0);
    EXPECT_EQ(s.Objekt(1)->Berechnung->X(QStringLiteral("Masse")), 1000.0);
    EXPECT_EQ(s.Objekt(2)->Berechnung->X(QStringLiteral("Masse")), 5000.0);
    EXPECT_EQ(s.Objekt(3)->Berechnung->X(QStringLiteral("Masse")), 1000.0);
    // Object 3 takes its drawing length from the shared drawing file.
    EXPECT_EQ(s.Objekt(3)->ZeichnungsLänge(), 1.0);
    // Changing object 1's engine must not reach object 3, although both come from the same data
    // set.
    s.Objekt(1)->Berechnung->setX(QStringLiteral("Masse"), 7.0);
    EXPECT_EQ(s.Objekt(3)->Berechnung->X(QStringLiteral("Masse")), 1000.0);
    // The model file is rewritten with a different default mass. Reading again gives the light
    // objects 2000, while the heavy one keeps 5000 from its data set.
    modell(QStringLiteral("2000"));
    s.setObjektDatei(QStringLiteral("Szene.obj"));
    EXPECT_EQ(s.Objekt(1)->Berechnung->X(QStringLiteral("Masse")), 2000.0);
    EXPECT_EQ(s.Objekt(2)->Berechnung->X(QStringLiteral("Masse")), 5000.0);
}

TEST_F(sSimulationTest, ObjectFileLinesThatFailShowTheMessageAndReadingGoesOn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList zeilen{QStringLiteral("'Kinemora"), QStringLiteral("Objekt A ; B ; C ; D ; E"),
                       QStringLiteral("Nullpunkt 12.5 ; 1 ; 1"), QStringLiteral("Fahrzeug A;B;C;D;E;F"),
                       QStringLiteral("Kreis 1;2;3")};
    // Ten thousand unknown lines: reading goes on to the end, and the box shows one general
    // message, not one per line.
    for (int i = 0; i < 10000; ++i)
        zeilen << QStringLiteral("Unbekannt 1;2;3");
    ASSERT_TRUE(Plattform::Textdatei::schreiben(dir.filePath(QStringLiteral("Szene.obj")), zeilen).isEmpty());
    s.setKamerapositionX(4.0);
    s.setPfad(dir.path());
    s.setObjektDatei(QStringLiteral("Szene.obj"));
    EXPECT_TRUE(s.FehlerKastenSichtbar());
    EXPECT_EQ(s.FehlerText(), QStringLiteral("Fehler beim Einlesen des Objektdatei."));
    EXPECT_EQ(s.AnzahlObjekte(), 1.0);
    EXPECT_EQ(s.KamerapositionX(), 4.0); // 12.5 is no number here
    // Confirming the error hides the box.
    s.FehlerBestätigen();
    EXPECT_FALSE(s.FehlerKastenSichtbar());
}

TEST_F(sSimulationTest, AFailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder does not exist. The message joins the file name with the storage hint for the
    // missing folder, and it shows in both the box and the error display.
    s.setPfad(dir.path() + QStringLiteral("/fehlt"));
    s.ObjektDateiSchreiben();
    EXPECT_TRUE(s.FehlerKastenSichtbar());
    EXPECT_EQ(s.FehlerText(), QStringLiteral("Objekt-Datei 'Standard.obj' konnte nicht geschrieben werden. ")
                                  + mBerechnung::Speicherhinweis(
                                      QStringLiteral("Den Ordner '%1/fehlt' gibt es nicht.").arg(dir.path()), true));
    EXPECT_TRUE(s.FehlerSichtbar());
    // A file that cannot be replaced (a folder of that name) stays as it is.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Standard.obj")));
    s.setPfad(dir.path());
    s.ObjektDateiSchreiben();
    EXPECT_TRUE(s.FehlerKastenSichtbar());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Standard.obj"))).isDir());
}

TEST_F(sSimulationTest, ScaleFromCentimetres)
{
    s.setMaßstabEinsZu(250.0);
    // 400 px is about 10.58 cm on screen; at 1 : 250 that is 10.58 × 2.5 ≈ 26.5 m of scene.
    const double breiteCm = 400.0 / PixelProZentimeter;
    const double höheCm = 300.0 / PixelProZentimeter;
    EXPECT_NEAR(s.SkalaBreite(), breiteCm * 2.5, 1e-9);
    EXPECT_NEAR(s.SkalaHöhe(), höheCm * 2.5, 1e-9);
    EXPECT_NEAR(s.Breite(), s.SkalaBreite(), 1e-9);
    EXPECT_NEAR(s.FlächenPixelFaktor(), 400.0 / s.SkalaBreite(), 1e-4);
    // 12 cm × 6 cm at 1 : 250.
    größe(qRound(12 * PixelProZentimeter), qRound(6 * PixelProZentimeter));
    EXPECT_NEAR(s.SkalaBreite(), 30.0, 0.05);
    EXPECT_NEAR(s.SkalaHöhe(), 15.0, 0.05);

    // A scale that is no positive number keeps the scale; the zoom field shows the value.
    const double vorher = s.SkalaBreite();
    // Negative, NaN, infinite and zero scales are each refused, so the scene width stays as
    // before.
    for (double n : {-5.0, std::nan(""), double(INFINITY), 0.0}) {
        s.setMaßstabEinsZu(n);
        EXPECT_EQ(s.SkalaBreite(), vorher);
    }
    // The zoom field shows the last value entered, here 0, even though it was not applied.
    EXPECT_EQ(s.Eingabe(QStringLiteral("AuswahlZoom")).Wert(), QStringLiteral("0"));
    // A surface without width keeps it too.
    s.setMaßstabEinsZu(100.0);
    const double jetzt = s.SkalaBreite();
    // A width of zero would make the scale undefined, so the old scene width stays.
    größe(0, 300);
    EXPECT_EQ(s.SkalaBreite(), jetzt);
}

TEST_F(sSimulationTest, JumpingPresetTakesTheNextObject)
{
    wagen(3);
    // Each jump moves to the next object and wraps from 3 back to 1. It sets camera mode 1 and
    // anchors the view at the centre of the surface.
    s.setKamera(0);
    const int erwartet[] = {1, 2, 3, 1};
    for (int n : erwartet) {
        s.BezugSpringend();
        EXPECT_EQ(s.Bezugsobjekt(), n);
        EXPECT_EQ(s.Kamera(), 1);
        EXPECT_NEAR(s.AnsichtX(), s.Breite() / 2.0, 1e-9);
        EXPECT_NEAR(s.AnsichtY(), s.Höhe() / 2.0, 1e-9);
        EXPECT_TRUE(s.BezugAktiv());
    }
    // Mode 2 after mode 1 starts again at object 1; re-applying moves on.
    s.BezugNachführen();
    EXPECT_EQ(s.Bezugsobjekt(), 1);
    s.BezugAktualisieren();
    EXPECT_EQ(s.Bezugsobjekt(), 2);
    // The view follows: the object's position (5, 3) lies at the anchor.
    EXPECT_NEAR(s.KamerapositionX(), 5.0 - s.AnsichtX(), 1e-9);
    EXPECT_NEAR(s.KamerapositionY(), 3.0 - s.AnsichtY(), 1e-9);
    // After a fixed choice the preset is no longer active, so a refresh keeps object 1 and does
    // not move on.
    s.BezugsobjektFestlegen(1, 2, 3);
    EXPECT_FALSE(s.BezugAktiv());
    s.BezugAktualisieren();
    EXPECT_EQ(s.Bezugsobjekt(), 1);
    EXPECT_EQ(s.AnsichtX(), 3.0);
    EXPECT_EQ(s.AnsichtY(), 0.0);
}

TEST_F(sSimulationTest, PresetsWithoutObjectsAndOutOfRange)
{
    // With no objects, the object preset finds nothing to follow: the object stays 0, and camera
    // mode 3 is set.
    s.BezugObjekt();
    EXPECT_EQ(s.Bezugsobjekt(), 0);
    EXPECT_EQ(s.Kamera(), 3);
    wagen(3);
    s.BezugStraße();
    const double x = s.AnsichtX();
    // An out-of-range object number is stored, but the view is left where the road preset put it.
    s.setBezugsobjekt(5);
    EXPECT_EQ(s.Bezugsobjekt(), 5);
    EXPECT_EQ(s.AnsichtX(), x);
}

TEST_F(sSimulationTest, DirectionOfTravelTurnsTheViewSoThatTheObjectPointsUp)
{
    wagen(1); // heading east
    s.BezugObjekt();
    EXPECT_EQ(s.Bezugsobjekt(), 1);
    // An object heading east is turned a quarter turn so that it points up on the screen.
    EXPECT_NEAR(s.AnsichtDrehung(), 3.14159265358979 / 2.0, 1e-12);
    // The method of iteration is handed on to each object's engine.
    s.setIterationsVerfahren(0);
    EXPECT_EQ(s.Objekt(1)->Berechnung->IterationsVerfahren(), 0);
}

TEST_F(sSimulationTest, SettingTheCameraKeepsTheObjectWhereItIs)
{
    wagen(1);
    s.setBezugsobjekt(1);
    // Camera mode 2 puts the anchor on the object's position (5, 3, 1), so the object does not
    // jump on screen.
    s.setKamera(2);
    EXPECT_NEAR(s.AnsichtX(), 5.0, 1e-9);
    EXPECT_NEAR(s.AnsichtY(), 3.0, 1e-9);
    EXPECT_NEAR(s.AnsichtZ(), 1.0, 1e-9);
}

TEST_F(sSimulationTest, SceneIsDrawnOffScreenInBothViews)
{
    wagen(1);
    s.Animationsschritt();
    const QImage& oben = s.sichtbaresBild();
    const double f = s.FlächenPixelFaktor();
    // Pixel rows count downward from the 300-pixel height, so a height in metres y lands at row
    // 300 − y × f.
    const int x = qRound(5.0 * f);
    EXPECT_EQ(oben.pixelColor(x, qRound(300 - 3.0 * f)), QColor(Qt::red));
    EXPECT_EQ(oben.pixelColor(x, qRound(300 - 6.0 * f)), QColor(Qt::white));
    s.setPerspektive(QStringLiteral("seitlich"));
    s.Animationsschritt();
    const QImage& seite = s.sichtbaresBild();
    EXPECT_EQ(seite.pixelColor(x, qRound(300 - 1.75 * f)), QColor(Qt::red));
    EXPECT_EQ(seite.pixelColor(x, qRound(300 - 0.5 * f)), QColor(Qt::white));
}

TEST_F(sSimulationTest, SampleSceneOfTheStandardFolder)
{
    s.setPfad(QStringLiteral(KINEMORA_TESTDATEN "/../../examples/quindel/Standard"));
    s.setObjektDatei(QStringLiteral("Standard.obj"));
    EXPECT_FALSE(s.FehlerKastenSichtbar()) << s.FehlerText().toStdString();
    ASSERT_EQ(s.AnzahlObjekte(), 1.0);
    // The sample car's drawing has five lines.
    EXPECT_EQ(s.Objekt(1)->ZeichenZeilen, 5);
    s.Animationsschritt();
    const double f = s.FlächenPixelFaktor();
    EXPECT_EQ(s.sichtbaresBild().pixelColor(qRound(4.0 * f), qRound(300 - 3.0 * f)), QColor(Qt::red));
}

TEST_F(sSimulationTest, LayoutAtSevenThousandTwips)
{
    s.setBenutzerleiste(3);
    s.setAuswahlLeiste(3);
    // At 15 twips per pixel, 467 px is 7005 twips, the width at which the bar lays out these fixed
    // sizes.
    größe(467, 267); // 7005 twips wide
    EXPECT_EQ(s.Eingabe(QStringLiteral("AuswahlVektorNummer")).width(), 50);
    EXPECT_EQ(s.AuswahlVektorGröße().width(), 175);
    EXPECT_EQ(s.Eingabe(QStringLiteral("AuswahlVektorFarbe")).width(), 175);
    EXPECT_EQ(s.SchalterVektorenSpeichern().x(), 400);
    EXPECT_EQ(s.SchalterVektorenSpeichern().width(), 67);
    EXPECT_EQ(s.Leiste().AnzahlSchalter(), 10);
    EXPECT_TRUE(s.FehlerKasten().isHidden());
    s.setBenutzerleiste(0);
    EXPECT_TRUE(s.Leiste().isHidden());
}

TEST_F(sSimulationTest, ToggleCommands)
{
    // The ruler cycles 1 → 0 → 2 → 3 → 4 → 1.
    const int folge[] = {0, 2, 3, 4, 1};
    for (int m : folge) {
        s.LinealUmschalten();
        EXPECT_EQ(s.MaßstabAnzeigen(), m);
    }
    s.setMaßstabAnzeigen(7);
    // A value outside the cycle is left as it is.
    s.LinealUmschalten();
    EXPECT_EQ(s.MaßstabAnzeigen(), 7);
    s.AutoreverseUmschalten();
    EXPECT_TRUE(s.Autoreverse());
    s.StatusUmschalten();
    EXPECT_FALSE(s.StatusAnzeigen());
    s.WarntextAnzeigen(QStringLiteral("Achtung"), 20, QStringLiteral("Rot"));
    EXPECT_EQ(s.Warntext(), QStringLiteral("Achtung"));
}

TEST_F(sSimulationTest, BackgroundPictureThatDoesNotLoad)
{
    s.setHintergrundBild(QStringLiteral("/gibt/es/nicht.bmp"));
    EXPECT_TRUE(s.FehlerKastenSichtbar());
    EXPECT_EQ(s.FehlerText(), QStringLiteral("Fehler beim Laden des Hintergrundbildes."));
    // A picture that fails to load is not kept, so the property stays empty.
    EXPECT_TRUE(s.HintergrundBild().isEmpty());
}

} // namespace
