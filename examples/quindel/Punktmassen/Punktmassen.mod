'Kinemora
'--------------------
'Modelldatei der Punktmassen: jede Kugel bewegt sich frei mit ihrer Geschwindigkeit. Stoßen
'zwei zusammen, koppelt die Verkehrsansicht sie: beide bekommen die gemeinsame Geschwindigkeit
'(Impulserhaltung) und die Summe der Massen. Kollision ist 1, solange ein Stoß die Kugel an
'andere oder an einen Gegenstand bindet; die Komponente schreibt es in jedem Schritt.
[Punktmasse]
Nullpunkt 0 ; 0
Zustand Position ; s ; m ; 1 ; Vektor ; 0 ; 0 ; 0 ; 2 ; 2
Zustand Geschwindigkeit ; v ; m/s ; 1 ; Vektor ; 0 ; 0 ; 0 ; 2 ; 6
Zustand Zeit ; t ; s ; 1 ; Skalar ; 0 ; ; ; 2 ; 10
Parameter Ausdehnung ; V ; m ; 1 ; Vektor ; 2 ; 2 ; 2 ; 10 ; 2
Parameter Masse ; m ; kg ; 1 ; Skalar ; 1 ; ; ; 10 ; 6
Parameter Beschleunigung ; a ; m/s^2 ; 1 ; Vektor ; 0 ; 0 ; 0 ; 6 ; 9
Parameter Kollision ; K ; ; 1 ; Skalar ; 0 ; ; ; 14 ; 2
Parameter Ausrichtung ; e ; 1 ; 1 ; Vektor ; 1 ; 0 ; 0 ; 14 ; 6
Zwischengröße Impuls ; p ; Formel ; m * v ; ; ; kg*m/s ; 1 ; Vektor ; 6 ; 6
Änderung Bewegen ; ds ; Position ; v ; 1 ; 2
Änderung Beschleunigen ; dv ; Geschwindigkeit ; a ; 1 ; 6
Änderung Ticken ; dt ; Zeit ; 1 ; 1 ; 10
Zuordnung v ; Bewegen
Zuordnung a ; Beschleunigen
Zuordnung m ; Impuls
Zuordnung v ; Impuls
