#pragma once
// The file dialogs of both programs and of the component library: the toolkit's own dialog,
// German in every column whatever the system's locale, with columns wide enough for their whole
// texts.
class QFileDialog;

namespace Applikation::Dateidialog {

// Shows sizes, types and dates in the program's German form, and widens the size, type and date
// columns to their longest text each time a folder's list has been read; the dialog grows so
// that the widened columns stay in view.
void einrichten(QFileDialog& dialog);

} // namespace Applikation::Dateidialog
