#pragma once
// Notices, errors and questions of the workbench. Notices and errors open the one modeless
// message window, which can print its text; a question is a modal yes/no/cancel box that is
// never stacked: while one is open, a further question is answered "cancel" at once.
#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;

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
};
inline Zustand zustand;

void zurücksetzen();

void HinweisZeigen(const QString& text);
void FehlerZeigen(const QString& text);
void MeldungZeigen(const QString& text);
void MeldungDrucken();
short FrageStellen(const QString& frage);
// True when the path names an existing file (not a folder).
bool DateiVorhanden(const QString& pfad);

// The lines MeldungDrucken prints, with the current date and time.
QStringList DruckZeilen();
// Prints lines in the program font on a printer (or PDF printer). False when it cannot begin.
bool ZeilenDrucken(const QStringList& zeilen, QPrinter& drucker);
// Where a message is printed when the system has no printer.
QString PdfZiel();

// The program's one message window, created on first use.
fHinweis& Fenster();

} // namespace Applikation::mMeldungen
