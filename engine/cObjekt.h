#pragma once
// One object of the three-dimensional scene: owns the engine of its model, names the drawing
// that shows it and the quantities that place it, and carries its colour.
#include "engine/cBerechnung.h"

#include <QString>

namespace Applikation {

class cObjekt {
public:
    cObjekt() = default;
    cObjekt(const cObjekt&) = delete;
    cObjekt& operator=(const cObjekt&) = delete;

    cBerechnung Berechnung;
    short NrPosition = 0;
    short NrGeschwindigkeit = 0;
    QString ZeichnungsName;
    QString ObjektName;
    QString GrößePosition = QStringLiteral("Position");
    QString GrößeRichtung = QStringLiteral("Richtung");
    QString GrößeDrehwinkel = QStringLiteral("Drehwinkel");
    QString GrößeAusdehnung;

    short FarbeRot() const { return FarbeRot_; }
    short FarbeGrün() const { return FarbeGrün_; }
    short FarbeBlau() const { return FarbeBlau_; }
    void setFarbeRot(short wert) { FarbeRot_ = wert; }
    void setFarbeGrün(short wert) { FarbeGrün_ = wert; }
    void setFarbeBlau(short wert) { FarbeBlau_ = wert; }

    // Applies the individual values read from the configuration to the engine.
    void DateiWerteAnwenden();

private:
    short FarbeRot_ = 0;
    short FarbeGrün_ = 0;
    short FarbeBlau_ = 0;
};

} // namespace Applikation
