'Kinemora
'Zwei Kugeln fuer Stoss, Strassenhaftung und Pfeile; das Tempo in km/h
[Kugel]
Nullpunkt 0 ; 0
Parameter Position ; r ; m ; 1 ; Vektor ; 0 ; 0 ; 0 ; 2 ; 2
Parameter Ausrichtung ; e ; 1 ; 1 ; Vektor ; 1 ; 0 ; 0 ; 5 ; 2
Parameter Ausdehnung ; l ; m ; 1 ; Vektor ; 4 ; 2 ; 1 ; 8 ; 2
Parameter Geschwindigkeit ; v ; m/s ; 1 ; Vektor ; 0 ; 0 ; 0 ; 2 ; 5
Parameter Tempo ; u ; km/h ; 0,25 ; Vektor ; 0 ; 40 ; 0 ; 5 ; 5
Parameter Masse ; m ; kg ; 1 ; Skalar ; 1000 ; ; ; 8 ; 5
Parameter Straßenhaftung ; h ; 1 ; 1 ; Skalar ; 0,5 ; ; ; 2 ; 8
