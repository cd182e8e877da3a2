/*
 * Models a traffic light: four phase durations, the phase cycle that Zeitschritt advances, a width
 * and a height turned into drawing scales, and drawing for the chosen perspective.
 */
#include "library/simulation/cAmpel.h"

#include "library/simulation/mSimulation.h"

namespace Quindel {

namespace {
// The scale is 2 × size / nominal size, so a width of 0.4 gives a width scale of 2.
constexpr double NennBreite = 0.4;
constexpr double NennHöhe = 2.0;
} // namespace

double cAmpel::PhasenDauer(int phase) const
{
    // Phases outside 1 to 4 read as 0, and the setter ignores them.
    return phase >= 1 && phase <= 4 ? dauer_[static_cast<std::size_t>(phase - 1)] : 0.0;
}

void cAmpel::setPhasenDauer(int phase, double w)
{
    if (phase >= 1 && phase <= 4)
        dauer_[static_cast<std::size_t>(phase - 1)] = w;
}

void cAmpel::setZustand(int w)
{
    Zustand_ = w;
    // Setting the state also restarts the time spent in the phase.
    phasenZeit_ = 0.0;
}

void cAmpel::setBreite(double w)
{
    Breite_ = w < 0.0 ? 0.0 : w;
    breitenMaß_ = 2.0 * Breite_ / NennBreite;
    if (FesteProportionen) {
        höhenMaß_ = breitenMaß_;
        // With fixed proportions, both scales are equal. For example, a width of 0.2 gives a scale
        // of 1 and a height of 1.0.
        Höhe_ = höhenMaß_ / 2.0 * NennHöhe;
    }
}

void cAmpel::setHöhe(double w)
{
    Höhe_ = w < 0.0 ? 0.0 : w;
    höhenMaß_ = 2.0 * Höhe_ / NennHöhe;
    if (FesteProportionen) {
        breitenMaß_ = höhenMaß_;
        Breite_ = breitenMaß_ / 2.0 * NennBreite;
    }
}

void cAmpel::Zeitschritt(double dt)
{
    phasenZeit_ += dt;
    // The loop goes through phases 1 to 4 in order, so one step can pass more than one phase when
    // a later duration is 0 or below. After 4 turns into 1, phase 1 waits for the next step. A
    // state outside 1 to 4 never moves, and Umgesprungen fires once for each change.
    for (int von = 1; von <= 4; ++von) {
        if (Zustand_ == von && phasenZeit_ >= dauer_[static_cast<std::size_t>(von - 1)]) {
            const int nach = von == 4 ? 1 : von + 1;
            phasenZeit_ = 0.0;
            Zustand_ = nach;
            Umgesprungen(von, nach);
        }
    }
}

void cAmpel::Zeichnen(const Ansichtswerte& a) const
{
    // The top view draws in X/Y with the width scale on both axes; every other view draws in X/Z
    // with the height scale.
    if (a.Perspektive == QStringLiteral("oben"))
        mSimulation::AmpelZeichnen(PositionX, PositionY, breitenMaß_, breitenMaß_, 0.0, Zustand_,
                                   {a.BezX, a.BezY, a.BezW, a.RotX, a.RotY, a.RotW}, Ansicht, a);
    else
        mSimulation::AmpelZeichnen(PositionX, PositionZ, breitenMaß_, höhenMaß_, 0.0, Zustand_,
                                   {a.BezX, a.BezZ, a.BezH, a.RotX, a.RotZ, a.RotH}, Ansicht, a);
}

} // namespace Quindel
