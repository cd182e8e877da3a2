// Many steering elements share the program's joystick poll: one reading of the device a tick,
// handed to every element, hidden ones too.
#include "ElementTestHilfen.h"

#include "elements/Elementdienste.h"
#include "elements/sSteuerung.h"
#include "library/modeleditor/sSteuerung.h"
#include "platform/Joystickabfrage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// One joystick that counts its readings.
class ZählenderJoystick : public Plattform::Joystick {
public:
    // Position handed out by every reading; the test sets its buttons before ticking.
    Plattform::JoystickStellung stand;
    // Counts the calls to stellung, so the test can see how many device readings one tick causes.
    int gelesen = 0;

    int anzahlKennungen() override { return 16; }
    bool stellung(int id, Plattform::JoystickStellung& s) override
    {
        ++gelesen;
        s = stand;
        // Of the 16 ids offered, only id 0 reports a connected stick.
        return id == 0;
    }
    bool grenzen(int id, Plattform::JoystickGrenzen& g) override
    {
        g = Plattform::JoystickGrenzen{0, 100, 0, 100, 0, 100, 4};
        return id == 0;
    }
};

class SteuerungAbfrage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ElementTest::testFarbenSetzen();
        auto j = std::make_unique<ZählenderJoystick>();
        // The raw pointer is kept before ownership moves to the platform, so the test can still
        // set the position and read the count.
        joy = j.get();
        Plattform::setJoystick(std::move(j));
        auto t = std::make_unique<Plattform::HandTaktgeber>();
        takt = t.get();
        // The shared poll takes its timer from here; TearDown sets it back to null and removes the
        // joystick before resetting the element services.
        Plattform::Joystickabfrage::programm().setTaktgeber(std::move(t));
    }
    void TearDown() override
    {
        Plattform::Joystickabfrage::programm().setTaktgeber(nullptr);
        Plattform::setJoystick(nullptr);
        Applikation::Elementdienste::zurücksetzen();
    }

    ZählenderJoystick* joy = nullptr;
    Plattform::HandTaktgeber* takt = nullptr;
};

TEST_F(SteuerungAbfrage, EinLesenJeTaktFürAlleElemente)
{
    constexpr int N = 50;
    std::vector<std::unique_ptr<Applikation::sSteuerung>> elemente;
    int gemeldet = 0;
    for (int i = 0; i < N; ++i) {
        // Both editions, none of them shown.
        if (i % 2)
            elemente.push_back(std::make_unique<Quindel::sSteuerung>());
        else
            elemente.push_back(std::make_unique<Applikation::sSteuerung>());
        // Each handler expects the pressed bits 0b100 and counts its call, so one tick must give
        // 50 reports across all elements.
        elemente.back()->JoystickButton.verbinden([&](long& n) {
            EXPECT_EQ(n, 0b100);
            ++gemeldet;
        });
    }
    EXPECT_EQ(&elemente[0]->taktgeber(), takt);
    ASSERT_TRUE(takt->läuft());
    // Readings made while the elements were built are discarded, so the counts below start from
    // zero.
    joy->gelesen = 0;
    joy->stand.knöpfe = 0b100;
    takt->ticken();
    // One tick reads the device once, not once per element.
    EXPECT_EQ(joy->gelesen, 1);
    EXPECT_EQ(gemeldet, N);
    takt->ticken(); // still held: no new report
    EXPECT_EQ(joy->gelesen, 2);
    EXPECT_EQ(gemeldet, N);
    elemente.clear();
    // With no element left, the shared timer is expected to stop.
    EXPECT_FALSE(takt->läuft());
}

} // namespace
