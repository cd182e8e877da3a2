// The waiting time before a missing joystick is asked again, and the program's shared poll.
#include "platform/JoystickDrossel.h"
#include "platform/Joystickabfrage.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace std::chrono_literals;
using Plattform::Joystickabfrage;
using Plattform::JoystickDrossel;
using Plattform::JoystickGrenzen;
using Plattform::JoystickStellung;

namespace {

// A joystick that counts how often each id is asked (each a device open for a missing one).
class ZählenderJoystick : public Plattform::Joystick {
public:
    int angeschlossen = 0;
    JoystickStellung stand;
    std::array<int, 16> gefragt{};

    int anzahlKennungen() override { return 16; }
    bool stellung(int id, JoystickStellung& s) override
    {
        ++gefragt[static_cast<std::size_t>(id)];
        s = stand;
        return id < angeschlossen;
    }
    bool grenzen(int id, JoystickGrenzen&) override
    {
        ++gefragt[static_cast<std::size_t>(id)];
        return id < angeschlossen;
    }
};

TEST(JoystickDrossel, FehlendesGerätHöchstensEinmalJeSekunde)
{
    auto zählend = std::make_unique<ZählenderJoystick>();
    ZählenderJoystick& gerät = *zählend;
    JoystickDrossel::Zeitpunkt jetzt{};
    JoystickDrossel j(std::move(zählend), [&] { return jetzt; });
    JoystickStellung s;
    JoystickGrenzen g;
    // Thousands of elements asking within the second open the device once.
    for (int i = 0; i < 5000; ++i) {
        EXPECT_FALSE(j.stellung(0, s));
        EXPECT_FALSE(j.grenzen(0, g));
    }
    EXPECT_EQ(gerät.gefragt[0], 1);
    jetzt += 999ms;
    EXPECT_FALSE(j.stellung(0, s));
    EXPECT_EQ(gerät.gefragt[0], 1);
    // Each id waits on its own.
    EXPECT_FALSE(j.stellung(3, s));
    EXPECT_EQ(gerät.gefragt[3], 1);
    jetzt += 1ms;
    EXPECT_FALSE(j.stellung(0, s));
    EXPECT_EQ(gerät.gefragt[0], 2);

    // An answering device is read at every asking, so its position stays fresh.
    gerät.angeschlossen = 1;
    jetzt += 1s;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(j.stellung(0, s));
    EXPECT_EQ(gerät.gefragt[0], 5);
    EXPECT_EQ(j.anzahlKennungen(), 16);
}

struct Sammler {
    std::vector<unsigned> erhalten;
    std::optional<Joystickabfrage::Anmeldung> anmeldung;
    void anmelden(Joystickabfrage& a, std::function<void()> zusätzlich = {})
    {
        anmeldung.emplace(a, [this, zusätzlich](const JoystickStellung& s) {
            erhalten.push_back(s.knöpfe);
            if (zusätzlich)
                zusätzlich();
        });
    }
};

class JoystickabfrageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto j = std::make_unique<ZählenderJoystick>();
        gerät = j.get();
        Plattform::setJoystick(std::move(j));
        auto t = std::make_unique<Plattform::HandTaktgeber>();
        takt = t.get();
        abfrage.emplace(std::move(t));
    }
    void TearDown() override
    {
        abfrage.reset();
        Plattform::setJoystick(nullptr);
    }

    ZählenderJoystick* gerät = nullptr;
    Plattform::HandTaktgeber* takt = nullptr;
    std::optional<Joystickabfrage> abfrage;
};

TEST_F(JoystickabfrageTest, AnUndAbmeldenWährendDesVerteilens)
{
    gerät->angeschlossen = 1;
    gerät->stand.knöpfe = 0b1;
    std::array<Sammler, 5> s;
    // The first removes the third and itself and registers the fifth, all during the tick.
    s[0].anmelden(*abfrage, [&] {
        s[2].anmeldung.reset();
        s[4].anmelden(*abfrage);
        s[0].anmeldung.reset();
    });
    for (int i : {1, 2, 3})
        s[static_cast<std::size_t>(i)].anmelden(*abfrage);
    EXPECT_TRUE(takt->läuft());
    EXPECT_EQ(takt->intervall(), 25);
    takt->ticken();
    EXPECT_EQ(gerät->gefragt[0], 1); // one reading for all
    gerät->stand.knöpfe = 0b10;
    takt->ticken();
    EXPECT_EQ(s[0].erhalten, std::vector<unsigned>({1}));
    EXPECT_EQ(s[1].erhalten, std::vector<unsigned>({1, 2}));
    EXPECT_TRUE(s[2].erhalten.empty());
    EXPECT_EQ(s[3].erhalten, std::vector<unsigned>({1, 2}));
    EXPECT_EQ(s[4].erhalten, std::vector<unsigned>({2}));
    EXPECT_EQ(abfrage->anzahlAngemeldet(), 3);
    // The timer stops with the last one gone; an absent joystick reads as all zero.
    s[3].anmeldung.reset();
    s[1].anmeldung.reset();
    gerät->angeschlossen = 0;
    takt->ticken();
    EXPECT_EQ(s[4].erhalten, std::vector<unsigned>({2, 0}));
    s[4].anmeldung.reset();
    EXPECT_FALSE(takt->läuft());
}

} // namespace
