// Bodies of members that the reading cycle and the quantities call and that other groups of the
// engine implement in their own files. Each is removed here when its real body is written.
#include "engine/cBerechnung.h"
#include "engine/cObjekt.h"

namespace Applikation {

// vorläufig
void cBerechnung::FormelnEinlesen(bool)
{
}

// vorläufig
void cBerechnung::Syntaxprüfung()
{
}

// vorläufig
void cBerechnung::ModellNeuSchreiben(const QString&)
{
}

// vorläufig
void cBerechnung::LöscheÄnderung(short ÄnderungsNummer)
{
    if (cÄnderung* a = änderungNr(ÄnderungsNummer))
        a->Gelöscht = true;
}

// vorläufig
void cBerechnung::LöscheZuordnung(short ZuordnungsNummer)
{
    if (cZuordnung* z = zuordnungNr(ZuordnungsNummer))
        z->Gelöscht = true;
}

// vorläufig
void cBerechnung::ModellVerknüpfungEntfernen(const QString&)
{
}

// vorläufig
void cBerechnung::IndividualWerteSichern(bool, bool)
{
}

// vorläufig
void cBerechnung::IndividualWerteZurücklesen(bool)
{
}

// vorläufig
QString cBerechnung::ReferenzenBestücken(short)
{
    return QString();
}

} // namespace Applikation
