#pragma once
// One rate of change: a formula whose value, times the time step, is added to one state
// quantity. Holds the coded formula (Formelcode), six stage copies of its value for the
// integration methods, and the two points with which the model diagram draws it.
#include "engine/Formelcode.h"

#include <QString>

namespace Applikation {

class cÄnderung : public Formelcode {
public:
    static constexpr int Stufen = 6;

    bool Mehrdeutig = false;
    bool Gelöscht = false;
    QString TeilModellName;
    short AnzahlExterneLinks = 0;
    short Hinzugefügt = 0;
    short Ablaufposition = 0;
    short DateiZeile = 0;
    QString ZustandsName;
    // Number of the state quantity in the engine's quantity list; 0 or less for none.
    short Zustandsnummer = 0;
    QString Name;
    QString Formelzeichen;
    double ZeitIntervall = 0.0;
    QString Rate;
    double SymbolX = 0.0;
    double SymbolY = 0.0;
    double Symbol2X = 0.0;
    double Symbol2Y = 0.0;
    bool AlsZiel = false;
    // The control library counts the assignments that end at the rate (16 bits).
    short AlsZielAnzahl = 0;

    // The model line was only partly read (a syntax error): the write-back keeps the user's
    // original line instead of this element.
    bool Unvollständig = false;

    // Stage copies 0..5; an index below 0 is taken as 0, one above 5 as 5.
    double KopieX(int stufe) const { return KopieX_[stufeBegrenzt(stufe)]; }
    double KopieY(int stufe) const { return KopieY_[stufeBegrenzt(stufe)]; }
    double KopieZ(int stufe) const { return KopieZ_[stufeBegrenzt(stufe)]; }
    // Value kind of the stage's value: 1 vector, 2 scalar, other values for no value.
    int KopieV(int stufe) const { return KopieV_[stufeBegrenzt(stufe)]; }
    void setKopieX(int stufe, double wert) { KopieX_[stufeBegrenzt(stufe)] = wert; }
    void setKopieY(int stufe, double wert) { KopieY_[stufeBegrenzt(stufe)] = wert; }
    void setKopieZ(int stufe, double wert) { KopieZ_[stufeBegrenzt(stufe)] = wert; }
    void setKopieV(int stufe, int wert) { KopieV_[stufeBegrenzt(stufe)] = wert; }

    short FehlerZahl() const { return FehlerZahl_; }
    void FehlerLöschen() { FehlerZahl_ = 0; }
    void FehlerGefunden();

    static int stufeBegrenzt(int stufe) { return stufe < 0 ? 0 : (stufe > 5 ? 5 : stufe); }

private:
    double KopieX_[Stufen] = {};
    double KopieY_[Stufen] = {};
    double KopieZ_[Stufen] = {};
    int KopieV_[Stufen] = {};
    short FehlerZahl_ = 0;
};

} // namespace Applikation
