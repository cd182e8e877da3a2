// The run control's access to the scene objects' engines, kept in this one place.
#include "run/mAblaufsteuerungIntern.h"

#include "scene/mObjektraum.h"
#include "scene/mZeichnungsraum.h"

namespace Applikation::mAblaufsteuerung::intern {

namespace {

// Returns null when the registry holds no object of that number; every table function below starts
// from it, so an unknown object counts as having zero quantities.
cBerechnung* engine(int objekt)
{
    cObjekt* o = mObjektraum::Objekt(objekt);
    return o ? &o->Berechnung : nullptr;
}

// Quantity numbers run from 1 to the engine's AnzahlGrößen: with 3 quantities, 1, 2 and 3 pass,
// while 0 and 4 fail, as does a null engine.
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
    // The engine's accessors take the quantity number as a short; gültig has already bounded it.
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

// A missing object yields the defaults: every number 0 and OhneAusdehnung true. The text <Leer>
// counts like an empty name, so no size quantity is looked up for it.
Lagenummern lageR(int objekt)
{
    const cObjekt* o = mObjektraum::Objekt(objekt);
    if (!o)
        return {};
    const cBerechnung& e = o->Berechnung;
    Lagenummern l;
    l.Position = e.GrößenNummer(o->GrößePosition);
    l.Richtung = e.GrößenNummer(o->GrößeRichtung);
    l.Drehwinkel = e.GrößenNummer(o->GrößeDrehwinkel);
    l.OhneAusdehnung = o->GrößeAusdehnung.isEmpty()
        || o->GrößeAusdehnung == QLatin1String("<Leer>");
    l.Ausdehnung = l.OhneAusdehnung ? 0 : e.GrößenNummer(o->GrößeAusdehnung);
    return l;
}

} // namespace

// The entries follow the field order of Modellzugang.
Modellzugang registerzugang()
{
    return {anzahlObjekteR, anzahlGrößenR, wertLesenR, wertSetzenR,
            zeitschrittR,   betragR,       lageR};
}

Modellzugang& modellzugang()
{
    // Built on the first call. The inline helpers read through this reference, so a test that
    // replaces a field changes every later access.
    static Modellzugang zugang = registerzugang();
    return zugang;
}

void szeneAufbauen()
{
    mZeichnungsraum::ZeichnungenAktualisieren();
}

} // namespace Applikation::mAblaufsteuerung::intern
