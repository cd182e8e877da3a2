'Kinemora
'--------------------
'Modelldatei: ein Wagen, 4 m lang, 2 m breit, 1,5 m hoch, nach Osten ausgerichtet
[Wagen]
Nullpunkt 0 ; 0
Parameter Position ; r ; m ; 1 ; Vektor ; 5 ; 3 ; 1 ; 2 ; 2
Parameter Ausrichtung ; e ; 1 ; 1 ; Vektor ; 1 ; 0 ; 0 ; 5 ; 2
Parameter Ausdehnung ; l ; m ; 1 ; Vektor ; 4 ; 2 ; 1,5 ; 8 ; 2
