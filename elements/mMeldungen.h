#pragma once
// Notices, errors and questions of the workbench. Notices and errors open the one modeless
// message window, which can print its text; a question is a modal yes/no/cancel box that is
// never stacked: while one is open, a further question is answered "cancel" at once.
#include <QString>
#include <QStringList>
#include <functional>

class QPagedPaintDevice;

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation {
class fHinweis;
}

namespace Applikation::mMeldungen {

struct Zustand {
    QString MeldungsText; // the text last shown, printed by MeldungDrucken
    short FrageOffen = 0; // 1 while a question box is open
    // Answers a question: 2 yes, 1 no, 0 cancel. Empty: the system's message box asks.
    std::function<short(const QString& frage)> Antwortgeber;
    // Prints the lines of a message. Empty: the default printer, or a PDF file where the
    // system has no printer.
    std::function<void(const QStringList& zeilen)> Druckausgabe;
    // Whether the system has a printer. Empty: the system is asked.
    std::function<bool()> DruckerVorhanden;
};
inline Zustand zustand;

void zurücksetzen();

void HinweisZeigen(const QString& text);
void FehlerZeigen(const QString& text);
void MeldungZeigen(const QString& text);
// Prints MeldungsText with its head. Where the text went to a PDF file, or could not be printed,
// a notice window of its own says so (DruckhinweisZeigen); the message window keeps its text.
void MeldungDrucken();
// Shows a notice about a printout in a small window of its own with one button that closes it,
// centred; the message window stays open as it is, and can be printed again.
void DruckhinweisZeigen(const QString& text);
short FrageStellen(const QString& frage);
// True when the path names an existing file (not a folder).
bool DateiVorhanden(const QString& pfad);

// The lines MeldungDrucken prints, with the current date and time.
QStringList DruckZeilen();
// Draws lines in the program font from the top of the surface's page down; a line feed inside a
// line starts a new line, a line wider than the page goes on in the lines below (broken after a
// blank where it has one), so every character is drawn. `neueSeite` is called before a line
// that the page has no room for.
void ZeilenZeichnen(const QStringList& zeilen, Plattform::Zeichenfläche& fläche,
                    const std::function<void()>& neueSeite);
// Prints lines so on a printer (or into a PDF document). False when it cannot begin or finish.
bool ZeilenDrucken(const QStringList& zeilen, QPagedPaintDevice& drucker);
// Where a message is printed when the system has no printer: this file in the home folder, or
// when it exists the next free "Kinemora-Meldung (2).pdf" …, so that no earlier printout is
// overwritten.
QString PdfZiel();

// The program's one message window, created on first use.
fHinweis& Fenster();
// The window of the notices about a printout, created on first use.
fHinweis& Druckhinweisfenster();

} // namespace Applikation::mMeldungen
