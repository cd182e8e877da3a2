#pragma once
// Where the traffic view puts its toolbar, its two selection bars, its two drawing surfaces and
// its error box, in twips, for a control of width W and height H. Widget-free, so that the
// geometry can be checked without a display.
#include <QRectF>
#include <QString>
#include <array>

namespace Quindel {

struct SimulationAnordnung {
    // Toolbar: shown for Benutzerleiste > 0, its captions separated by ";".
    bool leisteSichtbar = false;
    QString schalterListe;
    QRectF leiste;
    // View bar (AuswahlLeiste 1 or >= 3) with zoom, time, camera and perspective fields.
    bool ansichtSichtbar = false;
    QRectF ansicht;
    std::array<QRectF, 4> ansichtFelder;
    // Vector editor bar (AuswahlLeiste 2 or >= 3): number, quantity, colour, object, width,
    // length and the save button, relative to the bar.
    bool vektorSichtbar = false;
    QRectF vektor;
    QRectF vektorNummer, vektorGröße, vektorFarbe, vektorObjekt, vektorBreite, vektorLänge, vektorSpeichern;
    QRectF flächen;
    QRectF fehlerKasten;

    static constexpr double AnsichtHöhe = 255.0;
    static constexpr double VektorHöhe = 495.0;
    static constexpr double VektorZeile2 = 240.0;
    static constexpr double FehlerBreite = 2655.0;
    static constexpr double FehlerHöhe = 1455.0;

    // The captions of the toolbar for the setting; empty for none.
    static QString Schalter(short benutzerleiste);

    static SimulationAnordnung berechnen(double W, double H, short benutzerleiste, short auswahlLeiste,
                                         double leistenHöhe);
};

} // namespace Quindel
