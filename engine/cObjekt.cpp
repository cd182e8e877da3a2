// Individual values of a scene object: start values and reference settings that the
// configuration gives for this object, applied to quantities its model marks "Individuell".
#include "engine/cObjekt.h"

namespace Applikation {

void cObjekt::DateiWerteLöschen()
{
    DateiWerte_.clear();
}

void cObjekt::DateiWertZuweisen(const QString& wGrößenName, double x, double y, double z,
                                const QString& RefObjekt, const QString& RefModell,
                                const QString& RefGröße)
{
    // The count is 16-bit; a configuration cannot hold more records for one object.
    if (DateiWerte_.size() >= static_cast<std::size_t>(cBerechnung::MaxAnzahl))
        return;
    DateiWerte_.push_back({wGrößenName, x, y, z, RefObjekt, RefModell, RefGröße});
}

void cObjekt::DateiWerteAnwenden()
{
    const short n = Berechnung.AnzahlGrößen();
    // Counted wider than the 16-bit count, so that a full list of 32767 ends the loop.
    for (int q = 1; q <= n; ++q) {
        if (Berechnung.IndividuellN(q) != u"Individuell")
            continue;
        const QString name = Berechnung.NameN(q);
        for (const DateiWert& r : DateiWerte_) {
            if (r.GrößenName != name)
                continue;
            Berechnung.setStartXN(q, r.x);
            Berechnung.setStartYN(q, r.y);
            Berechnung.setStartZN(q, r.z);
            Berechnung.setXN(q, r.x);
            Berechnung.setYN(q, r.y);
            Berechnung.setZN(q, r.z);
            Berechnung.setReferenzObjektNameN(q, r.RefObjekt);
            Berechnung.setReferenzModellN(q, r.RefModell);
            Berechnung.setReferenzGrößeNameN(q, r.RefGröße);
        }
    }
}

} // namespace Applikation
