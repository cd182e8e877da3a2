#pragma once
// One square road segment: its type says at which sides (north, south, west, east) the road
// goes on; from type, edge length and relative lane width it keeps the edges of its drivable
// area, which the road-grip assignment of the animation step uses. Position writes do not
// recompute the edges: the position comes first, then type, edge length or lane width.
#include "library/simulation/Ansichtswerte.h"

namespace Quindel {

class cStraße {
public:
    // Writing the colour also sets the active colour.
    const QString& Farbe() const { return Farbe_; }
    void setFarbe(const QString& w) { Farbe_ = w; FarbeAktiv = w; }
    QString FarbeAktiv = QStringLiteral("HellGrau");
    bool Aktuell = false;
    double RelativeFahrbahnbreite() const { return r_; }
    void setRelativeFahrbahnbreite(double w) { r_ = w; kantenBerechnen(); }
    // Clamped to 0..1.
    double Haftung() const { return Haftung_; }
    void setHaftung(double w) { Haftung_ = w > 1.0 ? 1.0 : w < 0.0 ? 0.0 : w; }
    int Typ() const { return Typ_; }
    void setTyp(int w) { Typ_ = w; kantenBerechnen(); }
    double KantenLänge() const { return L_; }
    void setKantenLänge(double w) { L_ = w; kantenBerechnen(); }
    double PositionX = 1.0, PositionY = 1.0, PositionZ = 3.0;
    double Nord() const { return Nord_; }
    double Süd() const { return Süd_; }
    double West() const { return West_; }
    double Ost() const { return Ost_; }

    void Zeichnen(const Ansichtswerte& a) const;

private:
    void kantenBerechnen();

    QString Farbe_ = QStringLiteral("HellGrau");
    double r_ = 0.75;
    double Haftung_ = 0.7;
    int Typ_ = 0;
    double L_ = 6.0;
    double Nord_ = 0.0, Süd_ = 0.0, West_ = 0.0, Ost_ = 0.0;
};

} // namespace Quindel
