// The sample through the main window, driven as a learner drives it: the slider for the braking
// deceleration is moved with the mouse, then the car runs until it stands; the stopping distance
// follows v² / (2 b), and the speedometer shows the car's speed in km/h.
#include "tests/elements/ElementTestHilfen.h"
#include "elements/sRegler.h"
#include "elements/sTacho.h"
#include "workbench/fAnwendung.h"

#include "scene/mObjektraum.h"
#include "workbench/mAblaufsteuerung.h"
#include "workbench/mDefinitionen.h"
#include "workbench/mKonfiguration.h"
#include "tests/LeereRaeume.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cmath>

#include <gtest/gtest.h>

using namespace Applikation;
namespace mA = Applikation::mAblaufsteuerung;

namespace {

double uhr = 0.0;

class BremswegRegler : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        uhr = 0.0;
        mDefinitionen::zurücksetzen();
        mKonfiguration::zurücksetzen();
        mA::zurücksetzen();
        räumeLeeren();
    }
    void TearDown() override
    {
        mA::Hauptfenster = {};
        mA::zurücksetzen();
        räumeLeeren();
        mDefinitionen::zurücksetzen();
    }

    static double wert(const char* größe)
    {
        const cBerechnung& b = mObjektraum::Objekt(1)->Berechnung;
        return b.XN(b.GrößenNummer(QString::fromUtf8(größe)));
    }

    QTemporaryDir ordner;
};

TEST_F(BremswegRegler, ReglerÄndertDenAnhaltewegWieDieFormelSagt)
{
    fAnwendung fenster;
    fenster.show();
    QStringList fehler;
    fenster.FehlerZeigen = [&fehler](const QString& t) { fehler.append(t); };
    mA::Hauptfenster.Uhr = [] { return uhr; };
    fenster.StandardWerteSetzen();
    mA::AufzeichnungsDateiLöschen();
    mDefinitionen::TempDateiAufzeichnung = ordner.filePath(QStringLiteral("~rec.tmp"));
    mDefinitionen::AktuellerOrdner = QStringLiteral(KINEMORA_BEISPIELE);
    mDefinitionen::AktuelleDatei = QStringLiteral("Bremsweg.kmr");
    // Every line of the sample is understood.
    ASSERT_EQ(fenster.KonfigurationsDateiÖffnen(), QStringLiteral("0"))
        << fenster.FehlerErgebnis.toStdString();
    ASSERT_EQ(mObjektraum::Objekt(1)->Berechnung.AnzahlFehler(), 0)
        << mObjektraum::Objekt(1)->Berechnung.FehlerGesamt().toStdString();

    auto* regler = dynamic_cast<sRegler*>(fenster.Register().Eintrag(QStringLiteral("Regler1"))->Steuerelement.get());
    auto* tacho = dynamic_cast<sTacho*>(fenster.Register().Eintrag(QStringLiteral("Tacho1"))->Steuerelement.get());
    ASSERT_NE(regler, nullptr);
    ASSERT_NE(tacho, nullptr);
    EXPECT_EQ(regler->Beschriftung, QStringLiteral("Bremsverzögerung"));
    EXPECT_EQ(regler->Wert(), -6.0);
    EXPECT_EQ(tacho->Wert(), 0.0); // the dial reads at the time steps

    // The lever is dragged to a quarter of the track (about -8 m/s²) and let go there.
    const QRectF bahn = regler->bahn();
    ASSERT_GT(bahn.width(), 50);
    const QPoint ziel(int(bahn.left() + bahn.width() / 4), int(bahn.center().y()));
    ElementTest::drücken(regler, ziel);
    ElementTest::loslassen(regler, ziel);
    const double b = wert("Bremsverzögerung");
    EXPECT_NEAR(b, -8.0, 0.1);
    EXPECT_EQ(regler->Wert(), b);

    mDefinitionen::Iterationsmodus = QStringLiteral("Festintervall");
    double tempoMitte = -1;
    for (int k = 1; k <= 100; ++k) {
        uhr += 1.0;
        mA::ZeitschrittAusführen();
        if (k == 25)
            tempoMitte = tacho->Wert();
    }
    // After 1 s the car runs at 20 + b m/s.
    EXPECT_NEAR(tempoMitte, (20.0 + b) * 3.6, 1e-6);
    EXPECT_EQ(wert("Geschwindigkeit"), 0.0);
    EXPECT_EQ(tacho->Wert(), 0.0);
    // The last step overshoots by a fraction of one step's way at the speed that is left.
    EXPECT_NEAR(wert("Weg"), 20.0 * 20.0 / (2 * -b), 0.01);
    EXPECT_TRUE(fehler.isEmpty());
}

} // namespace
