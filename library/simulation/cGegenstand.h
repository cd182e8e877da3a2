#pragma once
// One fixed item of the scene (0 wall, 1 house, 2 tree, 3 and 4 barriers, 5 flag): two colours,
// three sizes kept equal while the proportions are fixed (the nominal sizes are 2, 2, 2), a
// position, whether objects pass through it and whether it was removed.
#include "library/simulation/Ansichtswerte.h"

namespace Quindel {

class cGegenstand {
public:
    bool Gelöscht = false;
    QString Farbe1 = QStringLiteral("HellGrau");
    QString Farbe2;
    int Typ = 0;
    bool FesteProportionen = true;
    bool Durchlässig = false;
    double Breite() const { return Breite_; }
    void setBreite(double w);
    double Länge() const { return Länge_; }
    void setLänge(double w);
    double Höhe() const { return Höhe_; }
    void setHöhe(double w);
    double PositionX = 1.0, PositionY = 1.0, PositionZ = 0.0;

    void Zeichnen(const Ansichtswerte& a) const;

private:
    static constexpr double NennBreite = 2.0, NennHöhe = 2.0, NennLänge = 2.0;
    double Breite_ = 5.0, Länge_ = 5.0, Höhe_ = 5.0;
};

} // namespace Quindel
