#pragma once
// Rows of a component's property table that several components share: plain rows, bare file
// names, layout members, the folder, the layout pause, and the five values that the model
// element and the view hold for the component.
#include "library/components/Komponente.h"

#include <memory>
#include <type_traits>

namespace Quindel::Zeilen {

Eigenschaft eigen(const char* name, Typ typ, QVariant standard, QStringList schritte);
// A bare file name in the component's folder.
Eigenschaft datei(const char* name, const char* standard, QStringList schritte);
// A 16-bit member whose let lays the component out.
Eigenschaft anordnend(const char* name, int standard);
// The folder: by default the library folder and the component's own subfolder; only an existing
// folder is taken, anything else leaves the old one without a notice.
Eigenschaft pfad(const char* unterordner, QStringList schritte);
// AktualisierungAussetzen: not persisted; False lays the component out.
Eigenschaft aussetzen();

// A row whose value the child `kind` of component C holds, read and written through its members.
template <typename C, typename Kind, typename T>
Eigenschaft gehalten(Eigenschaft e, const char* halter, std::unique_ptr<Kind> C::*kind, T (Kind::*lesen)() const,
                     void (Kind::*schreiben)(T))
{
    e.halter = QString::fromUtf8(halter);
    e.lesen = [kind, lesen](Komponente& k) {
        const T w = ((*(static_cast<C&>(k).*kind)).*lesen)();
        if constexpr (std::is_same_v<T, short>)
            return QVariant(static_cast<int>(w));
        else
            return QVariant(w);
    };
    e.schreiben = [kind, schreiben](Komponente& k, const QVariant& w) {
        if constexpr (std::is_same_v<T, short>)
            ((*(static_cast<C&>(k).*kind)).*schreiben)(static_cast<short>(w.toInt()));
        else
            ((*(static_cast<C&>(k).*kind)).*schreiben)(w.value<T>());
    };
    return e;
}

// ErforderlicheAutomatisch and ZuordnungenAutomatisch (held by the model element, no notice),
// IterationsIntervall, IterationsModus and IterationsVerfahren (held by the view), in this order.
template <typename C>
void kinderZeilen(std::vector<Eigenschaft>& z)
{
    Eigenschaft erf = gehalten(eigen("ErforderlicheAutomatisch", Typ::I2, 1, {}), "Modell", &C::Modell,
                               &iModell::ErforderlicheAutomatisch, &iModell::setErforderlicheAutomatisch);
    erf.gemeldet = false;
    z.push_back(erf);
    Eigenschaft zuo = gehalten(eigen("ZuordnungenAutomatisch", Typ::I2, 1, {}), "Modell", &C::Modell,
                               &iModell::ZuordnungenAutomatisch, &iModell::setZuordnungenAutomatisch);
    zuo.gemeldet = false;
    z.push_back(zuo);
    z.push_back(gehalten(eigen("IterationsIntervall", Typ::R8, 0.01, {}), "Simulation", &C::Simulation,
                         &iSimulation::IterationsIntervall, &iSimulation::setIterationsIntervall));
    z.push_back(gehalten(eigen("IterationsModus", Typ::I2, 0, {}), "Simulation", &C::Simulation,
                         &iSimulation::IterationsModus, &iSimulation::setIterationsModus));
    z.push_back(gehalten(eigen("IterationsVerfahren", Typ::I2, 1, {}), "Simulation", &C::Simulation,
                         &iSimulation::IterationsVerfahren, &iSimulation::setIterationsVerfahren));
}

} // namespace Quindel::Zeilen
