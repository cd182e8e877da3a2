#pragma once
// One rate of change: a formula whose value, times the time step, is added to one state
// quantity. Holds the coded formula (Formelcode), six stage copies of its value for the
// integration methods, and the two points with which the model diagram draws it.
#include "engine/Formelcode.h"
#include "engine/Rechenstufen.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace Applikation {

class cÄnderung : public Formelcode {
public:
    static constexpr int Stufen = Rechenstufen::Anzahl;

    cÄnderung() { eigeneZellen(); }
    cÄnderung(const cÄnderung&) = delete;
    cÄnderung& operator=(const cÄnderung&) = delete;

    bool Mehrdeutig = false;
    bool Gelöscht = false;
    Plattform::Festtext TeilModellName;
    short AnzahlExterneLinks = 0;
    short Hinzugefügt = 0;
    short Ablaufposition = 0;
    short DateiZeile = 0;
    Plattform::Festtext ZustandsName;
    // Number of the state quantity in the engine's quantity list; 0 or less for none.
    short Zustandsnummer = 0;
    Plattform::Festtext Name;
    Plattform::Festtext Formelzeichen;
    double ZeitIntervall = 0.0;
    Plattform::Festtext Rate;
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
    double KopieX(int stufe) const { return zelle(stufe)[0]; }
    double KopieY(int stufe) const { return zelle(stufe)[1]; }
    double KopieZ(int stufe) const { return zelle(stufe)[2]; }
    // Value kind of the stage's value: 1 vector, 2 scalar, other values for no value.
    int KopieV(int stufe) const { return *art(stufe); }
    void setKopieX(int stufe, double wert) { zelle(stufe)[0] = wert; }
    void setKopieY(int stufe, double wert) { zelle(stufe)[1] = wert; }
    void setKopieZ(int stufe, double wert) { zelle(stufe)[2] = wert; }
    void setKopieV(int stufe, int wert) { *art(stufe) = wert; }

    // Where stage copies 1 to 5 live: normally here; while the engine runs a compiled step
    // program, in its packed value store. Verlegen moves them there: stage 1 at werte (three
    // doubles) and art, each further stage schritt doubles and artSchritt kinds further on.
    void ZellenVerlegen(double* werte, int* art, int schritt, int artSchritt);
    void ZellenZurückholen();
    const double* KopieZelle(int stufe) const { return zelle(stufe); }

    short FehlerZahl() const { return FehlerZahl_; }
    void FehlerLöschen() { FehlerZahl_ = 0; }
    void FehlerGefunden();

private:
    void eigeneZellen();

    // Stage n's three cells and its kind. Stage 0 always lives here; stages 1 to 5 in eigene_
    // or in the step program's store (a model holds many rates, so the copies the store holds
    // are not kept twice).
    double* zelle(int stufe) const
    {
        const int n = Rechenstufen::begrenzt(stufe);
        return n == 0 ? const_cast<double*>(kopie0_) : kopien_ + (n - 1) * schritt_;
    }
    int* art(int stufe) const
    {
        const int n = Rechenstufen::begrenzt(stufe);
        return n == 0 ? const_cast<int*>(&art0_) : arten_ + (n - 1) * artSchritt_;
    }
    struct Eigene {
        double Kopie[Stufen - 1][3] = {};
        int Art[Stufen - 1] = {};
    };

    double kopie0_[3] = {};
    int art0_ = 0;
    std::int32_t schritt_ = 3;
    std::int32_t artSchritt_ = 1;
    double* kopien_ = nullptr;
    int* arten_ = nullptr;
    std::unique_ptr<Eigene> eigene_;
    short FehlerZahl_ = 0;
};

} // namespace Applikation
