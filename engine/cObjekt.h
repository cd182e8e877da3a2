#pragma once
// One object of the three-dimensional scene: owns the engine of its model, names the drawing
// that shows it and the quantities that place it, and carries its colour.
#include "engine/cBerechnung.h"

#include <QString>
#include <QStringList>
#include <vector>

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
    // Lines of its record in the configuration file that held a number too large for a
    // double: given back as they stood on saving.
    QStringList BehalteneZeilen;

    short FarbeRot() const { return FarbeRot_; }
    short FarbeGrün() const { return FarbeGrün_; }
    short FarbeBlau() const { return FarbeBlau_; }
    void setFarbeRot(short wert) { FarbeRot_ = wert; }
    void setFarbeGrün(short wert) { FarbeGrün_ = wert; }
    void setFarbeBlau(short wert) { FarbeBlau_ = wert; }

    // Individual values of this object, kept in the order of their arrival: start values in
    // the quantity's unit and reference settings for one quantity name each.
    void DateiWerteLöschen();
    void DateiWertZuweisen(const QString& wGrößenName, double x, double y, double z,
                           const QString& RefObjekt, const QString& RefModell,
                           const QString& RefGröße);
    short AnzahlDateiWerte() const { return static_cast<short>(DateiWerte_.size()); }
    // Applies the individual values to the engine: every quantity marked "Individuell" takes
    // the records of its exact name, in list order, as start and current values and as
    // reference settings.
    void DateiWerteAnwenden();

private:
    struct DateiWert {
        QString GrößenName;
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        QString RefObjekt;
        QString RefModell;
        QString RefGröße;
    };

    std::vector<DateiWert> DateiWerte_;
    short FarbeRot_ = 0;
    short FarbeGrün_ = 0;
    short FarbeBlau_ = 0;
};

} // namespace Applikation
