#pragma once
// What quindel-host does with one component, apart from its window: create it by class name,
// raise Initialize and InitProperties or ReadProperties, Resize, and save its bag.
#include "library/components/Kinderbausatz.h"
#include "library/components/Komponente.h"
#include "platform/Eigenschaftsbeutel.h"

#include <QString>
#include <QTextStream>

#include <memory>

class QWidget;

namespace QuindelWirt {

struct Aufruf {
    QString name;      // the class name; given without umlauts and ß, it is taken in the class's spelling
    QString beutel;    // --bag: the bag to restore from (a new instance when the file is missing)
    QString pfad;      // --pfad: a folder given to the component's Pfad
    QString speichern; // --speichern: write the bag there and end
    bool protokoll = false;
    bool fenster = true;
    bool hilfe = false; // --help or -h: print the usage and end
    bool version = false; // --version: print "quindel-host <Version>" and end
    int fehlerCode = 1;   // the exit code of a word aufrufLesen refuses: 2 for an unknown option
};

// Reads the command line; a German error text, empty on success. --help and --version answer
// wherever they stand unless a word before them has answered (an unknown option, that is any
// other word beginning with "-", or an option without its file); the component's name is
// checked after every word.
QString aufrufLesen(const QStringList& argumente, Aufruf& aufruf);
// The usage: the command line, each option with what it does, and the components' names.
QString gebrauch();

class Wirt {
public:
    // The component's children are placed on `fläche`.
    Wirt(const Aufruf& aufruf, QTextStream& ausgabe, QWidget* fläche);
    ~Wirt();
    // Creates and restores the component; a German error text, empty on success.
    QString starten();
    // Hands the component its inner size in twips.
    void größeSetzen(double breiteTwips, double höheTwips);
    // Writes the component's bag to the file; a German error text, empty on success.
    QString speichern(const QString& datei);
    Quindel::Komponente& komponente() { return *komponente_; }

private:
    Aufruf aufruf_;
    QTextStream& aus_;
    QWidget* fläche_;
    std::unique_ptr<Quindel::Kinderbausatz> bausatz_;
    std::unique_ptr<Quindel::Komponente> komponente_;
    Plattform::Eigenschaftsbeutel beutel_{Plattform::Eigenschaftsbeutel::Schlüssel::OhneGroß};
};

} // namespace QuindelWirt
