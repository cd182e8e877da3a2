/*
 * Removes entry Nummer of the shared numbering by letting the last entry of its list take its
 * place, then carries the change through the models, drawings, current step and main window, in
 * that order.
 */
#include "run/mObjektraumEntfernen.h"

#include "run/mAblaufsteuerung.h"
#include "run/mModellraumAktualisieren.h"
#include "scene/mObjektraum.h"
#include "scene/mZeichnungsraum.h"

namespace Applikation::mObjektraum {

void ObjektEntfernen(short Nummer)
{
    const int m = AnzahlObjekte();
    const int l = AnzahlLichtquellen();
    const int c = AnzahlKameras();
    // Objects come first, then light sources, then cameras: with 3 objects and 2 light sources,
    // number 5 is light index 1.
    if (Nummer >= 1 && Nummer <= m) {
        if (Nummer < m)
            Objekte[static_cast<std::size_t>(Nummer - 1)].swap(Objekte.back());
        Objekte.pop_back();
    } else if (Nummer > m && Nummer <= m + l) {
        Lichtquellen[static_cast<std::size_t>(Nummer - m - 1)] = Lichtquellen.back();
        Lichtquellen.pop_back();
    } else if (Nummer > m + l && Nummer <= m + l + c) {
        Kameras[static_cast<std::size_t>(Nummer - m - l - 1)] = Kameras.back();
        Kameras.pop_back();
    } else {
        // A number of no entry returns before anything is refreshed.
        return;
    }
    mModellraum::AlleModelleNeuEinlesen(true);
    mZeichnungsraum::ZeichnungenAktualisieren();
    mAblaufsteuerung::ZeitschrittBerechnen(true);
    const auto& fenster = mAblaufsteuerung::Hauptfenster;
    if (fenster.ElementeAnordnen)
        fenster.ElementeAnordnen();
    if (fenster.ElementeAktualisieren)
        fenster.ElementeAktualisieren();
}

} // namespace Applikation::mObjektraum
