// Run control: the scene follows the models after every step.
#include "workbench/mAblaufsteuerung.h"

#include "scene/mVektorraum.h"
#include "scene/mZeichnungsraum.h"
#include "workbench/mAblaufsteuerungIntern.h"

#include <cmath>

namespace Applikation::mAblaufsteuerung {

namespace {

const QString leer = QStringLiteral("<Leer>");

} // namespace

void SzeneObjekteAktualisieren()
{
    const auto& zugang = intern::modellzugang();
    // Body i belongs to object i; objects without a body (scene not rebuilt yet) are skipped.
    const int n = std::min(zugang.AnzahlObjekte(), mZeichnungsraum::AnzahlKörper());
    for (int i = 1; i <= n; ++i) {
        const intern::Lagenamen lage = zugang.Lage(i);
        Körper& k = mZeichnungsraum::KörperNr(i);
        k.Position = zugang.WertNachName(i, lage.Position);
        k.Richtung = zugang.WertNachName(i, lage.Richtung);
        if (lage.Ausdehnung.isEmpty() || lage.Ausdehnung == leer) {
            k.Sollgröße = k.Abmessung;
        } else {
            const Raumvektor a = zugang.WertNachName(i, lage.Ausdehnung);
            // Absolute values: a negative size never mirrors the body.
            k.Sollgröße = {std::abs(a.x), std::abs(a.y), std::abs(a.z)};
        }
        k.Drehwinkel = zugang.WertNachName(i, lage.Drehwinkel).x;
    }
}

void SzeneVektorenAktualisieren()
{
    const auto& zugang = intern::modellzugang();
    const int objekte = zugang.AnzahlObjekte();
    const int körper = mZeichnungsraum::AnzahlKörper();
    for (const VektorDaten& v : mVektorraum::Vektoren) {
        const int o = v.ObjektNummer;
        const int g = v.GrößenNummer;
        const int kn = v.KörperNummer;
        if (kn < 1 || kn > körper)
            continue; // an arrow without a body changes no body
        Körper& k = mZeichnungsraum::KörperNr(kn);
        bool gültig = o >= 1 && o <= objekte && g >= 1 && g <= zugang.AnzahlGrößen(o);
        if (gültig) {
            const double l = zugang.Betrag(o, g) * v.Länge;
            k.Position = zugang.WertNachName(o, zugang.Lage(o).Position);
            k.Sollgröße = {l, v.Breite, v.Breite};
            zugang.WertLesen(o, g, k.Richtung.x, k.Richtung.y, k.Richtung.z);
            k.Versatz = {v.X, v.Y, v.Z};
            gültig = l > 0.0;
        }
        if (!gültig)
            k.Sollgröße = {};
    }
}

} // namespace Applikation::mAblaufsteuerung
