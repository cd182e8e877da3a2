#pragma once
// Run control of the workbench: model time, live calculation with a recording, playback of the
// recording, seeking, and the exchange of recordings as *.rec files. Its run state and the
// hooks to the main window sit below the engine, in stores/mAblaufsteuerungZustand.h.
//
// `AufzeichnungsStatus` (1 live, 0 playback) and the path of the temporary recording
// `TempDateiAufzeichnung` live in mDefinitionen with the other settings. The run timer belongs
// to the main window: the run control reaches it, the element broadcasts and the file dialogs
// through the hooks of `Anbindung`, which the main window fills. The clock is injected the same
// way, so that tests step without waiting.
#include "stores/mAblaufsteuerungZustand.h"

#include <QString>

namespace Applikation::mAblaufsteuerung {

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
// After a change of the stores: the main window's bars, then every element, each where the
// window is connected. False when no window refreshes the elements.
bool LeistenUndElementeAktualisieren();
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
