/*
 * Lays out the traffic view from the control's size and its two bar settings. The toolbar takes
 * the bottom strip, the vector bar sits directly above it, and the view bar takes the top strip.
 * The drawing surfaces fill what lies between, and the error box is centred on the whole control.
 */
#include "library/simulation/SimulationAnordnung.h"

namespace Quindel {

QString SimulationAnordnung::Schalter(short benutzerleiste)
{
    const QString eins = QStringLiteral("Ursprung;Nullpunkt;Lineal;Drucken");
    const QString zwei = QStringLiteral("Aufnahme;Wiedergabe;Pause;Neustart;Autoreverse;Status");
    // 0 or below gives no captions, 1 and 2 give one group each, and 3 or more gives both groups
    // joined by ";".
    if (benutzerleiste <= 0)
        return QString();
    if (benutzerleiste == 1)
        return eins;
    if (benutzerleiste == 2)
        return zwei;
    return eins + u';' + zwei;
}

SimulationAnordnung SimulationAnordnung::berechnen(double W, double H, short benutzerleiste, short auswahlLeiste,
                                                   double leistenHöhe)
{
    SimulationAnordnung a;
    // b is the bottom edge and t the top edge of the space left for the surfaces; each bar shrinks
    // that space.
    double b = H;
    double t = 0.0;
    if (benutzerleiste > 0) {
        a.leisteSichtbar = true;
        a.schalterListe = Schalter(benutzerleiste);
        a.leiste = QRectF(0.0, H - leistenHöhe, W, leistenHöhe);
        b = H - leistenHöhe;
    }
    if (auswahlLeiste == 1 || auswahlLeiste >= 3) {
        a.ansichtSichtbar = true;
        a.ansicht = QRectF(0.0, 0.0, W, AnsichtHöhe);
        // Four fields of equal width side by side.
        for (int i = 0; i < 4; ++i)
            a.ansichtFelder[static_cast<std::size_t>(i)] = QRectF(i * W / 4.0, 0.0, W / 4.0, AnsichtHöhe);
        t = AnsichtHöhe;
    }
    if (auswahlLeiste == 2 || auswahlLeiste >= 3) {
        a.vektorSichtbar = true;
        b -= VektorHöhe;
        a.vektor = QRectF(0.0, b, W, VektorHöhe);
        // The bar is cut into sevenths: the number field takes 0.75 of one and the middle fields
        // share 5.25, so they end at 6 sevenths, where the save button starts. For W = 700: number
        // 0–75, size 75–337.5, colour 337.5–600, save 600–700.
        const double l = W / 7.0;
        const double m = 0.75 * l;
        const double s = 5.25 * l;
        const double zeile = VektorZeile2;
        a.vektorNummer = QRectF(0.0, 0.0, m, VektorHöhe);
        a.vektorGröße = QRectF(m, zeile, s / 2.0, VektorHöhe - zeile);
        a.vektorFarbe = QRectF(m + s / 2.0, zeile, s / 2.0, VektorHöhe - zeile);
        a.vektorObjekt = QRectF(m, 0.0, s / 3.0, zeile);
        a.vektorBreite = QRectF(m + s / 3.0, 0.0, s / 3.0, zeile);
        a.vektorLänge = QRectF(m + 2.0 * s / 3.0, 0.0, s / 3.0, zeile);
        a.vektorSpeichern = QRectF(6.0 * l, 0.0, l, VektorHöhe);
    }
    // When the bars overlap, the surfaces get zero height rather than a negative one.
    a.flächen = QRectF(0.0, t, W, b >= t ? b - t : 0.0);
    a.fehlerKasten = QRectF((W - FehlerBreite) / 2.0, (H - FehlerHöhe) / 2.0, FehlerBreite, FehlerHöhe);
    return a;
}

} // namespace Quindel
