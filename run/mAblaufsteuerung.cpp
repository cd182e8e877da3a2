// Run control: run state, the run timer and the transitions between live calculation and
// playback.
#include "run/mAblaufsteuerung.h"

#include "platform/Zahlen.h"
#include "run/mAblaufsteuerungIntern.h"
#include "stores/mDefinitionen.h"

#include <QElapsedTimer>
#include <chrono>
#include <thread>

namespace Applikation::mAblaufsteuerung {

namespace {

// The run timer's state lives here: stopped, with an interval of 40 milliseconds.
struct Zeitgeberzustand {
    bool aktiv = false;
    int intervall = 40;
};
Zeitgeberzustand zeitgeber;

// The state is recorded before the callback, so Läuft() answers correctly even without a main
// window callback.
void zeitgeberSchalten(bool aktiv)
{
    zeitgeber.aktiv = aktiv;
    if (Hauptfenster.ZeitgeberSchalten)
        Hauptfenster.ZeitgeberSchalten(aktiv);
}

} // namespace

namespace intern {

double uhr()
{
    // A clock supplied by the main window replaces the built-in one.
    if (Hauptfenster.Uhr)
        return Hauptfenster.Uhr();
    // The timer starts on the first call, so the readings are seconds since that first call.
    static QElapsedTimer seitStart = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<double>(seitStart.nsecsElapsed()) / 1e9;
}

void warten(double sekunden)
{
    // Zero, negative and NaN durations return at once, because NaN fails the comparison.
    if (!(sekunden > 0.0))
        return;
    if (Hauptfenster.Warten) {
        Hauptfenster.Warten(sekunden);
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(sekunden));
}

void elementeAktualisieren()
{
    if (Hauptfenster.ElementeAktualisieren)
        Hauptfenster.ElementeAktualisieren();
}

} // namespace intern

bool LeistenUndElementeAktualisieren()
{
    if (Hauptfenster.ElementeLeistenAktualisieren)
        Hauptfenster.ElementeLeistenAktualisieren();
    // Returns whether the elements themselves were refreshed; the bars are refreshed whenever
    // their callback exists.
    if (!Hauptfenster.ElementeAktualisieren)
        return false;
    Hauptfenster.ElementeAktualisieren();
    return true;
}

bool Läuft()
{
    return zeitgeber.aktiv;
}

int ZeitgeberIntervall()
{
    return zeitgeber.intervall;
}

void TimerStartStop()
{
    if (Läuft())
        AblaufAnhalten();
    else
        AblaufStarten();
}

void AblaufStarten()
{
    if (Läuft())
        return;
    // LetzteUhrzeit takes the current reading as the timer starts, so no earlier reading is
    // carried into this run.
    LetzteUhrzeit = intern::uhr();
    zeitgeberSchalten(true);
}

void AblaufAnhalten()
{
    zeitgeberSchalten(false);
}

void WiedergabeStarten()
{
    // While recording with recorded time present, the call switches to playback (status 0) and
    // redraws. Otherwise it only toggles the timer.
    if (mDefinitionen::AufzeichnungsStatus == 1 && MaximaleZeit > 0.0) {
        mDefinitionen::AufzeichnungsStatus = 0;
        intern::elementeAktualisieren();
    } else {
        TimerStartStop();
    }
}

void AufnahmeStarten()
{
    if (mDefinitionen::AufzeichnungsStatus == 1) {
        TimerStartStop();
        return;
    }
    mDefinitionen::AufzeichnungsStatus = 1;
    // The counts only grow: the record count and maximum time are raised to the current record and
    // model time.
    if (AnzahlDatensätze < AktuellerDatensatz)
        AnzahlDatensätze = AktuellerDatensatz;
    if (MaximaleZeit < ModellZeit)
        MaximaleZeit = ModellZeit;
}

void ZeitAufAnfang()
{
    ZeitSetzen(0.0);
}

void ZeitAufEnde()
{
    ZeitSetzen(MaximaleZeit);
}

void AblaufZurücksetzen()
{
    mDefinitionen::AufzeichnungsStatus = 1;
    AblaufInitialisieren();
}

void ZeitgeberEinstellen()
{
    // Iterationsintervall is in seconds; it is multiplied by 1000 and rounded half to even, so
    // 0.04 becomes 40 milliseconds.
    ZeitgeberIntervallSetzen(Plattform::CInt(mDefinitionen::Iterationsintervall * 1000.0));
    ZeitschrittBestimmen();
}

void ZeitgeberIntervallSetzen(int millisekunden)
{
    zeitgeber.intervall = millisekunden;
    if (Hauptfenster.ZeitgeberIntervallSetzen)
        Hauptfenster.ZeitgeberIntervallSetzen(millisekunden);
}

void AnzeigeAktualisierenImStillstand()
{
    if (!Läuft())
        intern::elementeAktualisieren();
}

void zurücksetzen()
{
    ModellZeit = 0.0;
    MaximaleZeit = 0.0;
    ZeitschrittWeite = 0.0;
    LetzteUhrzeit = intern::uhr();
    WiedergabeWiederholen = false;
    AktuellerDatensatz = 0;
    AnzahlDatensätze = 0;
    SchrittAnfang = 0;
    // The timer state returns to stopped with 40 ms, without calling the main window's callbacks.
    zeitgeber = Zeitgeberzustand{};
}

} // namespace Applikation::mAblaufsteuerung
