/*
 * Tests every pair of objects a < b of the view for overlap in the plane, then every item against
 * object a in space, and reports hits through Kollision and KollisionGegenstandSub. Count, objects
 * and quantities are read again at each step, so whatever a report changes is seen by the pairs
 * after it.
 */
#pragma once
// The collision test of the traffic view as it was first written: every pair a < b, then the
// items of a, each quantity read by name at the moment. The faster test is held against it.
#include "library/simulation/sSimulation.h"

#include <cmath>

namespace KollisionAllePaare {

inline void prüfen(Quindel::sSimulation& s)
{
    using Quindel::cBerechnung;
    const QString Position = QStringLiteral("Position");
    const QString Ausdehnung = QStringLiteral("Ausdehnung");
    for (int a = 1; a <= static_cast<int>(s.AnzahlObjekte()); ++a) {
        for (int b = a + 1; b <= static_cast<int>(s.AnzahlObjekte()); ++b) {
            Quindel::cObjekt* oa = s.Objekt(a);
            Quindel::cObjekt* ob = s.Objekt(b);
            // A missing object ends the inner loop for this a.
            if (!oa || !ob)
                break;
            const cBerechnung& A = *oa->Berechnung;
            const cBerechnung& B = *ob->Berechnung;
            const double d = std::hypot(B.X(Position) - A.X(Position), B.Y(Position) - A.Y(Position));
            // Example: extents 4 by 2 on both give r = (4+4+2+2)/4 = 3; centres 1.5 apart collide.
            const double r = (A.X(Ausdehnung) + B.X(Ausdehnung) + B.Y(Ausdehnung) + A.Y(Ausdehnung)) / 4.0;
            if (d <= r) {
                const short ka = oa->Kopplungsinstanz(), kb = ob->Kopplungsinstanz();
                // A pair counts when both are uncoupled or in different groups.
                if ((ka == 0 && kb == 0) || ka != kb)
                    s.Kollision(static_cast<short>(a), static_cast<short>(b));
            }
        }
        for (int g = 1; g <= static_cast<int>(s.AnzahlGegenstände()); ++g) {
            Quindel::cObjekt* oa = s.Objekt(a);
            Quindel::cGegenstand* G = s.Gegenstand(g);
            if (!oa || !G)
                break;
            if (G->Durchlässig || G->Gelöscht)
                continue;
            const cBerechnung& A = *oa->Berechnung;
            const double dx = G->PositionX - A.X(Position), dy = G->PositionY - A.Y(Position),
                         dz = G->PositionZ - A.z(Position);
            const double d3 = std::sqrt(dx * dx + dy * dy + dz * dz);
            const double r3 =
                (A.Y(Ausdehnung) + A.X(Ausdehnung) + A.z(Ausdehnung) + G->Höhe() + G->Breite() + G->Länge()) / 6.0;
            const short ka = oa->Kopplungsinstanz();
            // An item is skipped for an object whose coupling is -g.
            if (d3 <= r3 && (ka == 0 || ka != -g))
                s.KollisionGegenstandSub(static_cast<short>(a), g);
        }
    }
}

} // namespace KollisionAllePaare
