#pragma once
// Fixture for the model editor's tests: every test starts and ends with empty stores, default
// settings and no engines; the model they work on is built from its model lines.
#include "engine/cObjekt.h"
#include "engine/mBerechnung.h"
#include "run/mModellraumAktualisieren.h"
#include "stores/mModellraum.h"
#include "tests/LeereRaeume.h"

#include <QStringList>

namespace Applikation {

class Wegmodell : public LeereRäume {
protected:
    void SetUp() override
    {
        LeereRäume::SetUp();
        mBerechnung::zurücksetzen();
    }
    void TearDown() override
    {
        mBerechnung::zurücksetzen();
        LeereRäume::TearDown();
    }

    // Model "M": a state and its rate, a parameter, an intermediate quantity and a branch, drawn
    // with its origin at (1, 1) cm, and the further lines "Art = Inhalt" after them. The new
    // scene object "Auto" reads it; its engine is built and computes time 0.
    static cBerechnung& wegmodellLaden(const QStringList& weitere)
    {
        zeilen("M", {"Nullpunkt = 1;1",
                     "Zustand = Weg; s; m; 1; Skalar; ; 0; 0; 0; 3; 1",
                     "Parameter = Tempo; v; m/s; 1; Skalar; Individuell; 2; 0; 0; 1; 3",
                     "Zwischengröße = Doppelt; w; Formel; 2 * v; ; ; m/s; 1; Skalar; 3; 3",
                     "Verzweigung = Wahl; a; m/s; 1; Skalar; v; >; 0; v; w; 5; 3",
                     "Änderung = Wegänderung; ds; Weg; a; 1; 1"});
        zeilen("M", weitere);
        cBerechnung& e = objekt("Auto", "M").Berechnung;
        mModellraum::AlleModelleNeuEinlesen(false);
        e.Zeitschritt(0.0);
        return e;
    }
};

} // namespace Applikation
