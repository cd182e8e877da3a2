#pragma once
// What both editions' simulation views do alike when they print: the print dialog the user
// confirms, and a printer that writes a PDF file where there is nothing to print on.
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace Applikation::Simulationsdruck {

// Shows the print dialog "Simulation drucken" over `eltern` and hands the chosen printer to
// `drucken`; a cancelled dialog prints nothing and reports nothing.
void MitDialog(QWidget* eltern, const std::function<void(QPrinter&)>& drucken);

// A printer at high resolution handed to `drucken`; when `keinDrucker` holds, it writes the PDF
// file `pdfDatei` instead.
void OhneDialog(bool keinDrucker, const QString& pdfDatei, const std::function<void(QPrinter&)>& drucken);

} // namespace Applikation::Simulationsdruck
