// The engine's data and its reading cycle.
#include "engine/cBerechnung.h"

#include "modeleditor/mModellraum.h"

namespace Applikation {

cBerechnung::cBerechnung() = default;
cBerechnung::~cBerechnung() = default;

cGröße* cBerechnung::größeNr(int k) const
{
    if (k < 1 || k > static_cast<int>(Größen_.size()))
        return nullptr;
    return Größen_[static_cast<std::size_t>(k - 1)].get();
}

cÄnderung* cBerechnung::änderungNr(int k) const
{
    if (k < 1 || k > static_cast<int>(Änderungen_.size()))
        return nullptr;
    return Änderungen_[static_cast<std::size_t>(k - 1)].get();
}

cZuordnung* cBerechnung::zuordnungNr(int k) const
{
    if (k < 1 || k > static_cast<int>(Zuordnungen_.size()))
        return nullptr;
    return Zuordnungen_[static_cast<std::size_t>(k - 1)].get();
}

cGröße* cBerechnung::neueGröße()
{
    if (Größen_.size() >= static_cast<std::size_t>(MaxAnzahl))
        return nullptr;
    Größen_.push_back(std::make_unique<cGröße>());
    return Größen_.back().get();
}

cÄnderung* cBerechnung::neueÄnderung()
{
    if (Änderungen_.size() >= static_cast<std::size_t>(MaxAnzahl))
        return nullptr;
    Änderungen_.push_back(std::make_unique<cÄnderung>());
    return Änderungen_.back().get();
}

cZuordnung* cBerechnung::neueZuordnung()
{
    if (Zuordnungen_.size() >= static_cast<std::size_t>(MaxAnzahl))
        return nullptr;
    Zuordnungen_.push_back(std::make_unique<cZuordnung>());
    return Zuordnungen_.back().get();
}

void cBerechnung::MutterObjekteZuweisen(short Nummer)
{
    for (auto& g : Größen_)
        g->MutterObjekt = Nummer;
}

void cBerechnung::ModellNeuEinlesen()
{
}

void cBerechnung::ModellEinlesenUndPrüfen()
{
}

void cBerechnung::TeilModellEinlesen(const QString&)
{
}

void cBerechnung::ModellBaumAufbauen()
{
}

} // namespace Applikation
