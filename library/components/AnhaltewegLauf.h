#pragma once
// The arithmetic and the texts of an Anhalteweg run, free of children: when the braking cue
// comes, how far a vehicle drives before it brakes, when it stood still, where the lower road
// crosses the upper vehicle's stopping point, how far the wall has come down, whether the lower
// road's series of speeds goes on, and what the scenes say. The run itself (the states of the
// sequencer, the key and the commands) is a part of the component (AnhaltewegLauf.cpp,
// AnhaltewegBefehle.cpp).
#include <QString>

namespace Quindel::AnhaltewegLauf {

// The cue comes once the vehicle has passed 80 m, or after the first second by chance: r is
// the step's random number in [0, 1). All comparisons are strict.
bool SignalFällig(double position, double zeitSeitStart, float r);

// The distance in m a vehicle covers at a speed given in the inputs' unit for a time in s; the
// unit's factor to m/s (3.6 for km/h) of 0 counts as 1, so that the distance stays finite.
double Reaktionsweg(double tempo, double zeit, double tempoFaktor);

// The moment the upper vehicle stood still: between the previous step (time, speed) and this
// one, where the speed fell from the previous one to below 0. A speed of exactly 0, or one equal to the
// previous, keeps the step's time.
double StoppZeit(double vorigeZeit, double zeit, double vorigeGeschwindigkeit, double geschwindigkeit);

// The height above the road of the wall in step 0 to 9 of its drop; the lower scene's wall
// stands 0.01 higher than the upper one's.
double MauerHöhe(int schritt, bool untereSzene);

// The point where a line through the diagram's last point (lx, ly) and the lower vehicle's
// point (xn, yn) reaches x = xw. When xn equals lx there is no line: the last y stands.
struct Durchgang {
    double x;
    double y;
};
Durchgang MauerDurchgang(double lx, double ly, double xw, double xn, double yn);

// The kinetic energy in J of a mass (in the model's unit, factor to kg) at a speed (in the
// inputs' unit, factor to m/s); a factor of 0 counts as 1.
double Bewegungsenergie(double tempo, double tempoFaktor, double masse, double masseFaktor);

// Whether the lower road's series of speeds goes on past tempoUnten: the next speed rounded to
// a whole number (halves to even) is not above tempo2 rounded.
bool ReiheGehtWeiter(double tempoUnten, double tempoSchritt, double tempo2);

// The wall setting as the run reads it: 1 the wall is used, any other value counts as none.
inline int MauerWert(int mauerAnzeigen) { return mauerAnzeigen == 1 ? 1 : 0; }

// The diagram kinds: 0 and 2 plot over the distance since the cue, 1 and 3 over the time since
// it; 0 and 1 plot the speed, 2 and 3 the kinetic energy.
inline bool ÜberWeg(int diagrammArt) { return diagrammArt == 0 || diagrammArt == 2; }
inline bool Energie(int diagrammArt) { return diagrammArt == 2 || diagrammArt == 3; }

// The scene texts, numbers in the program's locale.
// "Reaktionszeit: 1,23 s" for a time already rounded to 2 places.
QString ReaktionszeitText(double reaktionszeit);
// "Aufprall mit 41,07 km/h": the speed rounded to 2 places (halves to even).
QString AufprallText(double geschwindigkeit);
// "Anhalteweg um 12,3 m verlängert" / "... verkürzt": d, the lower vehicle's stop minus the
// upper one's, rounded to 1 place (halves to even); 0 counts as longer.
QString AnhaltewegText(double d);

} // namespace Quindel::AnhaltewegLauf
