#pragma once
// A joystick in front of another that asks an id which did not answer again only once its
// waiting time has passed: the Linux devices are files, and asking for one that is not plugged
// in is a failed open. However many elements read, a missing device then costs one open a
// second, and a device plugged in later answers within that second. An id that answers is
// asked at every reading, so the position stays fresh.
#include "platform/Joystick.h"

#include <chrono>
#include <functional>
#include <vector>

namespace Plattform {

class JoystickDrossel final : public Joystick {
public:
    using Zeitpunkt = std::chrono::steady_clock::time_point;
    // A monotonic clock: a clock set back by hand must not silence a device for hours.
    using Uhr = std::function<Zeitpunkt()>;
    static constexpr std::chrono::seconds Wartezeit{1};

    explicit JoystickDrossel(std::unique_ptr<Joystick> gerät, Uhr uhr = &std::chrono::steady_clock::now);

    int anzahlKennungen() override { return gerät_->anzahlKennungen(); }
    bool stellung(int id, JoystickStellung& s) override;
    bool grenzen(int id, JoystickGrenzen& g) override;

private:
    // Asks the device unless id is waiting; a failure makes it wait.
    template <typename Frage>
    bool fragen(int id, Frage frage);

    std::unique_ptr<Joystick> gerät_;
    Uhr uhr_;
    // Per id: not before this time is it asked again (the epoch: ask now).
    std::vector<Zeitpunkt> nächsterVersuch_;
};

// The Linux joysticks under ordner behind the waiting time: the program's joystick.
std::unique_ptr<Joystick> geräteJoystick(const QString& ordner = QStringLiteral("/dev/input"),
                                         JoystickDrossel::Uhr uhr = &std::chrono::steady_clock::now);

} // namespace Plattform
