// Run control: the scene follows the models after every step.
#include "run/mAblaufsteuerung.h"

#include "run/mAblaufsteuerungIntern.h"
#include "scene/mVektorraum.h"
#include "scene/mZeichnungsraum.h"

#include <cmath>
#include <vector>

namespace Applikation::mAblaufsteuerung {

namespace {

// The placing quantities of objects 1 … n by number (index 0 unused). Looked up by name only
// when the state is recomputed (after every change of models, objects or arrows), so that a
// step does no look-up by name.
std::vector<intern::Lagenummern> lagen;

Raumvektor wert(int objekt, int größe)
{
    Raumvektor v;
    intern::wertLesen(objekt, größe, v.x, v.y, v.z);
    return v;
}

const intern::Lagenummern& lage(int objekt)
{
    if (lagen.size() != static_cast<std::size_t>(intern::anzahlObjekte()) + 1)
        intern::lagenErmitteln();
    return lagen[static_cast<std::size_t>(objekt)];
}

} // namespace

void intern::lagenErmitteln()
{
    const int n = anzahlObjekte();
    lagen.assign(static_cast<std::size_t>(n) + 1, Lagenummern{});
    for (int i = 1; i <= n; ++i)
        lagen[static_cast<std::size_t>(i)] = modellzugang().Lage(i);
}

void SzeneObjekteAktualisieren()
{
    // Body i belongs to object i; objects without a body (scene not rebuilt yet) are skipped.
    const int n = std::min(intern::anzahlObjekte(), mZeichnungsraum::AnzahlKörper());
    for (int i = 1; i <= n; ++i) {
        const intern::Lagenummern& l = lage(i);
        Körper& k = mZeichnungsraum::KörperNr(i);
        k.Position = wert(i, l.Position);
        k.Richtung = wert(i, l.Richtung);
        if (l.OhneAusdehnung) {
            k.Sollgröße = k.Abmessung;
        } else {
            const Raumvektor a = wert(i, l.Ausdehnung);
            // Absolute values: a negative size never mirrors the body.
            k.Sollgröße = {std::abs(a.x), std::abs(a.y), std::abs(a.z)};
        }
        k.Drehwinkel = wert(i, l.Drehwinkel).x;
    }
}

void SzeneVektorenAktualisieren()
{
    const auto& zugang = intern::modellzugang();
    const int objekte = intern::anzahlObjekte();
    const int körper = mZeichnungsraum::AnzahlKörper();
    for (const VektorDaten& v : mVektorraum::Vektoren) {
        const int o = v.ObjektNummer;
        const int g = v.GrößenNummer;
        const int kn = v.KörperNummer;
        if (kn < 1 || kn > körper)
            continue; // an arrow without a body changes no body
        Körper& k = mZeichnungsraum::KörperNr(kn);
        bool gültig = o >= 1 && o <= objekte && g >= 1 && g <= intern::anzahlGrößen(o);
        if (gültig) {
            const double l = zugang.Betrag(o, g) * v.Länge;
            k.Position = wert(o, lage(o).Position);
            k.Sollgröße = {l, v.Breite, v.Breite};
            k.Richtung = wert(o, g);
            k.Versatz = {v.X, v.Y, v.Z};
            gültig = l > 0.0;
        }
        if (!gültig)
            k.Sollgröße = {};
    }
}

} // namespace Applikation::mAblaufsteuerung
