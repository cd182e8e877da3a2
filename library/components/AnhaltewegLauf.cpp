/*
 * Turns the numbers of a braking run into positions, times and texts, and steps Anhalteweg's
 * sequencer through one run. LaufSchritt runs on every computed step of either scene and advances
 * LaufZustand. The upper road goes through the cue, the reaction, the braking and an optional wall
 * drop; the lower road goes through the approach, the cue, the reaction, and then braking or
 * impact, ending in state 14. The key handler, the Bremsung methods and Aufprall also move the
 * state. Signal positions and times, StoppPosition, MauerPosition, TempoUnten and the previous
 * step's values carry the run across calls. PunktObenSetzen and PunktUntenSetzen plot the points
 * and release the cameras, using the X and Y values chosen by DiagrammArt.
 */
#include "library/components/AnhaltewegLauf.h"

#include "library/components/Anhalteweg.h"
#include "platform/Zahlen.h"
#include "platform/Zufall.h"

#include <cmath>

namespace Quindel::AnhaltewegLauf {

namespace {

// Shields every division by a unit factor: a factor of 0 becomes 1.
double nichtNull(double faktor) { return faktor == 0.0 ? 1.0 : faktor; }

} // namespace

bool SignalFällig(double position, double zeitSeitStart, float r)
{
    // For example, at position 81 the cue is due at once. At position 50 it is not due at t 0.5
    // whatever r is, but it is due at t 2 with r 0.99.
    return position > 80.0 || (zeitSeitStart > 1.0 && static_cast<double>(r) > 0.985);
}

double Reaktionsweg(double tempo, double zeit, double tempoFaktor)
{
    // For example, 50 km/h for 1 s with factor 3.6 gives 50·1/3.6 ≈ 13.89 m.
    return tempo * zeit / nichtNull(tempoFaktor);
}

double StoppZeit(double vorigeZeit, double zeit, double vorigeGeschwindigkeit, double geschwindigkeit)
{
    // An unchanged speed would make the denominator 0, so the step's time is kept.
    if (!(geschwindigkeit < 0.0) || geschwindigkeit == vorigeGeschwindigkeit)
        return zeit;
    // Linear interpolation to the zero crossing. For example, times 1.0→1.1 with speeds 2→-2 give
    // 1.0 + 0.1·2/4 = 1.05.
    return vorigeZeit + (zeit - vorigeZeit) * vorigeGeschwindigkeit / (vorigeGeschwindigkeit - geschwindigkeit);
}

double MauerHöhe(int schritt, bool untereSzene)
{
    // For example, step 0 gives 6.75 (6.76 below), and step 9 gives 6.75 − 4.5 = 2.25 (2.26
    // below).
    return (untereSzene ? 6.76 : 6.75) - schritt / 2.0;
}

Durchgang MauerDurchgang(double lx, double ly, double xw, double xn, double yn)
{
    // Equal x would divide by zero.
    if (xn == lx)
        return {xw, ly};
    // For example, last point (10, 50), lower point (14, 30) and wall at 12 give 50 + 2·(−20)/4 =
    // 40.
    return {xw, ly + (xw - lx) * (yn - ly) / (xn - lx)};
}

double Bewegungsenergie(double tempo, double tempoFaktor, double masse, double masseFaktor)
{
    const double v = tempo / nichtNull(tempoFaktor);
    const double m = masse / nichtNull(masseFaktor);
    // For example, 36 km/h with factor 3.6 is 10 m/s; with 1000 kg this gives 0.5·1000·100 = 50
    // 000 J.
    return 0.5 * m * v * v;
}

bool ReiheGehtWeiter(double tempoUnten, double tempoSchritt, double tempo2)
{
    // For example, with a step of 10 and Tempo2 of 50, speed 40 goes on (50 ≤ 50) but 50 does not
    // (60 > 50).
    return Plattform::rundeGerade(tempoUnten + tempoSchritt) <= Plattform::rundeGerade(tempo2);
}

QString ReaktionszeitText(double reaktionszeit)
{
    return QStringLiteral("Reaktionszeit: ") + Plattform::CStr(reaktionszeit) + QStringLiteral(" s");
}

QString AufprallText(double geschwindigkeit)
{
    return QStringLiteral("Aufprall mit ") + Plattform::CStr(Plattform::Round(geschwindigkeit, 2)) +
           QStringLiteral(" km/h");
}

QString AnhaltewegText(double d)
{
    const double g = Plattform::Round(d, 1);
    // The sign goes into the word, not the number. For example, −0.04 rounds to zero, which is not
    // below 0, so it reads "um 0 m verlängert".
    return QStringLiteral("Anhalteweg um ") + Plattform::CStr(std::fabs(g)) + QStringLiteral(" m ") +
           (g < 0.0 ? QStringLiteral("verkürzt") : QStringLiteral("verlängert"));
}

} // namespace Quindel::AnhaltewegLauf

