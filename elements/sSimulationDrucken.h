#pragma once
// What both editions' simulation views do alike when they print: the print dialog the user
// confirms, and a PDF file where there is nothing to print on.
#include "platform/PdfDatei.h"

#include <QString>
#include <functional>

class QWidget;

namespace Applikation::Simulationsdruck {

// Shows the print dialog "Simulation drucken" over `eltern` and prints the pages `drucken`
// paints on the chosen printer, or into the PDF file chosen there (which it replaces); a
// cancelled dialog prints nothing and reports nothing. `fehler` hears when the file could not
// be written.
void MitDialog(QWidget* eltern, const Plattform::PdfDatei::Malen& drucken,
               const std::function<void(const QString&)>& fehler);

// Prints on the default printer at high resolution; when `keinDrucker` holds, writes the pages
// into a new PDF file `pdfDatei`, or "… (2).pdf" and so on when that name is taken, never
// replacing a file. `fehler` hears when the file could not be written or no name was free.
void OhneDialog(bool keinDrucker, const QString& pdfDatei, const Plattform::PdfDatei::Malen& drucken,
                const std::function<void(const QString&)>& fehler);

} // namespace Applikation::Simulationsdruck
