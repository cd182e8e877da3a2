// The sample models of the components' folders read without an engine error and run: every
// assignment a formula needs is written out, every data set names quantities the model has,
// and a few seconds of steps stay finite.
#include "library/engine/cBerechnung.h"
#include "tests/Fallnamen.h"
#include "tests/library/components/Komponentenpruefung.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Quindel::cBerechnung;
using Quindel::Pruefung::fehler;

namespace {

struct Beispielmodell {
    const char* ordner;
    const char* datei;
    const char* hauptmodell;
    const char* daten;   // data-set file, or empty
    const char* kapitel; // its chapter
};

std::string fallname(const Beispielmodell& m)
{
    return Fallnamen::testname(std::string(m.ordner) + (*m.kapitel ? "_" : "") + m.kapitel);
}

void PrintTo(const Beispielmodell& m, std::ostream* aus) { *aus << fallname(m); }

// Reads a model of a sample folder; false when the file is missing, which the engine would
// otherwise create in the source tree.
bool laden(cBerechnung& b, const char* ordner, const char* datei, const char* hauptmodell)
{
    b.setPfad(QDir(QStringLiteral(KINEMORA_BEISPIELE "/quindel/") + QString::fromUtf8(ordner)).absolutePath());
    const QString d = QString::fromUtf8(datei);
    if (!QFile::exists(b.Pfad() + QLatin1Char('/') + d))
        return false;
    b.setModellDatei(d);
    b.setHauptModellName(QString::fromUtf8(hauptmodell));
    return true;
}

class Beispielmodelle : public ::testing::TestWithParam<Beispielmodell> {};

} // namespace

TEST_P(Beispielmodelle, LesenOhneFehlerUndRechnenEndlich)
{
    const Beispielmodell& m = GetParam();
    cBerechnung b;
    ASSERT_TRUE(laden(b, m.ordner, m.datei, m.hauptmodell)) << m.datei;
    ASSERT_GT(b.AnzahlGrößen(), 0);
    if (*m.daten)
        b.DatensatzEinlesen(QString::fromUtf8(m.daten), QString::fromUtf8(m.kapitel));
    EXPECT_EQ(b.AnzahlFehler(), 0) << fehler(b).toStdString();
    for (int i = 0; i < 300; ++i)
        b.Zeitschritt(0.01);
    EXPECT_EQ(b.AnzahlFehler(), 0) << fehler(b).toStdString();
    for (short n = 1; n <= b.AnzahlGrößen(); ++n)
        EXPECT_TRUE(std::isfinite(b.XN(n)) && std::isfinite(b.YN(n)) && std::isfinite(b.ZN(n))) << n;
    EXPECT_NEAR(b.X(QStringLiteral("Zeit")), 3.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Ordner, Beispielmodelle,
    ::testing::Values(Beispielmodell{"Kurvenfahrt", "Kurvenfahrt.mod", "Fahrzeug", "Kurvenfahrt.dat", "Sportwagen"},
                      Beispielmodell{"Kurvenfahrt", "Kurvenfahrt.mod", "Fahrzeug", "Kurvenfahrt.dat", "Kleinwagen"},
                      Beispielmodell{"Stoßdämpfer", "Stoßdämpfer.mod", "Stoßdämpfer", "Standard.dat", "Stoßdämpfer"},
                      Beispielmodell{"Punktmassen", "Punktmassen.mod", "Punktmasse", "Punktmassen.dat", "Kugel1"},
                      Beispielmodell{"Punktmassen", "Punktmassen.mod", "Punktmasse", "Punktmassen.dat", "Kugel3"},
                      Beispielmodell{"Getriebe", "Getriebe.mod", "Fahrzeug", "Getriebe.dat", "Sportwagen"},
                      Beispielmodell{"Getriebe", "Getriebe.mod", "Fahrzeug", "Getriebe.dat", "Kleinwagen"},
                      Beispielmodell{"Anhalteweg", "Anhalteweg.mod", "Bewegung", "", ""}),
    [](const auto& info) { return fallname(info.param); });

// The suspension settles at rest length above the wheel: a raised wheel lifts the body after it.
TEST(Beispielmodelle, StossdaempferFolgtDemRadAufRuhelaenge)
{
    cBerechnung b;
    ASSERT_TRUE(laden(b, "Stoßdämpfer", "Stoßdämpfer.mod", "Stoßdämpfer"));
    const double rad = b.z(QStringLiteral("Radposition"));
    b.setz(QStringLiteral("Radposition"), rad + 0.15);
    double höchste = 0.0;
    for (int i = 0; i < 1000; ++i) {
        b.Zeitschritt(0.01);
        höchste = std::max(höchste, b.z(QStringLiteral("Position")));
    }
    EXPECT_NEAR(b.z(QStringLiteral("Position")), rad + 0.15 + 0.5, 1e-3);
    EXPECT_GT(höchste, rad + 0.15 + 0.5 + 0.01); // it swings over before it settles
}

// Throttle with a slipping clutch moves the car off; engaged, the engine turns with the wheels.
TEST(Beispielmodelle, GetriebeFährtMitSchleifenderKupplungAn)
{
    cBerechnung b;
    ASSERT_TRUE(laden(b, "Getriebe", "Getriebe.mod", "Fahrzeug"));
    b.setX(QStringLiteral("Gas"), 1.0);
    b.setX(QStringLiteral("Kupplung"), 0.5);
    for (int i = 0; i < 300; ++i)
        b.Zeitschritt(0.01);
    EXPECT_GT(b.X(QStringLiteral("Tempo")), 1.0);
    b.setX(QStringLiteral("Kupplung"), 0.0);
    b.Zeitschritt(0.01);
    const double rad = b.X(QStringLiteral("Raddrehzahl"));
    // The engine follows the wheels through gear 1 and the axle (within the step's stages).
    EXPECT_NEAR(b.X(QStringLiteral("Motordrehzahl")), rad * 3.6 * 3.5, 0.05 * rad * 3.6 * 3.5);
    EXPECT_GT(b.X(QStringLiteral("Motordrehmoment")), 0.0);
    EXPECT_EQ(b.AnzahlFehler(), 0) << fehler(b).toStdString();
}

// Braking at the adhesion limit from 70 km/h at 7 m/s² stops after v² / 2a; the energy is m/2 v².
TEST(Beispielmodelle, AnhaltewegBremstMitDerHaftgrenze)
{
    cBerechnung b;
    ASSERT_TRUE(laden(b, "Anhalteweg", "Anhalteweg.mod", "Bewegung"));
    const double v = 70.0 / 3.6;
    b.Zeitschritt(0.0);
    EXPECT_NEAR(b.X(QStringLiteral("Energie")), 250.0 / 2.0 * v * v, 1e-6);
    b.setX(QStringLiteral("Bremse"), 1.0);
    int schritte = 0;
    while (b.X(QStringLiteral("Geschwindigkeit")) > 0.0 && schritte < 10000) {
        b.Zeitschritt(0.001);
        ++schritte;
    }
    EXPECT_NEAR(b.X(QStringLiteral("Position")), v * v / 14.0, 0.05);
    EXPECT_EQ(b.AnzahlFehler(), 0) << fehler(b).toStdString();
}
