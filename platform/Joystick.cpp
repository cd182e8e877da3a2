/*
 * Reads the joystick devices js0 to js15 below a folder without blocking. Each query opens the
 * device when it is closed, drains every waiting event into its last known position, and closes it
 * on end of file or error so a later query can open it anew. joystick() hands out one instance for
 * the process, made on first use by geräteJoystick unless setJoystick put another in.
 */
#include "platform/Joystick.h"

#include "platform/JoystickDrossel.h"

#include <QFile>

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Plattform {

LinuxJoystick::LinuxJoystick(QString ordner)
{
    // The paths are made once: the devices are asked at every reading.
    for (int id = 0; id < AnzahlGeräte; ++id)
        geräte_[static_cast<std::size_t>(id)].pfad =
            QFile::encodeName(ordner + QStringLiteral("/js") + QString::number(id));
}

LinuxJoystick::~LinuxJoystick()
{
    for (Gerät& g : geräte_)
        schließen(g);
}

void LinuxJoystick::schließen(Gerät& g)
{
    if (g.datei >= 0)
        ::close(g.datei);
    // Resetting the state lets a device plugged in again start from its own reports, not the old
    // ones.
    g.datei = -1;
    g.stand = JoystickStellung{};
    g.anzahlKnöpfe = 0;
}

bool LinuxJoystick::bereit(int id)
{
    if (id < 0 || id >= AnzahlGeräte)
        return false;
    Gerät& g = geräte_[static_cast<std::size_t>(id)];
    if (g.datei < 0) {
        g.datei = ::open(g.pfad.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (g.datei < 0)
            return false;
        // Axes rest in the middle until the device reports them.
        g.stand = JoystickStellung{AchsenMaximum / 2, AchsenMaximum / 2, AchsenMaximum / 2, 0};
        __u8 knöpfe = 0;
        // When the ioctl fails the button count stays 0.
        if (::ioctl(g.datei, JSIOCGBUTTONS, &knöpfe) == 0)
            g.anzahlKnöpfe = knöpfe;
    }
    js_event e{};
    for (;;) {
        const ssize_t n = ::read(g.datei, &e, sizeof e);
        if (n == static_cast<ssize_t>(sizeof e)) {
            // Events flagged JS_EVENT_INIT report the state on opening; with the flag masked off
            // they update the position like live ones.
            const unsigned art = e.type & ~JS_EVENT_INIT;
            // Shifts the driver's signed value up by 32767: 0 gives the middle 32767, 32767 gives
            // 65534.
            const unsigned wert = static_cast<unsigned>(static_cast<int>(e.value) + 32767);
            if (art == JS_EVENT_AXIS) {
                if (e.number == 0)
                    g.stand.x = wert;
                else if (e.number == 1)
                    g.stand.y = wert;
                else if (e.number == 2)
                    g.stand.z = wert;
            } else if (art == JS_EVENT_BUTTON && e.number < 32) {
                // Only buttons 0 to 31 have a bit; button 0 is bit 0.
                const unsigned bit = 1u << e.number;
                g.stand.knöpfe = e.value ? (g.stand.knöpfe | bit) : (g.stand.knöpfe & ~bit);
            }
            continue;
        }
        // A read interrupted by a signal is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true; // nothing more waiting
        // End of file, a short read or an error (ENODEV when the joystick is pulled out): the
        // device is gone and answers as absent until it can be opened again.
        schließen(g);
        return false;
    }
}

bool LinuxJoystick::stellung(int id, JoystickStellung& s)
{
    if (!bereit(id))
        return false;
    s = geräte_[static_cast<std::size_t>(id)].stand;
    return true;
}

bool LinuxJoystick::grenzen(int id, JoystickGrenzen& g)
{
    if (!bereit(id))
        return false;
    // The limits are fixed, not asked of the device; only the button count comes from it.
    g = JoystickGrenzen{0, AchsenMaximum, 0, AchsenMaximum, 0, AchsenMaximum,
                        geräte_[static_cast<std::size_t>(id)].anzahlKnöpfe};
    return true;
}

namespace {
std::unique_ptr<Joystick>& eingesetzt()
{
    static std::unique_ptr<Joystick> j;
    return j;
}
} // namespace

Joystick& joystick()
{
    std::unique_ptr<Joystick>& j = eingesetzt();
    if (!j)
        j = geräteJoystick();
    return *j;
}

// A nullptr makes the next joystick() call build the default again.
void setJoystick(std::unique_ptr<Joystick> j) { eingesetzt() = std::move(j); }

} // namespace Plattform
