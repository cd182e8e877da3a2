#pragma once
// Run control of the workbench: model time, live calculation with a recording, playback of the
// recording, seeking, and the exchange of recordings as *.rec files.
//
// The run state below is program-wide; `AufzeichnungsStatus` (1 live, 0 playback) and the path
// of the temporary recording `TempDateiAufzeichnung` live in mDefinitionen with the other
// settings. The run timer belongs to the main window: the run control reaches it, the element
// broadcasts and the file dialogs through the hooks of `Anbindung`, which the main window
// fills. The clock is injected the same way, so that tests step without waiting.
#include <QString>
#include <QtGlobal>
#include <functional>

namespace Applikation::mAblaufsteuerung {

// --- Run state -------------------------------------------------------------------------------

inline double ModellZeit = 0.0;          // current model time, seconds
inline double MaximaleZeit = 0.0;        // end of the recording, seconds
inline double ZeitschrittWeite = 0.0;    // time step of the step being computed, seconds
inline double LetzteUhrzeit = 0.0;       // clock reading of the last step (seconds, monotonic)
inline bool WiedergabeWiederholen = false;

// --- Recording state ---------------------------------------------------------------------------
// Record numbers count from 1 (record 1 is the head). 64-bit, so that long runs never wrap.

inline qint64 AktuellerDatensatz = 0;    // record last written or read
inline qint64 AnzahlDatensätze = 0;      // highest record written; 1: nothing recorded since reset
inline qint64 SchrittAnfang = 0;         // AktuellerDatensatz before the last playback step

// Size of every record of a recording file, in bytes.
inline constexpr int DatensatzLänge = 36;

// --- Connection to the main window and the platform ------------------------------------------

// Settings of a file dialog of the recording exchange.
struct Dateidialog {
    QString Ordner;
    QString DateiName;
    QString Titel;
    QString Filter;
    QString Erweiterung;
};

struct Anbindung {
    // Run timer `Zeitgeber` of the main window. The run control keeps the state (Läuft()) and
    // tells the main window through these.
    std::function<void(int millisekunden)> ZeitgeberIntervallSetzen;
    std::function<void(bool aktiv)> ZeitgeberSchalten;
    // fAnwendung.ElementeAktualisieren: refresh every element.
    std::function<void()> ElementeAktualisieren;
    // fAnwendung.ElementeLeistenAktualisieren and fAnwendung.ElementeAnordnen, for the stores of
    // models and scene objects after they changed a model or removed an object.
    std::function<void()> ElementeLeistenAktualisieren;
    std::function<void()> ElementeAnordnen;
    // fAnwendung.ZeitschrittAusführen: ZeitschrittBerechnen(false), then the visible elements'
    // ZeitschrittAusführen. When empty, only ZeitschrittBerechnen(false) runs.
    std::function<void()> ZeitschrittAusführen;
    // The visible elements' ZeitschrittAusführen alone: the displays take the values computed.
    std::function<void()> ElementeZeitschritt;
    // Clock in seconds, never going backwards. Empty: a monotonic clock of the process.
    std::function<double()> Uhr;
    // Blocks for the given seconds (playback pacing). Empty: the thread sleeps.
    std::function<void(double sekunden)> Warten;
    // File dialogs: return the chosen path, or empty when cancelled.
    std::function<QString(const Dateidialog&)> SpeichernDialog;
    std::function<QString(const Dateidialog&)> ÖffnenDialog;
    // The error window with a printable message.
    std::function<void(const QString& text)> FehlerAnzeigen;
};

inline Anbindung Hauptfenster;

// --- Run control -------------------------------------------------------------------------------

bool Läuft();                         // the run timer is enabled
int ZeitgeberIntervall();             // interval last given to the run timer, milliseconds

void TimerStartStop();
void AblaufStarten();
void AblaufAnhalten();
void WiedergabeStarten();
void AufnahmeStarten();
void ZeitAufAnfang();
void ZeitAufEnde();
void AblaufZurücksetzen();
void ZeitSetzen(double NeueZeit);
void AblaufInitialisieren();
void ZeitInitialisieren();
void ZeitgeberEinstellen();
// The standard input of Iterationsintervall changes the timer's interval alone.
void ZeitgeberIntervallSetzen(int millisekunden);
void ZeitschrittBestimmen();
void ModellZeitFortschreiben();
void ObjekteZeitschrittAusführen(double dt);
void ZeitschrittBerechnen(bool OhneFortschritt);
void AnzeigeAktualisierenImStillstand();
// One tick of the run timer when the main window fills no ZeitschrittAusführen hook.
void ZeitschrittAusführen();

// --- Scene update per step ---------------------------------------------------------------------

void SzeneObjekteAktualisieren();
void SzeneVektorenAktualisieren();

// --- Recording ---------------------------------------------------------------------------------

void AufzeichnungsDateiAnlegen();
void AufzeichnungsDateiLöschen();
void AufzeichnungZurücksetzen();
void AufzeichnungSchreiben();
void AufzeichnungLesen(bool Erneut);
void AufzeichnungSuchen();
// Menu entries: ask for the file with the dialog hooks, report failures in the error window.
void AufzeichnungExportieren();
void AufzeichnungImportieren();
// The copying parts of the two menu entries. Return the empty text on success, else the German
// message; a refused import changes nothing.
QString AufzeichnungExportierenNach(const QString& Ziel);
QString AufzeichnungImportierenVon(const QString& Quelle);

// Restores the run and recording state and the timer to their start values (for tests); the
// hooks are kept.
void zurücksetzen();

} // namespace Applikation::mAblaufsteuerung
