#include "platform/JoystickDrossel.h"

#include <algorithm>

namespace Plattform {

JoystickDrossel::JoystickDrossel(std::unique_ptr<Joystick> gerät, Uhr uhr)
    : gerät_(std::move(gerät)), uhr_(std::move(uhr)),
      nächsterVersuch_(static_cast<std::size_t>(std::max(gerät_->anzahlKennungen(), 0)))
{
}

template <typename Frage>
bool JoystickDrossel::fragen(int id, Frage frage)
{
    // Ids beyond the list are no device: the device answers them without opening anything.
    if (id < 0 || id >= static_cast<int>(nächsterVersuch_.size()))
        return frage();
    Zeitpunkt& nächster = nächsterVersuch_[static_cast<std::size_t>(id)];
    // The clock is read only for an id that failed before: answering devices cost nothing more.
    if (nächster != Zeitpunkt{} && uhr_() < nächster)
        return false;
    if (frage()) {
        nächster = Zeitpunkt{};
        return true;
    }
    nächster = uhr_() + Wartezeit;
    return false;
}

bool JoystickDrossel::stellung(int id, JoystickStellung& s)
{
    return fragen(id, [&] { return gerät_->stellung(id, s); });
}

bool JoystickDrossel::grenzen(int id, JoystickGrenzen& g)
{
    return fragen(id, [&] { return gerät_->grenzen(id, g); });
}

std::unique_ptr<Joystick> geräteJoystick(const QString& ordner, JoystickDrossel::Uhr uhr)
{
    return std::make_unique<JoystickDrossel>(std::make_unique<LinuxJoystick>(ordner), std::move(uhr));
}

} // namespace Plattform
