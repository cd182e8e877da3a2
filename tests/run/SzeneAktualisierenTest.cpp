// The scene follows the models of real engines after every step; the recording stores and
// plays back their values.
#include "run/mAblaufsteuerung.h"
#include "tests/LeereRaeume.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Applikation;
namespace mA = Applikation::mAblaufsteuerung;

namespace {

// The fake clock for the run. Uhr reads it and Warten only adds to it, so waiting during a step
// moves this value instead of sleeping.
double uhrzeit = 0.0;

class Szene : public LeereRäume {
protected:
    // The recording's temporary file is placed in this directory, so each test writes its own
    // recording.
    QTemporaryDir ordner;

    void SetUp() override
    {
        // Runs first because it sets Hauptfenster to {}, which would wipe the Uhr and Warten hooks
        // installed below.
        allesLeeren();
        mA::Hauptfenster.Uhr = [] { return uhrzeit; };
        mA::Hauptfenster.Warten = [](double s) { uhrzeit += s; };
        mDefinitionen::TempDateiAufzeichnung = ordner.filePath(QStringLiteral("~rec.tmp"));
        // Parameter rows of model "M". The checks read the trailing fields back as components:
        // Position gives (1, 2, 3), and Größe's decimal comma gives 0.5 in z.
        zeile("M", "Parameter", "Position;p;m;1;Vektor;;1;2;3");
        zeile("M", "Parameter", "Richtung;r;m;1;Vektor;;0;1;0");
        zeile("M", "Parameter", "Drehwinkel;d;°;1;Skalar;;30");
        // The negative x comes back as Sollgröße 2, because sizes are not mirrored.
        zeile("M", "Parameter", "Größe;g;m;1;Vektor;;-2;1;0,5");
        zeile("M", "Parameter", "Kraft;F;N;1;Vektor;;0;3;0");
        zeile("M", "Parameter", "Null;n;N;1;Vektor;;0;0;0");
    }
    void TearDown() override { allesLeeren(); }

