#pragma once
// Fixture for engine tests that build their models from model lines: every test starts and
// ends with empty stores and default settings.
#include "engine/cBerechnung.h"
#include "tests/LeereRaeume.h"

namespace Applikation {

class EngineModell : public LeereRäume {
protected:
    void SetUp() override
    {
        LeereRäume::SetUp();
        // The models are read as written: no assignments are made or removed on the way,
        // which would rewrite the store in another order.
        mDefinitionen::ZuordnungenAutomatisch = 0;
    }

    // A main model "Auto" of five quantities, one rate of change and one assignment:
    // 1 Geschwindigkeit  state, scalar, km/h, SI factor 3,6, start 36, individual
    // 2 Weg              parameter, vector (1; 2; 3) m
    // 3 Beschleunigung   formula quantity, scalar
    // 4 Auswahl          branch, scalar
    // 5 Fremd            reference to another scene object
    static void autoModell()
    {
        zeilen("Auto", {"Nullpunkt = 1;2",
                        "Zustand = Geschwindigkeit;v;km/h;3,6;Skalar;Individuell;36;;;1;2",
                        "Parameter = Weg;s;m;1;Vektor;;1;2;3;5;6",
                        "Zwischengröße = Beschleunigung;a;Formel;v * 2;;;m/s^2;1;Skalar;7;8",
                        "Verzweigung = Auswahl;w;m;1;Skalar;v;>=;1;v;0;9;10",
                        "Referenz = Fremd;f;Anhänger;Hänger;Last;;11;12",
                        "Änderung = Beschleunigen;dv;Geschwindigkeit;a;3;4",
                        "Zuordnung = v;Beschleunigung;0,25;0,75"});
    }
};

} // namespace Applikation
