// The run control's access to the scene objects' engines, kept in this one place.
#include "workbench/mAblaufsteuerungIntern.h"

#include "scene/mObjektraum.h"
#include "scene/mZeichnungsraum.h"

namespace Applikation::mAblaufsteuerung::intern {

namespace {

// Looks up the object number in the object space and returns a pointer to its engine, or null when
// there is no such object, so each accessor below falls back to zero or empty values instead of
// touching an engine.
cBerechnung* engine(int objekt)
{
    cObjekt* o = mObjektraum::Objekt(objekt);
    return o ? &o->Berechnung : nullptr;
}

// Quantity numbers count from 1 up to the engine's count: with 3 quantities, 0 and 4 fail. A null
// engine also fails, so callers can pass engine()'s result unchecked.
bool gültig(const cBerechnung* e, int größe)
{
    return e && größe >= 1 && größe <= e->AnzahlGrößen();
}

int anzahlObjekteR()
{
    return mObjektraum::AnzahlObjekte();
}

int anzahlGrößenR(int objekt)
{
    const cBerechnung* e = engine(objekt);
    return e ? e->AnzahlGrößen() : 0;
}

void wertLesenR(int objekt, int größe, double& x, double& y, double& z)
{
    const cBerechnung* e = engine(objekt);
    if (!gültig(e, größe)) {
        x = y = z = 0.0;
        return;
    }
    // The engine's accessors take the quantity as short, and the narrowing comes only after the
    // range check.
    const auto n = static_cast<short>(größe);
    x = e->XN(n);
    y = e->YN(n);
    z = e->ZN(n);
}

void wertSetzenR(int objekt, int größe, double x, double y, double z)
{
    cBerechnung* e = engine(objekt);
    if (!gültig(e, größe))
        return;
    const auto n = static_cast<short>(größe);
    e->setXN(n, x);
    e->setYN(n, y);
    e->setZN(n, z);
}

// An object without an engine takes no step.
void zeitschrittR(int objekt, double dt)
{
    if (cBerechnung* e = engine(objekt))
        e->Zeitschritt(dt);
}

double betragR(int objekt, int größe)
{
    const cBerechnung* e = engine(objekt);
    return gültig(e, größe) ? e->BetragN(static_cast<short>(größe)) : 0.0;
}

Raumvektor wertNachNameR(int objekt, const QString& name)
{
    // One look-up by name, then the components by number: x(name), y(name), z(name) in one.
    const cBerechnung* e = engine(objekt);
    if (!e)
        return {};
    const short n = e->GrößenNummer(name);
    // The number the name look-up returns is range-checked, so any number outside 1..count gives
    // the zero vector.
    if (!gültig(e, n))
        return {};
    return {e->XN(n), e->YN(n), e->ZN(n)};
}

Lagenamen lageR(int objekt)
{
    const cObjekt* o = mObjektraum::Objekt(objekt);
    if (!o)
        return {};
    return {o->GrößePosition, o->GrößeRichtung, o->GrößeDrehwinkel, o->GrößeAusdehnung};
}

} // namespace

// The braces fill Modellzugang's members in order, so this list must keep the order in which they
// are declared.
Modellzugang registerzugang()
{
    return {anzahlObjekteR, anzahlGrößenR, wertLesenR,    wertSetzenR,
            zeitschrittR,   betragR,       wertNachNameR, lageR};
}

Modellzugang& modellzugang()
{
    // Built once, on the first call. It is returned by non-const reference, so a change to one
    // entry reaches every later user.
    static Modellzugang zugang = registerzugang();
    return zugang;
}

void szeneAufbauen()
{
    // Rebuilding the scene is handed to the drawing space.
    mZeichnungsraum::ZeichnungenAktualisieren();
}

} // namespace Applikation::mAblaufsteuerung::intern
