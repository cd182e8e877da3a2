#pragma once
// Creation of element controls by class identifier ("Applikation.s" + kind).
#include "elements/Element.h"

#include <memory>

namespace Applikation::ElementFabrik {

// The control of a class identifier; empty when no control of that class exists.
std::unique_ptr<Element> erzeugen(const QString& klassenkennung);
// True when erzeugen makes a control of this class identifier.
bool vorhanden(const QString& klassenkennung);

} // namespace Applikation::ElementFabrik
