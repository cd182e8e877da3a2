// The Linux joystick reader against a stand-in device: a named pipe in a temporary folder that
// the test writes joystick events into.
#include "platform/Joystick.h"
#include "platform/JoystickDrossel.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using Plattform::JoystickGrenzen;
using Plattform::JoystickStellung;
using Plattform::LinuxJoystick;

namespace {

class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ordner.isValid()); }
    void TearDown() override
    {
        if (schreiber >= 0)
            ::close(schreiber);
    }

    // Creates the device jsN and keeps a writer open on it (read and write, so opening does
    // not wait for a reader).
    void anlegen(int n)
    {
        pfad = QFile::encodeName(ordner.filePath(QStringLiteral("js%1").arg(n)));
        ASSERT_EQ(::mkfifo(pfad.constData(), 0600), 0);
        schreiber = ::open(pfad.constData(), O_RDWR | O_NONBLOCK);
        ASSERT_GE(schreiber, 0);
    }
    void ereignis(unsigned char art, unsigned char nummer, short wert)
    {
        js_event e{};
        e.type = art;
        e.number = nummer;
        e.value = wert;
        ASSERT_EQ(::write(schreiber, &e, sizeof e), static_cast<ssize_t>(sizeof e));
    }

    QTemporaryDir ordner;
    QByteArray pfad;
    int schreiber = -1;
};

TEST_F(JoystickTest, OhneGerätAntwortetKeinJoystick)
{
    LinuxJoystick j(ordner.path());
    JoystickStellung s;
    JoystickGrenzen g;
    EXPECT_EQ(j.anzahlKennungen(), 16);
    EXPECT_FALSE(j.stellung(0, s));
    EXPECT_FALSE(j.grenzen(0, g));
    EXPECT_FALSE(j.stellung(-1, s));
    EXPECT_FALSE(j.stellung(16, s));
}

TEST_F(JoystickTest, LiestAchsenUndKnöpfeOhneZuWarten)
{
    anlegen(0);
    LinuxJoystick j(ordner.path());
    JoystickStellung s;
    // Opened with nothing waiting: the axes rest in the middle, and the read does not block.
    ASSERT_TRUE(j.stellung(0, s));
    EXPECT_EQ(s.x, 32767u);
    EXPECT_EQ(s.knöpfe, 0u);
    JoystickGrenzen g;
    ASSERT_TRUE(j.grenzen(0, g));
    EXPECT_EQ(g.xMin, 0u);
    EXPECT_EQ(g.xMax, 65534u);

    ereignis(JS_EVENT_AXIS | JS_EVENT_INIT, 0, 32767);
    ereignis(JS_EVENT_AXIS, 1, -32767);
    ereignis(JS_EVENT_AXIS, 2, 0);
    ereignis(JS_EVENT_AXIS, 3, 100); // a fourth axis is not read
    ereignis(JS_EVENT_BUTTON, 0, 1);
    ereignis(JS_EVENT_BUTTON, 2, 1);
    ASSERT_TRUE(j.stellung(0, s));
    EXPECT_EQ(s.x, 65534u);
    EXPECT_EQ(s.y, 0u);
    EXPECT_EQ(s.z, 32767u);
    EXPECT_EQ(s.knöpfe, 0b101u);
    ereignis(JS_EVENT_BUTTON, 0, 0);
    ASSERT_TRUE(j.stellung(0, s));
    EXPECT_EQ(s.knöpfe, 0b100u);
}

TEST_F(JoystickTest, VerschwundenesGerätAntwortetNichtMehr)
{
    anlegen(0);
    LinuxJoystick j(ordner.path());
    JoystickStellung s;
    ASSERT_TRUE(j.stellung(0, s));
    // The device goes away: end of file, then no file at all.
    ::close(schreiber);
    schreiber = -1;
    EXPECT_FALSE(j.stellung(0, s));
    ASSERT_EQ(::unlink(pfad.constData()), 0);
    EXPECT_FALSE(j.stellung(0, s));
    JoystickGrenzen g;
    EXPECT_FALSE(j.grenzen(0, g));
    // Plugged in again, it answers again.
    anlegen(0);
    EXPECT_TRUE(j.stellung(0, s));
}

TEST_F(JoystickTest, SpäterAngestecktesGerätInnerhalbEinerSekunde)
{
    using namespace std::chrono_literals;
    Plattform::JoystickDrossel::Zeitpunkt jetzt{};
    const auto j = Plattform::geräteJoystick(ordner.path(), [&] { return jetzt; });
    JoystickStellung s;
    EXPECT_FALSE(j->stellung(0, s));
    anlegen(0);
    jetzt += 999ms;
    EXPECT_FALSE(j->stellung(0, s)); // not asked again yet
    jetzt += 1ms;
    EXPECT_TRUE(j->stellung(0, s));
    EXPECT_EQ(s.x, 32767u);
    // The program asks its devices in the same way.
    Plattform::setJoystick(nullptr);
    EXPECT_NE(dynamic_cast<Plattform::JoystickDrossel*>(&Plattform::joystick()), nullptr);
}

} // namespace
