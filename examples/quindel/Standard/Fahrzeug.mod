'Kinemora
'--------------------
'Modelldatei der Fahrzeugauswahl: ein Fahrzeug, das steht. Masse und Ausdehnung
'beschreiben es, Position, Ausrichtung und Ausdehnung geben seiner Zeichnung Ort,
'Richtung und Größe.
[Bewegung]
Nullpunkt 0 ; 0
Parameter Position ; r ; m ; 1 ; Vektor ; 0 ; 0 ; 0 ; 2 ; 2
Parameter Ausrichtung ; e ; 1 ; 1 ; Vektor ; 1 ; 0 ; 0 ; 6 ; 2
Parameter Ausdehnung ; l ; m ; 1 ; Vektor ; 4 ; 1,8 ; 1,4 ; 10 ; 2
Parameter Masse ; m ; kg ; 1 ; Skalar ; 1000 ; ; ; 2 ; 6
Parameter Leistung ; P ; kW ; 1000 ; Skalar ; 50 ; ; ; 6 ; 6
