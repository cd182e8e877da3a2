#pragma once
// The run state of the run control and its hooks to the main window; the run control itself is
// run/mAblaufsteuerung.h. The state is program-wide and sits below the engine, so that the
// scene and the stores read it and report through the hooks without reaching up to the run
// control.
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

} // namespace Applikation::mAblaufsteuerung
