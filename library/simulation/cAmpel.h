#pragma once
// One traffic light of the scene: position, a size with fixed proportions (nominal 0.4 m wide
// and 2 m high), a view variant for the drawing (0 to 2 side figures, 3 to 6 top figures) and
// the phase cycle red (1), red and yellow (2), green (3), yellow (4) with a duration per phase.
#include "library/simulation/Ansichtswerte.h"
#include "platform/Ereignis.h"

#include <array>

namespace Quindel {

class cAmpel {
public:
    // Duration of phase 1 to 4 in seconds; other phases read 0 and are not stored.
    double PhasenDauer(int phase) const;
    void setPhasenDauer(int phase, double w);
    bool FesteProportionen = true;
    // Writing the phase restarts its time; values are taken as given and raise no event.
    int Zustand() const { return Zustand_; }
    void setZustand(int w);
    int Ansicht = 0;
    double Breite() const { return Breite_; }
    void setBreite(double w);
    double Höhe() const { return Höhe_; }
    void setHöhe(double w);
    double PositionX = 1.0, PositionY = 1.0, PositionZ = 1.0;

    void Zeichnen(const Ansichtswerte& a) const;
    // Advances the phase clock; a following phase of duration 0 or less is passed through in
    // the same step, one event per change, at the latest up to phase 1.
    void Zeitschritt(double dt);

    Plattform::Ereignis<int, int> Umgesprungen;

private:
    std::array<double, 4> dauer_{5.0, 1.5, 5.0, 1.5};
    int Zustand_ = 1;
    double Breite_ = 0.4, Höhe_ = 2.0;
    double breitenMaß_ = 2.0, höhenMaß_ = 2.0;
    double phasenZeit_ = 0.0;
};

} // namespace Quindel
