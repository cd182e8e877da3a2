#pragma once
// The program's one joystick poll: every 25 ms it reads joystick 0 once and hands its position
// (all zero while it does not answer) to everyone registered, so that thousands of steering
// elements cost one reading a tick, not one each. The timer runs only while someone is
// registered. Registrations may come and go while the reading is handed out (a button handler
// that removes elements or opens a file): one removed then is not called any more, one added is
// first called at the next tick.
#include "platform/Joystick.h"
#include "platform/Taktgeber.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Plattform {

class Joystickabfrage {
public:
    static constexpr int TaktMs = 25;
    using Hörer = std::function<void(const JoystickStellung&)>;

    // Registered with a poll for as long as it lives.
    class Anmeldung {
    public:
        Anmeldung(Joystickabfrage& abfrage, Hörer hörer);
        ~Anmeldung();
        Anmeldung(const Anmeldung&) = delete;
        Anmeldung& operator=(const Anmeldung&) = delete;

    private:
        friend class Joystickabfrage;
        Joystickabfrage& abfrage_;
        Hörer hörer_;
        std::size_t platz_ = 0;
    };

    // Without a timer of its own it ticks with the window timer.
    explicit Joystickabfrage(std::unique_ptr<Taktgeber> uhr = nullptr);
    Joystickabfrage(const Joystickabfrage&) = delete;
    Joystickabfrage& operator=(const Joystickabfrage&) = delete;

    // The poll the program's steering elements share.
    static Joystickabfrage& programm();

    // Replaces the timer (nullptr: the window timer); tests tick it by hand.
    void setTaktgeber(std::unique_ptr<Taktgeber> uhr);
    Taktgeber& taktgeber() { return *uhr_; }
    int anzahlAngemeldet() const { return angemeldet_; }

    // One tick: reads joystick 0 and hands the position to everyone registered.
    void abfragen();

private:
    void anmelden(Anmeldung& a);
    void abmelden(Anmeldung& a);

    std::unique_ptr<Taktgeber> uhr_;
    std::vector<Anmeldung*> hörer_;
    int angemeldet_ = 0;
    // While the reading is handed out, a removal leaves a gap, closed once the last tick ends.
    int verteilend_ = 0;
    bool lücken_ = false;
};

} // namespace Plattform