// ---- The run of the component ----------------------------------------------------------------

namespace Quindel {

namespace {

using namespace AnhaltewegLauf;

// The vehicle is object 1 of each scene; its quantities by name.
const QString Position = QStringLiteral("Position");
const QString Geschwindigkeit = QStringLiteral("Geschwindigkeit");
const QString Zeit = QStringLiteral("Zeit");
const QString Bremse = QStringLiteral("Bremse");
const QString Ausdehnung = QStringLiteral("Ausdehnung");
const QString Masse = QStringLiteral("Masse");
const QString EnergieGröße = QStringLiteral("Energie");

// Every quantity of the vehicle is read and written as the X component of object 1.
double lesen(const iSimulation& s, const QString& größe) { return s.ObjektX(1, größe); }
void schreiben(iSimulation& s, const QString& größe, double w) { s.setObjektX(1, größe, w); }

void textZeigen(iSimulation& s, const QString& text, double größe, const QString& farbe)
{
    s.WarntextAnzeigen(text, größe, farbe);
}
// An empty text clears the scene's warning.
void textLöschen(iSimulation& s) { s.WarntextAnzeigen(QString(), 20, QString()); }

// The wall (item 24) at its place in the road, at a height above it.
void mauerSetzen(iSimulation& s, double x, double z)
{
    s.KonfigurationGegenstand(24, 0, QStringLiteral("seitlich"), x, 0, z, 2.5, QVariant(), QStringLiteral("HellGrau"),
                              QStringLiteral("DunkelRot"), false);
}

} // namespace

void Anhalteweg::FähnchenSetzen(iSimulation& s)
{
    // A flag is planted at the vehicle's current place only when FähnchenAnzeigen is exactly 1.
    if (zahl("FähnchenAnzeigen") != 1)
        return;
    s.ErzeugeGegenstand(5, lesen(s, Position), 0, 1.0, 2, 2, FähnchenFarbe, QStringLiteral("DunkelRot"), true);
}

// Advances the run by one state per call; a state that waits simply repeats until its condition
// holds. After every call, the upper scene's speed and time are stored for the next call.
void Anhalteweg::LaufSchritt()
{
    iSimulation& S1 = *Simulation1;
    iSimulation& S2 = *Simulation2;
    const short mauer = static_cast<short>(MauerWert(zahl("MauerAnzeigen")));
    switch (LaufZustand) {
    case 0:
        BremsverzögerungSetzen();
        S1.setBerechnungAussetzen(false);
        S2.setBerechnungAussetzen(false);
        // State 0 runs once per run: both scenes compute, the wall drop and the camera shift start
        // over, the upper clock restarts at 0 and the cue timer's origin is taken.
        MauerSchritt = 0;
        KameraVersetzt = false;
        schreiben(S1, Zeit, 0);
        S1.setMaßstabEinsZu(SzenenMaßstab);
        S2.setMaßstabEinsZu(SzenenMaßstab);
        schreiben(S1, Geschwindigkeit, wert("Tempo1"));
        textLöschen(S1);
        textLöschen(S2);
        StartZeit = lesen(S1, Zeit);
        LaufZustand = 1;
        break;
    case 1: {
        // The speed is written again on every step, so the vehicle keeps a constant speed until
        // the brake is set.
        schreiben(S1, Geschwindigkeit, wert("Tempo1"));
        const double t = lesen(S1, Zeit) - StartZeit;
        const float r = Plattform::Rnd();
        if (SignalFällig(lesen(S1, Position), t, r))
            LaufZustand = 2;
        break;
    }
    case 2:
        // The key is polled only from the cue on, so a press before the cue does nothing.
        TastenTimer->starten(10);
        SignalPosition = lesen(S1, Position);
        schreiben(S1, Geschwindigkeit, wert("Tempo1"));
        if (zahl("ReaktionsModus1") == 2)
            textZeigen(S1, QStringLiteral("BREMSEN!"), 30, QStringLiteral("Rot"));
        // Reference object 0 and camera 0 stop the camera from following the vehicle.
        S1.setBezugsobjekt(0);
        S1.setKamera(0);
        SignalZeitOben = lesen(S1, Zeit);
        SignalPosition = lesen(S1, Position);
        PunktObenSetzen(0);
        PunktObenSetzen(5);
        FähnchenSetzen(S1);
        if (zahl("ReaktionsModus1") == 1)
            ReaktionszeitOben = Plattform::Round(wert("ReaktionsVorgabe1"), 2);
        LaufZustand = 3;
        break;
    case 3: {
        schreiben(S1, Geschwindigkeit, wert("Tempo1"));
        const short modus = zahl("ReaktionsModus1");
        // A preset time, or a repeat that reuses the last measured time, is checked against the
        // distance driven. A live press only plots a point, because the key or Bremsen ends the
        // phase.
        if (modus == 1 || (modus == 2 && WiederholungAktiv == 1))
            ReaktionswegPrüfen();
        else if (modus == 2)
            PunktObenSetzen(1); // the key or "Bremsen" ends the phase
        break;
    }
    case 5: {
        const double v = lesen(S1, Geschwindigkeit);
        // Still moving forward: plot and wait.
        if (v > 0) {
            PunktObenSetzen(1);
            break;
        }
        // When the step overshot to a negative speed, the clock is set back to the interpolated
        // stopping moment.
        if (v < 0 && v != VorigeGeschwindigkeit)
            schreiben(S1, Zeit, StoppZeit(VorigeZeit, lesen(S1, Zeit), VorigeGeschwindigkeit, v));
        schreiben(S1, Geschwindigkeit, 0);
        schreiben(S1, Bremse, 0);
        S1.setBerechnungAussetzen(true);
        // The wall stands 0.4 m ahead of the vehicle's front. For example, position 100 with
        // length 4 gives 100 + 2 + 0.4 = 102.4.
        MauerPosition = lesen(S1, Position) + lesen(S1, Ausdehnung) / 2 + 0.4;
        StoppPosition = lesen(S1, Position);
        PunktObenSetzen(zahl("Vorgabe") < 1 ? 1 : 6);
        const bool zweiDiagramme = zahl("DiagrammAnzeigenReal") == 2;
        if (mauer == 0) {
            // Without a wall, the lower run follows only when two scenes are shown; otherwise the
            // run ends.
            LaufZustand = zahl("SimulationAnzeigenReal") == 2 ? 8 : 14;
            if (zweiDiagramme)
                Diagramm2->Punkt(1, wert("Tempo1"), lesen(S1, Position) - SignalPosition, 2);
        } else {
            LaufZustand = 7;
            if (zweiDiagramme)
                Diagramm2->Punkt(1, wert("Tempo1"), 0, 2);
        }
        FähnchenSetzen(S1);
        break;
    }
    case 7:
        schreiben(S1, Geschwindigkeit, 0);
        // The upper vehicle's collisions are suspended so the dropping wall does not hit it. The
        // lower scene is animated by hand because its timer is still off.
        S1.setKollisionAussetzen(true);
        mauerSetzen(S1, MauerPosition, MauerHöhe(MauerSchritt, false));
        mauerSetzen(S2, MauerPosition, MauerHöhe(MauerSchritt, true));
        S2.Animationsschritt();
        if (MauerSchritt >= 9)
            LaufZustand = 8;
        else
            ++MauerSchritt;
        break;
    case 8:
        AufprallErfolgt = 0;
        // No lower run on a road that is not there or not shown: the run ends here.
        if (zahl("SimulationAnzeigen") == 0 || zahl("SimulationAnzeigenReal") < 2) {
            LaufZustand = 14;
            break;
        }
        S1.setMaßstabEinsZu(SzenenMaßstab);
        S2.setMaßstabEinsZu(SzenenMaßstab);
        schreiben(S2, Zeit, 0);
        schreiben(S2, Geschwindigkeit, wert("Tempo2"));
        // Vorgabe 2 runs a series of speeds that starts one step above Tempo1; otherwise the lower
        // vehicle drives at Tempo2.
        TempoUnten = zahl("Vorgabe") == 2 ? wert("Tempo1") + TempoSchritt : wert("Tempo2");
        LaufSchalter = QStringLiteral("Weiter;");
        SchalterListeAufbauen();
        neuZeichnen();
        LaufZustand = 9;
        break;
    case 9:
        S1.TimerStop();
        // Unless repeating, the run waits here for Weiter or the key.
        if (WiederholungAktiv == 1) {
            S2.TimerStart();
            TastenTimer->starten(10);
            LaufZustand = 10;
        }
        break;
    case 10: {
        schreiben(S2, Geschwindigkeit, TempoUnten);
        // The lower vehicle approaches at TempoUnten until it reaches the upper cue's place.
        if (lesen(S2, Position) < SignalPosition)
            break;
        // Snapping to SignalPosition makes both roads measure from the same point.
        schreiben(S2, Position, SignalPosition);
        const short modus = zahl("ReaktionsModus2");
        if (modus == 2)
            textZeigen(S2, QStringLiteral("BREMSEN!"), 30, QStringLiteral("Rot"));
        SignalZeitUnten = lesen(S2, Zeit);
        Diagramm1->setVerbinden(2, 1);
        Diagramm1->Punkt(2, 0, YWertUnten(), 0);
        Diagramm1->Punkt(2, 0, YWertUnten(), 5);
        FähnchenSetzen(S2);
        if (modus == 1)
            ReaktionszeitUnten = Plattform::Round(wert("ReaktionsVorgabe2"), 2);
        else if (modus == 3)
            ReaktionszeitUnten = ReaktionszeitOben;
        LaufZustand = 11;
        break;
    }
    case 11: {
        schreiben(S2, Geschwindigkeit, TempoUnten);
        if (TempoFaktor == 0)
            TempoFaktor = 1;
        const double d = lesen(S2, Position) - SignalPosition;
        const bool gegeben = zahl("ReaktionsModus2") != 2 || WiederholungAktiv == 1;
        // For example, 1 s at 36 km/h with factor 3.6 needs 10 m past the cue. Once reached, the
        // clock is set to the exact end of the reaction.
        if (ReaktionszeitUnten * TempoUnten / TempoFaktor <= d && gegeben) {
            schreiben(S2, Zeit, SignalZeitUnten + ReaktionszeitUnten);
            BremsungUntenEinleiten();
        } else {
            PunktUntenSetzen(1);
        }
        break;
    }
    case 13: {
        const double v = lesen(S2, Geschwindigkeit);
        // The vehicle keeps braking while it moves and either there is no wall or it has not yet
        // reached the upper stopping place.
        if (v > 0 && (mauer == 0 || lesen(S2, Position) < StoppPosition)) {
            PunktUntenSetzen(1);
            break;
        }
        if (v > 0) {
            // Over the time the crossing lies at this step: the impact's own time is not known yet.
            if (!ÜberWeg(DiagrammArt))
                StoppZeitUnten = lesen(S2, Zeit);
            // Reaching the wall while still moving: the speed at the wall comes from the line to
            // the last plotted point.
            const Durchgang p = MauerDurchgangBerechnen();
            Diagramm1->Punkt(2, p.x, p.y, 1);
            S2.KollisionGegenstandSub(1, 1);
            S2.setBerechnungAussetzen(true);
            // Position and speed come from the crossing only where the diagram plots them.
            schreiben(S2, Position, DiagrammArt == 0 ? p.x + SignalPosition : StoppPosition);
            if (!Energie(DiagrammArt))
                schreiben(S2, Geschwindigkeit, p.y);
            LaufZustand = 14;
            break;
        }
        // Stopped before the wall: it is stopped and marked.
        StoppZeitUnten = lesen(S2, Zeit);
        FähnchenSetzen(S2);
        schreiben(S2, Geschwindigkeit, 0);
        S2.setBerechnungAussetzen(true);
        S2.Animationsschritt();
        PunktUntenSetzen(6);
        LaufZustand = 14;
        break;
    }
    case 14: {
        // A run that ends on the upper road comes here with the upper scene still running: it
        // stops too, so that the end runs once.
        S1.TimerStop();
        S2.TimerStop();
        const short vorgabe = zahl("Vorgabe");
        // Without an impact, the text compares the two stopping places; the second diagram gets
        // the stopping distance, or 0 with a wall.
        if (AufprallErfolgt == 0) {
            textZeigen(S2, AnhaltewegText(lesen(S2, Position) - StoppPosition), 30, QStringLiteral("Orange"));
            if (vorgabe == 2)
                Diagramm2->Punkt(1, TempoUnten, mauer == 0 ? lesen(S2, Position) - SignalPosition : 0.0, 2);
        } else if (vorgabe == 2) {
            Diagramm2->Punkt(1, TempoUnten, Aufprallgeschwindigkeit, 2);
            S2.setObjektKopplungsinstanz(1, 0);
        }
        // The series goes on with the next speed: 10 m before the cue, with recording and timer
        // restarted, back to state 10.
        if (vorgabe == 2 && ReiheGehtWeiter(TempoUnten, TempoSchritt, wert("Tempo2"))) {
            TempoUnten += TempoSchritt;
            Diagramm1->Punkt(2, 0, YWertStartUnten(), 0);
            LaufZustand = 10;
            S2.setObjektKopplungsinstanz(1, 0);
            S2.setBerechnungAussetzen(false);
            schreiben(S2, Position, SignalPosition - 10);
            S2.AufnahmeStarten();
            S2.TimerStart();
            break;
        }
        Diagramm2->setVerbinden(2, 2);
        Diagramm2->setFarbePunkte(2, QStringLiteral("DunkelGrün"));
        if (mauer == 1) {
            // The line on which the impact speed equals the driving speed.
            const double tempo2 = wert("Tempo2");
            // Points along impact speed = driving speed, from 0 to Tempo2.
            for (double s = 0; s <= 1; s += 0.1)
                Diagramm2->Punkt(2, s * tempo2, s * tempo2, 1);
        }
        if (WiederholungAktiv == 1) {
            // A repeat restarts by itself after blocking pauses of 3 s and 1 s.
            Pause(3);
            LaufVorbereiten();
            Pause(1);
            LaufStarten();
        } else {
            // Only Vorgabe 1 allows a repeat; the panel keeps no run button.
            if (vorgabe == 1)
                WiederholenMöglich = true;
            LaufSchalter = QString();
            SchalterListeAufbauen();
        }
        break;
    }
    default:
        break;
    }
    VorigeGeschwindigkeit = lesen(S1, Geschwindigkeit);
    VorigeZeit = lesen(S1, Zeit);
}

void Anhalteweg::ReaktionswegPrüfen()
{
    const double d = lesen(*Simulation1, Position) - SignalPosition;
    // The reaction is over once the distance since the cue covers the reaction distance; until
    // then a point is plotted.
    if (Reaktionsweg(wert("Tempo1"), ReaktionszeitOben, TempoFaktor) > d)
        PunktObenSetzen(1);
    else
        BremsungObenEinleiten();
}

// Starts the upper braking. In live mode, the reaction time is measured from the cue. The vehicle
// is then placed exactly one reaction distance past the cue, so a step's overshoot does not count,
// and the brake is set.
void Anhalteweg::BremsungObenEinleiten()
{
    iSimulation& S1 = *Simulation1;
    if (zahl("ReaktionsModus1") == 2)
        ReaktionszeitOben = Plattform::Round(lesen(S1, Zeit) - SignalZeitOben, 2);
    FähnchenSetzen(S1);
    schreiben(S1, Position, Reaktionsweg(wert("Tempo1"), ReaktionszeitOben, TempoFaktor) + SignalPosition);
    textZeigen(S1, ReaktionszeitText(ReaktionszeitOben), 24, QStringLiteral("Orange"));
    schreiben(S1, Bremse, 1);
    PunktObenSetzen(6);
    PunktObenSetzen(5);
    LaufZustand = 5;
}

void Anhalteweg::BremsungUntenEinleiten()
{
    iSimulation& S2 = *Simulation2;
    // In a repeat, the previous measured time is kept.
    if (zahl("ReaktionsModus2") == 2 && WiederholungAktiv == 0)
        ReaktionszeitUnten = Plattform::Round(lesen(S2, Zeit) - SignalZeitUnten, 2);
    textZeigen(S2, ReaktionszeitText(ReaktionszeitUnten), 24, QStringLiteral("Orange"));
    FähnchenSetzen(S2);
    // State 11 has made a factor 0 into 1 before.
    schreiben(S2, Position, Reaktionsweg(TempoUnten, ReaktionszeitUnten, TempoFaktor) + SignalPosition);
    PunktUntenSetzen(6);
    PunktUntenSetzen(5);
    schreiben(S2, Bremse, 1);
    LaufZustand = 13;
}

// Called on the lower scene's collision with the wall. It freezes the scene, puts the vehicle at
// the upper stopping place, plots the crossing and its foot, records the impact speed and ends the
// run.
void Anhalteweg::Aufprall(double& v)
{
    iSimulation& S2 = *Simulation2;
    S2.setBerechnungAussetzen(true);
    StoppZeitUnten = lesen(S2, Zeit);
    const Durchgang wand =
        MauerDurchgang(Diagramm1->LetzterPunktX(), Diagramm1->LetzterPunktY(), XWertMauer(), XWertUnten(), YWertUnten());
    schreiben(S2, Position, StoppPosition);
    // Below state 13 the brake was never set, so the impact speed is the driving speed.
    if (LaufZustand < 13)
        v = TempoUnten; // it hit the wall before it braked
    FähnchenSetzen(S2);
    if (MauerWert(zahl("MauerAnzeigen")) == 1)
        textZeigen(S2, AufprallText(v), 30, QStringLiteral("Orange"));
    S2.Animationsschritt();
    neuZeichnen();
    // Mark 1 is the diagram's own default for a point.
    Diagramm1->Punkt(2, wand.x, wand.y, 1);
    Diagramm1->Punkt(2, wand.x, 0, 1);
    PunktUntenSetzen(6);
    neuZeichnen();
    Aufprallgeschwindigkeit = v;
    Simulation1->setBezugsobjekt(0);
    Simulation1->setKamera(0);
    AufprallErfolgt = 1;
    LaufZustand = 14;
}

// Plots the upper point when diagrams are shown. Once the distance since the cue reaches width −
// length − 3, the reference point moves so the vehicle stays in view; for example, width 30 and
// length 4 trigger this at 23 m.
void Anhalteweg::PunktObenSetzen(int Art)
{
    iSimulation& S1 = *Simulation1;
    if (zahl("DiagrammAnzeigen") > 0)
        Diagramm1->Punkt(1, XWertOben(), YWertOben(), Art);
    const double w = S1.Breite();
    const double L = lesen(S1, Ausdehnung);
    if (lesen(S1, Position) - SignalPosition >= w - L - 3) {
        KameraVersetzt = true;
        S1.BezugsobjektFestlegen(1, 2, w - L, 0, 1.75);
    }
}

// Decides when the lower camera stops following. Without a wall, that is when the lower vehicle
// catches up with the upper one. With a shifted upper camera, it is when the gap fits the view,
// and then the camera copies the upper x. Otherwise it is at the cue.
void Anhalteweg::PunktUntenSetzen(int Art)
{
    iSimulation& S1 = *Simulation1;
    iSimulation& S2 = *Simulation2;
    bool loslassen = false;
    bool gleicheStrecke = false;
    if (MauerWert(zahl("MauerAnzeigen")) == 0) {
        loslassen = lesen(S1, Position) <= lesen(S2, Position);
    } else if (KameraVersetzt) {
        loslassen = (S1.Breite() - 6) - lesen(S1, Ausdehnung) / 2 >= lesen(S1, Position) - lesen(S2, Position);
        gleicheStrecke = loslassen;
    } else {
        loslassen = lesen(S2, Position) >= SignalPosition;
    }
    if (loslassen) {
        S2.setBezugsobjekt(0);
        S2.setKamera(0);
        if (gleicheStrecke)
            S2.setKamerapositionX(S1.KamerapositionX());
    }
    const short vorgabe = zahl("Vorgabe");
    if (vorgabe == 2)
        Art = 1;
    if (vorgabe > 0)
        Diagramm1->Punkt(2, XWertUnten(), YWertUnten(), Art);
}

double Anhalteweg::XWertOben() const
{
    // The X axis is either the distance or the time since this road's cue.
    return ÜberWeg(DiagrammArt) ? lesen(*Simulation1, Position) - SignalPosition
                                : lesen(*Simulation1, Zeit) - SignalZeitOben;
}

double Anhalteweg::XWertUnten() const
{
    return ÜberWeg(DiagrammArt) ? lesen(*Simulation2, Position) - SignalPosition
                                : lesen(*Simulation2, Zeit) - SignalZeitUnten;
}

double Anhalteweg::XWertMauer() const
{
    // The wall's X is the upper stopping place, or the lower road's stopping time, measured from
    // the cue.
    return ÜberWeg(DiagrammArt) ? StoppPosition - SignalPosition : StoppZeitUnten - SignalZeitUnten;
}

double Anhalteweg::YWertOben() const
{
    return lesen(*Simulation1, Energie(DiagrammArt) ? EnergieGröße : Geschwindigkeit);
}

double Anhalteweg::YWertUnten() const
{
    return lesen(*Simulation2, Energie(DiagrammArt) ? EnergieGröße : Geschwindigkeit);
}

double Anhalteweg::YWertStartUnten() const
{
    // The start point of a series run: the speed, or the kinetic energy at TempoUnten in SI units.
    if (!Energie(DiagrammArt))
        return TempoUnten;
    return Bewegungsenergie(TempoUnten, Modell->SIFaktor(Geschwindigkeit), lesen(*Simulation2, Masse),
                            Modell->SIFaktor(Masse));
}

Durchgang Anhalteweg::MauerDurchgangBerechnen() const
{
    // The crossing with the wall's line, measured from the last point that Diagramm1 plotted.
    return MauerDurchgang(Diagramm1->LetzterPunktX(), Diagramm1->LetzterPunktY(), XWertMauer(), XWertUnten(),
                          YWertUnten());
}

} // namespace Quindel
