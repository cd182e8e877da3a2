#pragma once
// Printing on a printer set up by the toolkit, or into a PDF file: the printer gives the page
// form, and a PDF file is written only through the checked writer (platform/PdfDatei), so a full
// disk is reported and never leaves a cut file.
#include "platform/PdfDatei.h"

#include <QString>

class QPrinter;

namespace Applikation::Druckausgabe {

// The page form the printer would give a PDF file: its page layout, resolution and title.
Plattform::PdfDatei::Seitenform seitenform(const QPrinter& drucker);

// Prints on the printer. When it prints into a PDF file (a name the user chose in the print
// dialog), the pages go into that file, which they replace only once complete.
Plattform::PdfDatei::Ergebnis aufDrucker(QPrinter& drucker, const Plattform::PdfDatei::Malen& malen);

// Where there is no printer: the pages as `drucker` would print them into a new PDF file `pfad`
// (or the next free numbered name); no file is ever replaced.
Plattform::PdfDatei::Ergebnis inNeueDatei(const QPrinter& drucker, const QString& pfad,
                                          const Plattform::PdfDatei::Malen& malen);

// What the user is told when the file of a printout was not written: the file and the system's
// reason, or that no numbered name was free. `was` names the printout ("Die Simulation").
QString fehlerText(const QString& was, const Plattform::PdfDatei::Ergebnis& ergebnis);

} // namespace Applikation::Druckausgabe
