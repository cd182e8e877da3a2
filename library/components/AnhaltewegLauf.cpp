// Placeholder for the commands, the run and the reaction key of Anhalteweg: the component is
// set up and laid out, but nothing runs yet.
#include "library/components/Anhalteweg.h"

namespace Quindel {

void Anhalteweg::laufVerbinden() {}

void Anhalteweg::LaufVorbereiten() {}

void Anhalteweg::LaufStarten() {}

void Anhalteweg::LaufSchritt() {}

void Anhalteweg::PanelKlick(const QString&) {}

void Anhalteweg::InfoAnzeigen() {}

void Anhalteweg::FahrzeugwahlZeigen() {}

QVariant Anhalteweg::methode(const QString& name, const QVariantList& argumente)
{
    return Komponente::methode(name, argumente);
}

} // namespace Quindel
