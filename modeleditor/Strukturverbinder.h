#pragma once
// The rates and assignments of a structure diagram, as the model views of both editions draw
// them over the symbols of one sub-model. Each edition passes its engine, the scale of the
// engine's symbol coordinates (the workbench keeps them in units of the drawing size, the library
// in centimetres), its labels of rates and the end points of its assignment arrows.
#include "modeleditor/mGrafikraumModellansicht.h"

#include <QString>
#include <array>

namespace Applikation::mGrafikraum {

// Every rate of sub-model T whose state exists flows from its cloud into the side of the state's
// box that faces it; its knob is stored back into the engine and its error mark drawn there (a
// rate without a state keeps the knob of an earlier drawing). Every assignment of T whose start
// and target exist is an arrow from Endpunkte(n) = {x1, x2, y1, y2}, its bend stored back. (Ox, Oy)
// is the sub-model's origin, Zg the drawing size; the element of kind 2 or 3 numbered
// MarkierteNummer is drawn marked.
template <class Berechnung, class Beschriftung, class Endpunkte>
void VerbinderZeichnen(Malgrund& z, Berechnung& E, const QString& T, double Ox, double Oy, double Zg,
                       double Maßstab, int MarkierteArt, int MarkierteNummer, const Beschriftung& beschriftung,
                       const Endpunkte& endpunkte)
{
    // Counted in int: a list may hold 32,767 entries.
    for (int i = 1; i <= E.AnzahlÄnderungen(); ++i) {
        const auto n = static_cast<short>(i);
        if (E.ÄnderungModell(n) != T)
            continue;
        const short S = E.ÄnderungsZielgrößeN(n);
        if (S > 0) {
            const int markiert = (i == MarkierteNummer && MarkierteArt == 2) ? -1 : 0;
            const double Px = Maßstab * E.ÄnderungsSymbolXN(n), Py = Maßstab * E.ÄnderungsSymbolYN(n);
            double Qx = Maßstab * E.SymbolXN(S);
            const double Qy = Maßstab * E.SymbolYN(S);
            Qx += Qx > Px ? -Zg / 3.0 : Zg / 3.0;
            const Zeichenpunkt C = ÄnderungZeichnen(z, Ox + Px, Oy + Py, Ox + Qx, Oy + Qy, Zg / 10.0, Zg / 4.0,
                                                    beschriftung(i), markiert, QStringLiteral("xx"));
            E.setÄnderungsSymbol2XN(n, C.X - Ox);
            E.setÄnderungsSymbol2YN(n, C.Y - Oy);
        }
        if (E.ÄnderungFehlerZahl(n) > 0)
            FehlerMarkieren(z, Ox + E.ÄnderungsSymbol2XN(n), Oy + E.ÄnderungsSymbol2YN(n), Zg / 4.0);
    }

    for (int i = 1; i <= E.AnzahlZuordnungen(); ++i) {
        const auto n = static_cast<short>(i);
        if (E.ZuordnungModell(n) != T || E.ZuordnungsStartgrößeN(n) <= 0 || E.ZuordnungsZielgrößeN(n) <= 0)
            continue;
        const int markiert = (i == MarkierteNummer && MarkierteArt == 3) ? -1 : 0;
        const std::array<double, 4> L = endpunkte(i);
        const Zeichenpunkt M = ZuordnungZeichnen(z, Ox + L[0], Oy + L[2], Ox + L[1], Oy + L[3], Zg / 10.0, markiert,
                                                 QString(), E.ZuordnungRelMitteXN(n), E.ZuordnungRelMitteYN(n));
        E.setZuordnungMitteXN(n, M.X - Ox);
        E.setZuordnungMitteYN(n, M.Y - Oy);
    }
}

} // namespace Applikation::mGrafikraum
