#pragma once
// The projectile with air drag and the chain of intermediate quantities as model files of the
// control library's engine: the same formulas, values and assignments as the workbench's
// benchmark models (WurfVonHand.h), so that the hand-written projectile is the floor of both
// engines. The library's models have no limits; the floor's limits are never reached.
#include <QString>
#include <QStringList>

namespace WurfBibliothek {

inline QStringList wurfModell()
{
    QStringList l{
        "'Kinemora",
        "'Modelldatei",
        "[Wurf]",
        "Parameter Masse ; m ; kg ; 1 ; Skalar ; 2 ; ; ; 0 ; 0",
        "Parameter Reibung ; k ; ; 1 ; Skalar ; 0,1 ; ; ; 0 ; 0",
        "Parameter Schwere ; g ; m/s^2 ; 1 ; Vektor ; 0 ; -9,81 ; 0 ; 0 ; 0",
        "Zustand Ort ; r ; m ; 1 ; Vektor ; 0 ; 0 ; 0 ; 0 ; 0",
        "Zustand Tempo ; v ; m/s ; 1 ; Vektor ; 10 ; 20 ; 5 ; 0 ; 0",
        "Zwischengröße Schnelligkeit ; vb ; Formel ; Betrag(v) ; ; ; m/s ; 1 ; Skalar ; 0 ; 0",
        "Zwischengröße Widerstand ; fw ; Formel ; -k*vb*v ; ; ; N ; 1 ; Vektor ; 0 ; 0",
        "Zwischengröße Beschleunigung ; a ; Formel ; g+fw/m ; ; ; m/s^2 ; 1 ; Vektor ; 0 ; 0",
        "Zwischengröße Energie ; ek ; Formel ; 0,5*m*v^2 ; ; ; J ; 1 ; Skalar ; 0 ; 0",
        "Zwischengröße Höhe ; h ; Formel ; r.y ; ; ; m ; 1 ; Skalar ; 0 ; 0",
        "Änderung Ortsänderung ; dr ; r ; v ; 0 ; 0",
        "Änderung Tempoänderung ; dv ; v ; a ; 0 ; 0",
    };
    for (const char* z : {"v ; vb", "k ; fw", "vb ; fw", "v ; fw", "g ; a", "fw ; a", "m ; a", "m ; ek", "v ; ek",
                          "r ; h", "v ; dr", "a ; dv"})
        l.append(QStringLiteral("Zuordnung ") + QString::fromUtf8(z) + QStringLiteral(" ; 0,5 ; 0,5"));
    return l;
}

// Each link the one before plus 1, fed by one state that grows by 1 per unit of time.
inline QStringList kettenModell(int glieder)
{
    QStringList l{"[Kette]", "Zustand Quelle ; s ; ; 1 ; Skalar ; 0 ; ; ; 0 ; 0", "Änderung Zufluss ; ds ; s ; 1 ; 0 ; 0",
                  "Zwischengröße Glied1 ; z1 ; Formel ; s ; ; ; ; 1 ; Skalar ; 0 ; 0", "Zuordnung s ; z1"};
    for (int i = 2; i <= glieder; ++i) {
        l.append(QStringLiteral("Zwischengröße Glied%1 ; z%1 ; Formel ; z%2+1 ; ; ; ; 1 ; Skalar ; 0 ; 0").arg(i).arg(i - 1));
        l.append(QStringLiteral("Zuordnung z%1 ; z%2").arg(i - 1).arg(i));
    }
    return l;
}

} // namespace WurfBibliothek
