'Kinemora
'--------------------
'Modelldatei: ein Fahrzeug mit Antrieb, zum Zeichnen der Modellansicht
[Fahrzeug]
Nullpunkt 0 ; 0
Einbinden Antrieb
Zustand Weg ; s ; m ; 1 ; Skalar ; 12,34567 ; ; ; 3 ; 2
Zustand Geschwindigkeit ; v ; m/s ; 1 ; Skalar ; 5 ; ; ; 3 ; 5
Parameter Masse ; m ; kg ; 1 ; Skalar ; 800 ; ; ; 7 ; 2
Zwischengröße Reibung ; f ; Tabelle ; v ; Reifen.tab ; Standard ; 1 ; 1 ; Skalar ; 7 ; 5
Zwischengröße Kraft ; F ; Formel ; m*a ; ; ; N ; 1 ; Skalar ; 5 ; 7
Verzweigung Bremse ; b ; ; 1 ; Skalar ; v ; > ; m ; s ; v ; 9 ; 7
Referenz Leistung ; P ; Antrieb ; Leistung ; 9 ; 3
Änderung Tempo ; ds ; Weg ; v ; 1 ; 2
Zuordnung v ; ds
[Antrieb]
Parameter Leistung ; P ; W ; 1 ; Skalar ; 50000 ; ; ; 2 ; 2
