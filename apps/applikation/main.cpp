#include "platform/Tastatur.h"
#include "workbench/ElementdiensteAnbindung.h"
#include "platform/Uebersetzung.h"
#include "workbench/mStart.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Plattform::deutscheStandardtexteLaden();
    Plattform::Tastatur::installieren();
    Applikation::ElementdiensteAnWerkbankAnbinden();
    Applikation::mStart::Main(QCoreApplication::arguments());
    const int ergebnis = app.exec();
    Applikation::mStart::zurücksetzen();
    return ergebnis;
}
