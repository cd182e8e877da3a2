'Kinemora
'Zwei kleine Modelle zum Aufzeichnen: drei und zwei Groessen
[Drei]
Nullpunkt 0 ; 0
Parameter Position ; r ; m ; 1 ; Vektor ; 1 ; 2 ; 3 ; 2 ; 2
Parameter Tempo ; u ; km/h ; 0,25 ; Vektor ; 0 ; 40 ; 0 ; 5 ; 5
Parameter Masse ; m ; kg ; 1 ; Skalar ; 1000 ; ; ; 8 ; 5
[Zwei]
Nullpunkt 0 ; 0
Parameter Position ; r ; m ; 1 ; Vektor ; 5 ; 6 ; 0 ; 2 ; 2
Parameter Masse ; m ; kg ; 1 ; Skalar ; 500 ; ; ; 8 ; 5
