#pragma once
// Set-up the traffic view's tests share: the folder of their models, drawings and data, the view
// laid out at 400 × 300, a timer that ticks only when told, and objects of one model.
#include "library/simulation/mZeichnenSzene.h"
#include "library/simulation/sSimulation.h"
#include "platform/Taktgeber.h"

#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace Simulationsaufbau {

inline const QString Ordner = QStringLiteral(KINEMORA_TESTDATEN "/library/Simulation");

// Properties set, laid out at 400 × 300; without the user and selection bars unless leisten.
inline void anordnen(Quindel::sSimulation& s, bool leisten = true)
{
    s.InitProperties();
    if (!leisten) {
        s.setBenutzerleiste(0);
        s.setAuswahlLeiste(0);
    }
    s.resize(400, 300);
    s.Anordnen();
}

// A timer that ticks only when told, and the clock uhr; the timer is returned.
inline Plattform::HandTaktgeber* handTakt(Quindel::sSimulation& s, std::function<double()> uhr)
{
    auto t = std::make_unique<Plattform::HandTaktgeber>();
    Plattform::HandTaktgeber* takt = t.get();
    s.TaktgeberSetzen(std::move(t));
    s.UhrSetzen(std::move(uhr));
    return takt;
}

// The files of the model name: name.mod, name.drw and name.dat.
inline void modell(Quindel::sSimulation& s, const QString& name)
{
    s.setModellDatei(name + QStringLiteral(".mod"));
    s.setZeichnungsDatei(name + QStringLiteral(".drw"));
    s.setDatenDatei(name + QStringLiteral(".dat"));
}

// anzahl objects named after the model name, with its data and drawing, in red and blue.
inline void objekte(Quindel::sSimulation& s, const QString& name, int anzahl = 1)
{
    for (int i = 0; i < anzahl; ++i)
        s.ErzeugeObjekt(name, name, name, name, QStringLiteral("Rot"), QStringLiteral("Blau"));
}

// A view without bars in the test folder, driven by a hand timer and the clock uhr.
class MitHandtakt : public ::testing::Test {
protected:
    void SetUp() override
    {
        anordnen(s, false);
        takt = handTakt(s, [this] { return uhr; });
        s.setPfad(Ordner);
    }
    void TearDown() override { Quindel::mZeichnen::zurücksetzen(); }

    Quindel::sSimulation s;
    Plattform::HandTaktgeber* takt = nullptr;
    double uhr = 100.0;
};

} // namespace Simulationsaufbau
