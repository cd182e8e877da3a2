/*
 * Fills a quantity chooser from one scene object's lists and shows a quantity of object 1 in an
 * output field. Aktualisieren sets the title, symbol and unit and then hands the value to
 * WertSetzen. WertSetzen picks the simulation getter for the named part from a table of
 * member-function pointers and calls it with object 1.
 */
#include "library/components/Ausgabefeld.h"

namespace Quindel::Ausgabefeld {

void ListenFüllen(iSimulation& s, iGrößenwahl& w, int objekt)
{
    w.setListeGrößen(s.ListeNamen(objekt, true, true));
    w.setListeSchlüssel(s.ListeSchlüssel(objekt, true, true));
    w.setListeTeile(s.ListeTeile(objekt));
}

void ListenFüllen(iSimulation& s, iGrößenwahl& w, int objekt, const QString& größe, const QString& teil)
{
    // The lists are filled before the current choice is set.
    ListenFüllen(s, w, objekt);
    w.setWertGröße(größe);
    w.setWertTeil(teil);
}

void Aktualisieren(iSimulation& s, iAusgabe& a, const QString& größe, const QString& teil)
{
    a.setTitel(größe + QStringLiteral(" (") + teil + u')');
    a.setVariable(s.GrößenFormelzeichen(1, größe));
    a.setEinheit(s.GrößenEinheit(1, größe));
    WertSetzen(s, a, größe, teil);
}

void WertSetzen(iSimulation& s, iAusgabe& a, const QString& größe, const QString& teil)
{
    using Lesen = double (iSimulation::*)(int, const QString&) const;
    // The table is built once, on the first call. "x" and "Wert" both read ObjektX.
    static const struct {
        const char16_t* teil;
        Lesen lesen;
    } teile[] = {{u"x", &iSimulation::ObjektX},
                 {u"Wert", &iSimulation::ObjektX},
                 {u"y", &iSimulation::ObjektY},
                 {u"z", &iSimulation::ObjektZ},
                 {u"Betrag", &iSimulation::ObjektBetrag},
                 {u"Richtungswinkel", &iSimulation::ObjektRichtungswinkel},
                 {u"Höhenwinkel", &iSimulation::ObjektHöhenwinkel}};
    // A linear search with exact comparison, so "X" or "betrag" match nothing and no setWert
    // happens.
    for (const auto& t : teile)
        if (teil == QStringView(t.teil)) {
            // For example, teil "Betrag" calls s.ObjektBetrag(1, größe) and writes its result to
            // the field.
            a.setWert((s.*t.lesen)(1, größe));
            return;
        }
}

} // namespace Quindel::Ausgabefeld
