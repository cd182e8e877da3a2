// Bodies of members that the reading cycle and the quantities call and that other groups of the
// engine implement in their own files. Each is removed here when its real body is written.
#include "engine/cBerechnung.h"
#include "engine/cObjekt.h"

namespace Applikation {

// vorläufig
QString cBerechnung::HauptModellName() const
{
    return HauptModellName_;
}

// vorläufig
void cBerechnung::setHauptModellName(const QString& name)
{
    if (name == HauptModellName_)
        return;
    HauptModellName_ = name;
    ModellNeuEinlesen();
}

// vorläufig
QString cBerechnung::AktuellesTeilModell() const
{
    return AktuellesTeilModell_;
}

// vorläufig
void cBerechnung::setAktuellesTeilModell(const QString& name)
{
    AktuellesTeilModell_ = name;
}

// vorläufig
QString cBerechnung::NameN(short nummer) const
{
    const cGröße* g = größeNr(nummer);
    return g ? g->Name : QString();
}

// vorläufig
double cBerechnung::XN(short nummer) const
{
    const cGröße* g = größeNr(nummer);
    return g ? g->x() * g->SIFaktor : 0.0;
}

// vorläufig
double cBerechnung::YN(short nummer) const
{
    const cGröße* g = größeNr(nummer);
    return g ? g->y() * g->SIFaktor : 0.0;
}

// vorläufig
double cBerechnung::ZN(short nummer) const
{
    const cGröße* g = größeNr(nummer);
    return g ? g->z() * g->SIFaktor : 0.0;
}

// vorläufig
double cBerechnung::NullX(const QString& teilModell) const
{
    for (std::size_t i = 0; i < NullpunktNamen_.size(); ++i)
        if (NullpunktNamen_[i] == teilModell)
            return NullpunktX_[i];
    return 0.0;
}

// vorläufig
double cBerechnung::NullY(const QString& teilModell) const
{
    for (std::size_t i = 0; i < NullpunktNamen_.size(); ++i)
        if (NullpunktNamen_[i] == teilModell)
            return NullpunktY_[i];
    return 0.0;
}

// vorläufig
void cBerechnung::setNullX(const QString& teilModell, double wert)
{
    for (std::size_t i = 0; i < NullpunktNamen_.size(); ++i)
        if (NullpunktNamen_[i] == teilModell) {
            NullpunktX_[i] = wert;
            return;
        }
    NullpunktNamen_.push_back(teilModell);
    NullpunktX_.push_back(wert);
    NullpunktY_.push_back(0.0);
}

// vorläufig
void cBerechnung::setNullY(const QString& teilModell, double wert)
{
    for (std::size_t i = 0; i < NullpunktNamen_.size(); ++i)
        if (NullpunktNamen_[i] == teilModell) {
            NullpunktY_[i] = wert;
            return;
        }
    NullpunktNamen_.push_back(teilModell);
    NullpunktX_.push_back(0.0);
    NullpunktY_.push_back(wert);
}

// vorläufig
void cObjekt::DateiWerteAnwenden()
{
}

} // namespace Applikation
