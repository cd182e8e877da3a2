/*
 * Fills the element services table with the workbench's engine, scene, run-control and keyboard
 * functions, starting from the standard table so any entry not assigned here keeps its standard
 * function. Object queries look the object up through mObjektraum::Objekt on every call and answer
 * 0 or an empty string when none is found. The run-state values are read through lambdas, so each
 * call sees the run control's current value rather than a copy taken when the table was built.
 */
#include "workbench/ElementdiensteAnbindung.h"

#include "engine/mBerechnung.h"
#include "run/mAblaufsteuerung.h"
#include "scene/mObjektraum.h"
#include "workbench/mTastatur.h"

namespace Applikation {

Elementdienste::Dienste werkbankDienste()
{
    Elementdienste::Dienste d = Elementdienste::standardDienste();
    // The engine's colour result is cast to long, the type the services table holds for a colour.
    d.FarbeAusText = [](const QString& text) { return static_cast<long>(mBerechnung::FarbeAusText(text)); };
    d.FormelTextAufbereiten = &mBerechnung::FormelTextAufbereiten;
    // A number that is not an object's reads neutral values and writes nothing.
    d.ObjektNummerErmitteln = [](const QString& name) { return int(mObjektraum::ObjektNummerErmitteln(name)); };
    d.AnzahlObjekte = [] { return int(mObjektraum::AnzahlObjekte()); };
    // Each per-object query looks the object up again on every call, so a stored service keeps
    // working after objects are added or removed.
    d.GrößenNummer = [](int objekt, const QString& größe) {
        const cObjekt* o = mObjektraum::Objekt(objekt);
        return o ? int(o->Berechnung.GrößenNummer(größe)) : 0;
    };
    d.GrößenAbfrageN = [](int objekt, int größe, const QString& teil) {
        const cObjekt* o = mObjektraum::Objekt(objekt);
        // The int size index is narrowed to short for the engine's numbered accessors; a missing
        // object reads 0.0.
        return o ? o->Berechnung.GrößenAbfrageN(static_cast<short>(größe), teil) : 0.0;
    };
    d.NameN = [](int objekt, int größe) {
        const cObjekt* o = mObjektraum::Objekt(objekt);
        return o ? o->Berechnung.NameN(static_cast<short>(größe)) : QString();
    };
    d.EinheitN = [](int objekt, int größe) {
        const cObjekt* o = mObjektraum::Objekt(objekt);
        return o ? o->Berechnung.EinheitN(static_cast<short>(größe)) : QString();
    };
    d.FormelzeichenN = [](int objekt, int größe) {
        const cObjekt* o = mObjektraum::Objekt(objekt);
        return o ? o->Berechnung.FormelzeichenN(static_cast<short>(größe)) : QString();
    };
    d.ObjektWertZuweisen = [](const Bezug& bezug, double wert) { mObjektraum::ObjektWertZuweisen(bezug, wert); };
    namespace A = mAblaufsteuerung;
    d.AnzeigeAktualisierenImStillstand = &A::AnzeigeAktualisierenImStillstand;
    d.AufnahmeStarten = &A::AufnahmeStarten;
    d.WiedergabeStarten = &A::WiedergabeStarten;
    d.TimerStartStop = &A::TimerStartStop;
    d.ZeitAufAnfang = &A::ZeitAufAnfang;
    d.ZeitAufEnde = &A::ZeitAufEnde;
    d.AblaufZurücksetzen = &A::AblaufZurücksetzen;
    d.ZeitgeberLäuft = &A::Läuft;
    d.ZeitgeberIntervallSetzen = &A::ZeitgeberIntervallSetzen;
    // Model time, maximum time and the repeat flag are plain variables of the run control, so
    // getters and the setter wrap them in lambdas that read or write the variable directly.
    d.ModellZeit = [] { return A::ModellZeit; };
    d.ZeitSetzen = &A::ZeitSetzen;
    d.MaximaleZeit = [] { return A::MaximaleZeit; };
    d.WiedergabeWiederholen = [] { return A::WiedergabeWiederholen; };
    d.setWiedergabeWiederholen = [](bool w) { A::WiedergabeWiederholen = w; };
    d.TasteAbfragen = &mTastatur::TasteAbfragen;
    return d;
}

void ElementdiensteAnWerkbankAnbinden()
{
    // The table is built fresh on each call, so the standard always holds newly created lambdas.
    Elementdienste::standardSetzen(werkbankDienste());
}

} // namespace Applikation