    static void allesLeeren()
    {
        mA::Hauptfenster = {};
        mA::zurücksetzen();
        leeren();
    }
    // Every object of these tests reads the model "M".
    static cObjekt& objekt(const char* name) { return LeereRäume::objekt(name, "M"); }
    // Adds an arrow in "Simulation1" for an object's quantity. The three numbers after the length
    // factor are read back as the body's Versatz (0.5, 0, -1).
    static void pfeil(const char* objekt, const char* größe, double breite, double länge)
    {
        mVektorraum::ErzeugeVektor(QStringLiteral("Simulation1"), QString::fromUtf8(objekt),
                                   QString::fromUtf8(größe), breite, länge, 0.5, 0, -1, 255, 0,
                                   0);
    }
    // Vectors are assigned and drawings refreshed before the time step, so the step has bodies to
    // write positions and sizes into.
    static void aufbauen()
    {
        mVektorraum::VektorenZuordnen();
        mZeichnungsraum::ZeichnungenAktualisieren();
        mA::ZeitschrittBerechnen(true);
    }
};

void erwarte(const Raumvektor& v, double x, double y, double z)
{
    // EXPECT_DOUBLE_EQ allows a few units in the last place, not only exact equality.
    EXPECT_DOUBLE_EQ(v.x, x);
    EXPECT_DOUBLE_EQ(v.y, y);
    EXPECT_DOUBLE_EQ(v.z, z);
}

TEST_F(Szene, ObjekteFolgenIhrenLagegrößen)
{
    objekt("A").GrößeAusdehnung = QStringLiteral("Größe");
    objekt("B").GrößeAusdehnung = QStringLiteral("<Leer>");
    cObjekt& c = objekt("C");
    c.GrößePosition = QStringLiteral("fehlt");
    aufbauen();

    // The checks take the bodies in the order the objects were made: A is 1, B is 2, C is 3.
    const Körper& a = mZeichnungsraum::KörperNr(1);
    erwarte(a.Position, 1, 2, 3);
    erwarte(a.Richtung, 0, 1, 0);
    erwarte(a.Sollgröße, 2, 1, 0.5); // never mirrored
    EXPECT_DOUBLE_EQ(a.Drehwinkel, 30);
    const Körper& b = mZeichnungsraum::KörperNr(2);
    erwarte(b.Sollgröße, b.Abmessung.x, b.Abmessung.y, b.Abmessung.z);
    erwarte(mZeichnungsraum::KörperNr(3).Position, 0, 0, 0);
    // A placing quantity that does not exist leaves the body at the origin with a tiny size of
    // 0.00001 on each axis.
    erwarte(mZeichnungsraum::KörperNr(3).Sollgröße, 0.00001, 0.00001, 0.00001);

    // Another placing quantity counts from the next recomputation on.
    c.GrößePosition = QStringLiteral("kraft");
    // The lowercase name still finds Kraft, and only this recomputation picks it up.
    mA::ZeitschrittBerechnen(true);
    erwarte(mZeichnungsraum::KörperNr(3).Position, 0, 3, 0);
}

TEST_F(Szene, PfeileWerdenGestrecktGedrehtUndVersteckt)
{
    objekt("A");
    pfeil("A", "Kraft", 0.25, 2);    // body 2: magnitude 3 × 2
    pfeil("A", "Null", 0.25, 2);     // zero vector: hidden
    pfeil("A", "Kraft", 0.25, 0);    // length factor 0: hidden
    pfeil("Weg", "Kraft", 0.25, 2);  // no such object: hidden
    aufbauen();

    const Körper& k = mZeichnungsraum::KörperNr(2);
    // Length 3 × 2 = 6 lies along x, and the width 0.25 is used for both cross axes.
    erwarte(k.Sollgröße, 6, 0.25, 0.25);
    erwarte(k.Position, 1, 2, 3);
    // The direction is the quantity itself, (0, 3, 0), not a unit vector.
    erwarte(k.Richtung, 0, 3, 0);
    erwarte(k.Versatz, 0.5, 0, -1);
    // Bodies 3 to 5 are the three hidden arrows, which are kept with zero size.
    for (int n = 3; n <= 5; ++n) {
        SCOPED_TRACE(n);
        erwarte(mZeichnungsraum::KörperNr(n).Sollgröße, 0, 0, 0);
    }

    // The zero vector's arrow reappears as soon as the magnitude grows.
    mObjektraum::Objekt(1)->Berechnung.setXN(6, 0.5);
    mA::ZeitschrittBerechnen(true);
    // Quantity 6 is Null, the sixth row, so x = 0.5 gives length 0.5 × 2 = 1.
    erwarte(mZeichnungsraum::KörperNr(3).Sollgröße, 1, 0.25, 0.25);
}

TEST_F(Szene, AufzeichnungSpieltDieWerteDerModelleZurück)
{
    objekt("A");
    objekt("B");
    aufbauen(); // live: the step at time 0 is recorded
    mDefinitionen::Iterationsmodus = QStringLiteral("Festintervall");
    // Quantity 1 of object B is its position's x, as the check after playback shows with (7, 2,
    // 3).
    mObjektraum::Objekt(2)->Berechnung.setXN(1, 7.0);
    mA::ZeitschrittBerechnen(false);
    // One fixed interval of 0.04 after the step at time 0.
    EXPECT_DOUBLE_EQ(mA::MaximaleZeit, 0.04);

    // Overwritten, so the playback below must restore the recorded 7.
    mObjektraum::Objekt(2)->Berechnung.setXN(1, -9.0);
    mDefinitionen::AufzeichnungsStatus = 0;
    mA::ZeitAufEnde();
    EXPECT_DOUBLE_EQ(mObjektraum::Objekt(2)->Berechnung.XN(1), 7.0);
    erwarte(mZeichnungsraum::KörperNr(2).Position, 7, 2, 3);
    mA::ZeitAufAnfang();
    // The value at time 0, as read from the Position row.
    EXPECT_DOUBLE_EQ(mObjektraum::Objekt(2)->Berechnung.XN(1), 1.0);
}

TEST_F(Szene, AblaufZurücksetzenLiestDieModelleNeu)
{
    objekt("A");
    aufbauen();
    mObjektraum::Objekt(1)->Berechnung.setXN(1, 42.0);
    mDefinitionen::AufzeichnungsStatus = 0;
    mA::AblaufZurücksetzen();
    EXPECT_EQ(mDefinitionen::AufzeichnungsStatus, 1);
    // The 42 is replaced by the parameter row's 1, because reset reads the models again.
    EXPECT_DOUBLE_EQ(mObjektraum::Objekt(1)->Berechnung.XN(1), 1.0);
    erwarte(mZeichnungsraum::KörperNr(1).Position, 1, 2, 3);
}

} // namespace
