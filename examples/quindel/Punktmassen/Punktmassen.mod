'Kinemora
'--------------------
'Modelldatei der Punktmassen: jede Kugel bewegt sich frei mit ihrer Geschwindigkeit. Stoßen
'zwei zusammen, koppelt die Verkehrsansicht sie: beide bekommen die gemeinsame Geschwindigkeit
'(Impulserhaltung) und die Summe der Massen. Kollision ist 1, solange ein Stoß die Kugel an
'andere oder an einen Gegenstand bindet; die Komponente schreibt es in jedem Schritt.
[Punktmasse]
Nullpunkt 0 ; 0
Zustand Position ; s ; m ; 1 ; Vektor ; 0 ; 0 ; 0 ; 1 ; 2
Zustand Geschwindigkeit ; v ; m/s ; 1 ; Vektor ; 0 ; 0 ; 0 ; 1 ; 6
Zustand Zeit ; t ; s ; 1 ; Skalar ; 0 ; ; ; 1 ; 10
Parameter Ausdehnung ; V ; m ; 1 ; Vektor ; 2 ; 2 ; 2 ; 5 ; 2
Parameter Masse ; m ; kg ; 1 ; Skalar ; 1 ; ; ; 5 ; 6
Parameter Beschleunigung ; a ; m/s^2 ; 1 ; Vektor ; 0 ; 0 ; 0 ; 3 ; 9
Parameter Kollision ; K ; ; 1 ; Skalar ; 0 ; ; ; 7 ; 2
Parameter Ausrichtung ; e ; 1 ; 1 ; Vektor ; 1 ; 0 ; 0 ; 7 ; 6
Zwischengröße Impuls ; p ; Formel ; m * v ; ; ; kg*m/s ; 1 ; Vektor ; 3 ; 6
Änderung Bewegen ; ds ; Position ; v ; 0,5 ; 2
Änderung Beschleunigen ; dv ; Geschwindigkeit ; a ; 0,5 ; 6
Änderung Ticken ; dt ; Zeit ; 1 ; 0,5 ; 10
Zuordnung v ; Bewegen
Zuordnung a ; Beschleunigen
Zuordnung m ; Impuls
Zuordnung v ; Impuls
