/*
 * Keeps a vector of pointers to the live registrations, each holding its own index, and calls them
 * all from abfragen() on every timer tick. An Anmeldung adds itself in its constructor and removes
 * itself in its destructor. Outside a tick, removal moves the last entry into the freed slot.
 * During a tick it only nulls the slot, and the outermost tick compacts the gaps.
 */
#include "platform/Joystickabfrage.h"

#include <algorithm>

namespace Plattform {

Joystickabfrage::Anmeldung::Anmeldung(Joystickabfrage& abfrage, Hörer hörer)
    : abfrage_(abfrage), hörer_(std::move(hörer))
{
    abfrage_.anmelden(*this);
}

Joystickabfrage::Anmeldung::~Anmeldung() { abfrage_.abmelden(*this); }

Joystickabfrage::Joystickabfrage(std::unique_ptr<Taktgeber> uhr) { setTaktgeber(std::move(uhr)); }

Joystickabfrage& Joystickabfrage::programm()
{
    // Never destroyed: its window timer must not outlive the application object at exit.
    static Joystickabfrage* const abfrage = new Joystickabfrage;
    return *abfrage;
}

void Joystickabfrage::setTaktgeber(std::unique_ptr<Taktgeber> uhr)
{
    uhr_ = uhr ? std::move(uhr) : std::make_unique<QtTaktgeber>();
    // Each new timer is connected to abfragen(). If registrations already exist, it starts at
    // once, so replacing the timer does not pause the poll.
    uhr_->Tick.verbinden([this] { abfragen(); });
    if (angemeldet_ > 0)
        uhr_->starten(TaktMs);
}

void Joystickabfrage::anmelden(Anmeldung& a)
{
    a.platz_ = hörer_.size();
    hörer_.push_back(&a);
    if (++angemeldet_ == 1)
        uhr_->starten(TaktMs);
}

void Joystickabfrage::abmelden(Anmeldung& a)
{
    // Moving the last entry down here could place it below the running loop's index, and it would
    // be skipped this tick. A null slot keeps every index where it is.
    if (verteilend_ > 0) {
        hörer_[a.platz_] = nullptr;
        lücken_ = true;
    } else {
        // The last one takes the place: removing thousands of elements stays linear.
        Anmeldung* letzte = hörer_.back();
        hörer_[a.platz_] = letzte;
        letzte->platz_ = a.platz_;
        hörer_.pop_back();
    }
    if (--angemeldet_ == 0)
        uhr_->anhalten();
}

void Joystickabfrage::abfragen()
{
    JoystickStellung s;
    if (!joystick().stellung(0, s))
        s = JoystickStellung{};
    ++verteilend_;
    // Those registered during the tick are beyond this count.
    const std::size_t anzahl = hörer_.size();
    for (std::size_t i = 0; i < anzahl; ++i)
        if (Anmeldung* a = hörer_[i])
            a->hörer_(s);
    // Only the outermost tick compacts the vector, and every remaining registration then gets its
    // new index back.
    if (--verteilend_ == 0 && lücken_) {
        lücken_ = false;
        hörer_.erase(std::remove(hörer_.begin(), hörer_.end(), nullptr), hörer_.end());
        for (std::size_t i = 0; i < hörer_.size(); ++i)
            hörer_[i]->platz_ = i;
    }
}

} // namespace Plattform
