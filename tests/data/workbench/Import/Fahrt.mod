' Fahrt, ein Modell der ersten Ausgabe.

Parameter Geschwindigkeit;v;m/s;1;Skalar;3;0;0;2;2
Zustand = Weg;s;m;1;Skalar;0;0;0;5;2
Änderung Weg änderung;ds;Weg;v;4;2
