#pragma once
// Two vector quantities of one object as two arrows from one foot, their sum as a third, the
// dotted far sides of the parallelogram on request and a circle round the foot; it tells
// whether the sum reaches beyond the circle. Vectors are numbered 1, 2 (components) and 3 (sum).
#include "library/simulation/cVektor.h"

#include <array>

namespace Quindel {

class cLinearkombi {
public:
    cLinearkombi();

    QString Beschriftung(int vn) const;
    void setBeschriftung(int vn, const QString& w);
    short Objekt() const { return v_[0].Objekt; }
    void setObjekt(short w);
    QString Größe(int vn) const;
    void setGröße(int vn, const QString& w);
    QString Farbe(int vn) const;
    void setFarbe(int vn, const QString& w);
    double Länge(int vn) const;
    void setLänge(int vn, double w);
    double Breite() const { return v_[0].Breite; }
    void setBreite(double w);
    QString KreisFarbe;
    // 0: the combination is not drawn at all.
    double KreisDicke = 0.0;
    double KreisRadius = 0.0;
    bool Strichel = false;
    double Richtungswinkel(int vn) const;
    void setRichtungswinkel(int vn, double w);
    double Höhenwinkel(int vn) const;
    void setHöhenwinkel(int vn, double w);
    double FußX() const { return v_[0].FußX; }
    double FußY() const { return v_[0].FußY; }
    double FußZ() const { return v_[0].FußZ; }
    void setFußX(double w);
    void setFußY(double w);
    void setFußZ(double w);
    bool Aktiv = false;
    bool Kreisberührung() const { return Kreisberührung_; }
    const cVektor& Vektor(int vn) const { return v_[static_cast<std::size_t>(vn - 1)]; }

    void Zeichnen(const Ansichtswerte& a);
    void Zeitschritt(double fx, double fy, double fz, double l1, double w1, double h1, double l2, double w2,
                     double h2);

private:
    static bool gültig(int vn) { return vn >= 1 && vn <= 3; }
    static bool teil(int vn) { return vn == 1 || vn == 2; }
    cVektor& v(int vn) { return v_[static_cast<std::size_t>(vn - 1)]; }
    const cVektor& v(int vn) const { return v_[static_cast<std::size_t>(vn - 1)]; }

    std::array<cVektor, 3> v_;
    bool Kreisberührung_ = false;
    double mitteX_ = 0.0, mitteY_ = 0.0;
};

} // namespace Quindel
