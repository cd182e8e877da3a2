#pragma once
// Start of the workbench: splash window with status lines, program defaults, the configuration
// file named on the command line, the main window. Also the path functions that split a path
// into folder, base name and extension.
#include <QString>
#include <QStringList>

namespace Applikation {
class fAnwendung;
class fSplash;
} // namespace Applikation

namespace Applikation::mStart {

// Program entry: the command line's file name (see BefehlszeileBeantworten) is the text
// ProgrammStarten opens. The program's main() has answered the other words before.
void Main(const QStringList& argumente);
// What the command line asks, before any window. The words after the program name are read in
// order until "--": --help or -h gives the usage, --version "kinemora <Version>" (exit code 0,
// standard output), wherever they stand; a word beginning with "-" before the file name is an
// unknown option: "Unbekannte Option" with the word and the usage (exit code 2, standard error).
// "--" ends the options; after the file name's first word it belongs to the name as well. Every
// other word, and every word after the file name's first or after "--", belongs to the file
// name: joined with one blank, they are `Befehlszeile`, and `text` is empty (the workbench is
// to start). Needs no display.
struct Befehlszeilenantwort {
    QString text;
    int exitCode = 0;
    QString Befehlszeile{};
};
Befehlszeilenantwort BefehlszeileBeantworten(const QStringList& argumente);
// The start sequence for a command-line text (empty: start with an empty workbench). A file
// that does not open gives the start error with the file and why on a line of its own.
void ProgrammStarten(QString Befehlszeile);

// Status line of the splash window; a text beginning with "Fehler" turns it red for good.
// Shows the splash window and repaints it at once; a window just shown is first waited for (at
// most two seconds) until it is on the screen, drawing but taking no input meanwhile.
void StartMeldungZeigen(const QString& Meldung);
// The same, repainting only the status line and leaving the splash window's visibility alone.
void StartMeldungAktualisieren(const QString& Meldung);
// Fatal start error: shows "Fehler: " + Meldung for the wait time, during which windows are drawn
// but keys, clicks and close requests are dropped; then the workbench runs on empty. Input is
// taken again only once the start window is hidden and the title is the empty workbench's.
void StartFehlerMelden(const QString& Meldung);
// Shows the main window and hides the splash window.
void HauptfensterZeigen();

// Folder of a path (text before the last separator, outer blanks removed); a leading double
// quote is removed from the caller's text. "" without separator.
QString PfadOrdner(QString& Pfad);
// Base name: between the last separator and the last point; text after that point that holds a
// blank is no ending and stays in the name. Outer blanks removed.
QString PfadDateiname(const QString& Pfad);
// "" when the path ends with a point, else Vorgabe ("" for an empty path).
QString PfadEndung(const QString& Pfad, const QString& Vorgabe);

// Module state: the two windows and the wait of a fatal error.
struct Zustand {
    fSplash* splash = nullptr;
    fAnwendung* anwendung = nullptr;
    int FehlerWartezeitMs = 3000;
};
inline Zustand zustand;

// The main window and the splash window, created on first use.
fAnwendung& Hauptfenster();
fSplash& Splash();
// Destroys both windows and restores the state (for tests and at the end of the program).
void zurücksetzen();

} // namespace Applikation::mStart
