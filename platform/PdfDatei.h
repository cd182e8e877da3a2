#pragma once
// Printouts that go into a PDF file. The pages are painted into memory and the file is written
// by the checked writer (Textdatei), because the toolkit's PDF output does not report a failed
// write: a disk that fills up would leave a cut file that was still called written. A file whose
// name the program chooses is always a new one ("Name.pdf", "Name (2).pdf", …); a file the user
// chose is replaced.
#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace Plattform::PdfDatei {

// Paints the pages on the device (newPage() between them); false when it could not.
using Malen = std::function<bool(QPagedPaintDevice&)>;

// The numbered names go up to "Name (9999).pdf"; when that one is taken too, no name is free.
inline constexpr int HöchsteNummer = 9999;

// How the pages look: what a printer set up for a PDF file would give them.
struct Seitenform {
    QPageLayout Layout;
    int Auflösung = 96;
    QString Titel;
    QString Ersteller;
};

enum class Ausgang {
    Geschrieben,      // every byte is in the file
    NichtGemalt,      // the pages could not be painted (the painter reports that itself)
    NichtGeschrieben, // the file could not be written; Grund says why
    KeinNameFrei,     // every numbered name up to HöchsteNummer is taken
};

struct Ergebnis {
    Ausgang ausgang = Ausgang::NichtGemalt;
    QString Datei; // the file written, the one that could not be, or the first name when none was free
    QString Grund; // the system's reason when the file could not be written
};

// The PDF document of the pages `malen` paints; empty when it paints nothing.
QByteArray erzeugen(const Seitenform& form, const Malen& malen);

// "Name.pdf" → "Name (n).pdf"; the first name for n < 2.
QString nummeriert(const QString& pfad, int nummer);

// Writes the pages as a new file `pfad`, or when that name is taken under the next free
// numbered name; an existing file is never replaced, not even one made meanwhile.
Ergebnis schreibenNeu(const Seitenform& form, const QString& pfad, const Malen& malen);

// Writes the pages into `pfad`, replacing the file there only once every byte is on the disk.
Ergebnis schreibenErsetzen(const Seitenform& form, const QString& pfad, const Malen& malen);

} // namespace Plattform::PdfDatei
