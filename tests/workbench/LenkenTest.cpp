// The steering sample through the main window with a stand-in joystick pushed fully forward:
// the steering element writes the gas into the model at every step, the car speeds up by
// 3 m/s², the arrow, the speedometer and the clock follow; the file opens whole and saves the
// same twice.
#include "elements/sPfeil.h"
#include "elements/sSteuerung.h"
#include "elements/sTacho.h"
#include "elements/sUhr.h"
#include "platform/Joystick.h"
#include "tests/Dateibytes.h"
#include "tests/workbench/BeispielImFenster.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace Applikation;

namespace {

// One joystick whose y axis stands at its upper end.
class VollgasJoystick : public Plattform::Joystick {
public:
    bool da = true;
    int anzahlKennungen() override { return 16; }
    bool stellung(int id, Plattform::JoystickStellung& s) override
    {
        if (id != 0 || !da)
            return false;
        s = {500, 0, 500, 0};
        return true;
    }
    bool grenzen(int id, Plattform::JoystickGrenzen& g) override
    {
        if (id != 0 || !da)
            return false;
        g = {0, 1000, 0, 1000, 0, 1000, 2};
        return true;
    }
};

class Lenken : public BeispielImFenster {
protected:
    void SetUp() override
    {
        BeispielImFenster::SetUp();
        auto j = std::make_unique<VollgasJoystick>();
        joystick = j.get();
        Plattform::setJoystick(std::move(j));
    }
    void TearDown() override
    {
        Plattform::setJoystick(nullptr);
        BeispielImFenster::TearDown();
    }

    VollgasJoystick* joystick = nullptr;
};

TEST_F(Lenken, JoystickGibtGasUndDieAnzeigenFolgen)
{
    fAnwendung& fenster = fensterZeigen();
    ASSERT_TRUE(öffnen(fenster, "Lenken.kmr"));
    ASSERT_TRUE(ohneModellfehler());
    EXPECT_EQ(fenster.Anzahl(QStringLiteral("Standard")), 7);

    auto element = [&fenster](const char* name) {
        const ElementEintrag* e = fenster.Register().Eintrag(QString::fromUtf8(name));
        return e ? e->Steuerelement.get() : nullptr;
    };
    auto* steuerung = dynamic_cast<sSteuerung*>(element("Steuerung1"));
    auto* pfeil = dynamic_cast<sPfeil*>(element("Pfeil1"));
    auto* tacho = dynamic_cast<sTacho*>(element("Tacho1"));
    auto* zeit = dynamic_cast<sUhr*>(element("Uhr1"));
    ASSERT_TRUE(steuerung && pfeil && tacho && zeit);
    EXPECT_FALSE(steuerung->mausModus());
    EXPECT_EQ(zeit->Modus(), 2); // the standard clock shows the model time

    schritte(25);
    // Each step computes with the gas the previous step wrote: full gas from the second step.
    EXPECT_EQ(wert("Gas"), 1.0);
    EXPECT_NEAR(wert("Geschwindigkeit"), 3.0 * 0.96, 1e-9);
    EXPECT_EQ(pfeil->Breite(), 1.0);
    EXPECT_NEAR(tacho->Wert(), 3.0 * 0.96 * 3.6, 1e-9);
    EXPECT_NEAR(zeit->Uhrzeit(), 1.0, 1e-9);

    // The joystick is pulled out: the element falls back to the mouse, whose knob rests in the
    // middle, and the car rolls on at the speed it has.
    joystick->da = false;
    schritte(5);
    EXPECT_TRUE(steuerung->mausModus());
    EXPECT_EQ(wert("Gas"), 0.0);
    EXPECT_NEAR(wert("Geschwindigkeit"), 3.0, 1e-9);

    mDefinitionen::AktuellerOrdner = ordner.path();
    ASSERT_TRUE(fenster.KonfigurationsDateiSpeichern());
    const QByteArray erstes = dateiBytes(mKonfiguration::KonfigurationsPfad());
    EXPECT_TRUE(erstes.contains("\r\n{Steuerung}\r\nBezugX = ;;\r\nBezugY = Auto;Gas;x\r\n"));
    ASSERT_EQ(fenster.KonfigurationsDateiÖffnen(), QStringLiteral("0"))
        << fenster.FehlerErgebnis.toStdString();
    ASSERT_TRUE(fenster.KonfigurationsDateiSpeichern());
    // Opening shows the model at time 0: the time slider of the standard area no longer holds
    // the run's time, so only from here on the file goes round unchanged.
    const QByteArray zweites = dateiBytes(mKonfiguration::KonfigurationsPfad());
    QStringList anders;
    const QList<QByteArray> z1 = erstes.split('\n'), z2 = zweites.split('\n');
    for (qsizetype i = 0; i < std::min(z1.size(), z2.size()); ++i)
        if (z1[i] != z2[i])
            anders << QString::fromUtf8(z1[i].trimmed() + " -> " + z2[i].trimmed());
    EXPECT_EQ(z1.size(), z2.size());
    EXPECT_LE(anders.size(), 2) << anders.join(u'\n').toStdString();
    ASSERT_EQ(fenster.KonfigurationsDateiÖffnen(), QStringLiteral("0"));
    ASSERT_TRUE(fenster.KonfigurationsDateiSpeichern());
    EXPECT_EQ(dateiBytes(mKonfiguration::KonfigurationsPfad()), zweites);
    EXPECT_TRUE(fehler.isEmpty());
}

} // namespace
