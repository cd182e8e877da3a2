#include "platform/Tastatur.h"
#include "workbench/ElementdiensteAnbindung.h"
#include "platform/Uebersetzung.h"
#include "workbench/mStart.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // Usage and version come before the application object: they show no window and so need
    // no display.
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente.append(QString::fromLocal8Bit(argv[i]));
    if (const auto antwort = Applikation::mStart::BefehlszeileBeantworten(argumente); !antwort.text.isEmpty()) {
        QTextStream(antwort.exitCode == 0 ? stdout : stderr) << antwort.text << Qt::endl;
        return antwort.exitCode;
    }
    QApplication app(argc, argv);
    Plattform::deutscheStandardtexteLaden();
    Plattform::Tastatur::installieren();
    Applikation::ElementdiensteAnWerkbankAnbinden();
    Applikation::mStart::Main(QCoreApplication::arguments());
    const int ergebnis = app.exec();
    Applikation::mStart::zurücksetzen();
    return ergebnis;
}
