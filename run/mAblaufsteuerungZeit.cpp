// Run control: the time step of a tick, advancing the model time, seeking and (re)starting.
#include "run/mAblaufsteuerung.h"

#include "run/mAblaufsteuerungIntern.h"
#include "run/mModellraumAktualisieren.h"
#include "stores/mDefinitionen.h"
#include "stores/mModellraum.h"

namespace Applikation::mAblaufsteuerung {

// In Echtzeit the step is the wall time since the last tick times Zeitfaktor: 0.05 s with a factor
// of 2 gives 0.1. In any other mode it is the fixed Iterationsintervall. LetzteUhrzeit moves to
// now either way, so the next real-time step is measured from here.
void ZeitschrittBestimmen()
{
    const double t = intern::uhr();
    if (mDefinitionen::Iterationsmodus == QStringLiteral("Echtzeit"))
        ZeitschrittWeite = (t - LetzteUhrzeit) * mDefinitionen::Zeitfaktor;
    else
        ZeitschrittWeite = mDefinitionen::Iterationsintervall;
    LetzteUhrzeit = t;
}

void ModellZeitFortschreiben()
{
    ZeitschrittBestimmen();
    // A count of 1 means the recording holds only its head, so the first live step stands at time
    // 0 and the recording starts there.
    if (AnzahlDatensätze == 1)
        ModellZeit = 0.0;
    else
        ModellZeit += ZeitschrittWeite;
    if (ModellZeit > MaximaleZeit)
        MaximaleZeit = ModellZeit;
}

void ObjekteZeitschrittAusführen(double dt)
{
    const int n = intern::anzahlObjekte();
    for (int j = 1; j <= n; ++j)
        intern::objektZeitschritt(j, dt);
}

// Status 0 plays back and 1 computes live; any other value does neither but still updates the
// scene. OhneFortschritt shows the current state again: playback rereads the current step, and
// live runs a step of width 0. Only this case looks up the placing quantities anew.
void ZeitschrittBerechnen(bool OhneFortschritt)
{
    if (mDefinitionen::AufzeichnungsStatus == 0) {
        AufzeichnungLesen(OhneFortschritt);
    } else if (mDefinitionen::AufzeichnungsStatus == 1) {
        if (OhneFortschritt) {
            ObjekteZeitschrittAusführen(0.0);
        } else {
            ModellZeitFortschreiben();
            ObjekteZeitschrittAusführen(ZeitschrittWeite);
        }
    }
    if (OhneFortschritt)
        intern::lagenErmitteln();
    SzeneObjekteAktualisieren();
    SzeneVektorenAktualisieren();
    // Only live runs write, and only after the scene has taken the step's values.
    if (mDefinitionen::AufzeichnungsStatus == 1)
        AufzeichnungSchreiben();
}

void ZeitschrittAusführen()
{
    if (Hauptfenster.ZeitschrittAusführen)
        Hauptfenster.ZeitschrittAusführen();
    else
        ZeitschrittBerechnen(false);
}

void ZeitSetzen(double NeueZeit)
{
    const bool live = mDefinitionen::AufzeichnungsStatus != 0;
    // Playback is set for the tick, so the step found by the seek is read instead of computed. A
    // live run is then switched back to live, and its next written step ends the recording at the
    // time sought.
    mDefinitionen::AufzeichnungsStatus = 0;
    ModellZeit = NeueZeit;
    AufzeichnungSuchen();
    ZeitschrittAusführen();
    if (live) {
        mDefinitionen::AufzeichnungsStatus = 1;
        intern::elementeAktualisieren();
    }
}

void AblaufInitialisieren()
{
    mModellraum::AlleModelleNeuEinlesen(false);
    intern::szeneAufbauen();
    ZeitInitialisieren();
    ZeitschrittBerechnen(true);
    intern::elementeAktualisieren();
    // Displays read their values in the refresh that follows a step; without it they would
    // show the last run's values after a reset or an imported recording.
    if (Hauptfenster.ElementeZeitschritt)
        Hauptfenster.ElementeZeitschritt();
}

void ZeitInitialisieren()
{
    ModellZeit = 0.0;
    // In playback the head supplies the record count and the end time, and the position goes back
    // before the first step. In a live run the recording starts afresh.
    if (mDefinitionen::AufzeichnungsStatus == 0) {
        intern::kopfLesen();
        ModellZeit = 0.0;
        AktuellerDatensatz = 1;
        SchrittAnfang = 1;
    } else {
        AufzeichnungZurücksetzen();
    }
    ZeitschrittBerechnen(true);
}

} // namespace Applikation::mAblaufsteuerung
