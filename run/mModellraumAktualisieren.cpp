/*
 * Rereads every object's model, keeping or resetting its individual values according to Erhaltend,
 * then assigns mother objects and references. Formulas are read afterwards, once all models exist,
 * and the arrows are matched last. AlleModelleAktualisieren follows this with a recomputation that
 * does not advance the time, and then with a refresh of the bars and elements.
 */
#include "run/mModellraumAktualisieren.h"

#include "engine/cObjekt.h"
#include "run/mAblaufsteuerung.h"
#include "scene/mObjektraum.h"
#include "scene/mVektorraum.h"

namespace Applikation::mModellraum {

void AlleModelleNeuEinlesen(bool Erhaltend)
{
    const int anzahl = mObjektraum::AnzahlObjekte();
    for (int i = 1; i <= anzahl; ++i) {
        cBerechnung& e = mObjektraum::Objekt(i)->Berechnung;
        e.IndividualWerteSichern(Erhaltend, true);
        e.ModellNeuEinlesen();
        e.IndividualWerteZurücklesen(Erhaltend);
    }
    mObjektraum::AlleMutterObjekteZuweisen();
    mObjektraum::AlleReferenzenBestücken();
    // A second loop is used so that every formula reads after all references have been filled.
    for (int i = 1; i <= mObjektraum::AnzahlObjekte(); ++i)
        mObjektraum::Objekt(i)->Berechnung.FormelnEinlesen(false);
    // The arrows find their objects and quantities in the models just read.
    mVektorraum::VektorenZuordnen();
}

void AlleModelleAktualisieren()
{
    AlleModelleNeuEinlesen(true);
    mAblaufsteuerung::ZeitschrittBerechnen(true);
    mAblaufsteuerung::LeistenUndElementeAktualisieren();
}

} // namespace Applikation::mModellraum
