#include "platform/Programmstart.h"
#include "platform/Tastatur.h"
#include "platform/Temporaerdateien.h"
#include "workbench/ElementdiensteAnbindung.h"
#include "platform/Uebersetzung.h"
#include "workbench/mStart.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    Plattform::Programmstart::signaleEinrichten();
    // Usage, version and a missing display are told before the application object: they show
    // no window, and without a display the toolkit would end the program with an abort.
    const QStringList argumente = Plattform::Programmstart::argumente(argc, argv);
    if (const auto antwort = Applikation::mStart::BefehlszeileBeantworten(argumente); !antwort.text.isEmpty()) {
        QTextStream(antwort.exitCode == 0 ? stdout : stderr) << antwort.text << Qt::endl;
        return antwort.exitCode;
    }
    if (const QString keine = Plattform::Programmstart::anzeigeFehlt(); !keine.isEmpty()) {
        QTextStream(stderr) << keine << Qt::endl;
        return 1;
    }
    // The command line is the workbench's own: the toolkit gets the program's name alone, so
    // that a word of the file name such as "-style" is not taken as one of its options.
    int anzahl = argc > 0 ? 1 : 0;
    QApplication app(anzahl, argv);
    Plattform::Programmstart::endeEinrichten();
    Plattform::deutscheStandardtexteLaden();
    Plattform::Tastatur::installieren();
    Applikation::ElementdiensteAnWerkbankAnbinden();
    Applikation::mStart::Main(argumente);
    const int ergebnis = app.exec();
    Applikation::mStart::zurücksetzen();
    // What the windows' elements did not remove themselves (a model's unsaved working copy).
    Plattform::Temporärdateien::alleEntfernen();
    return ergebnis;
}
