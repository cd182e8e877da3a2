#pragma once
// Creating a component by its class name, as a host does ("Kurvenfahrt" or "Quindel.Kurvenfahrt").
#include "library/components/Kinderbausatz.h"
#include "library/components/Komponente.h"

#include <memory>

namespace Quindel::Komponentenfabrik {

// The component of that class, its children made by the kit; null for an unknown name.
std::unique_ptr<Komponente> erzeugen(const QString& klasse, Kinderbausatz& bausatz);
QStringList klassen();

} // namespace Quindel::Komponentenfabrik
