'Kinemora
'--------------------
'Modelldatei des Stoßdämpfers: ein Viertel eines Wagens, dessen Aufbau (Masse m) auf einer
'Feder (Härte D) und einem Dämpfer (c) über dem Rad sitzt. Die Komponente schreibt bei jeder
'Fahrbahnwelle die Höhe des Rades in die z-Komponente von Radposition; Feder und Dämpfer geben
'die Bewegung an den Aufbau weiter. In Ruhe trägt die Feder das Gewicht: sie ist um
'm * g / D = 0,1 m kürzer als ihre Ruhelänge.
'Federradius, Windungszahl, Kolbenlänge und Reifenradius geben der Seitenansicht ihre Maße.
[Stoßdämpfer]
Nullpunkt 0 ; 0
Zustand Position ; s ; m ; 1 ; Vektor ; 0,6 ; 0 ; 0,5 ; 2 ; 2
Zustand Geschwindigkeit ; v ; m/s ; 1 ; Vektor ; 0 ; 0 ; 0 ; 2 ; 6
Zustand Zeit ; t ; s ; 1 ; Skalar ; 0 ; ; ; 2 ; 10
Parameter Radposition ; s'Rad ; m ; 1 ; Vektor ; 0,6 ; 0 ; 0,25 ; 9 ; 2
Parameter Ruhelänge ; l'0 ; m ; 1 ; Skalar ; 0,35 ; ; ; 12 ; 2
Parameter Hochrichtung ; e ; 1 ; 1 ; Vektor ; 0 ; 0 ; 1 ; 15 ; 6
Parameter Federhärte ; D ; N/m ; 1 ; Skalar ; 24525 ; ; ; 12 ; 5
Parameter Dämpfung ; c ; kg/s ; 1 ; Skalar ; 1500 ; ; ; 12 ; 8
Parameter Masse ; m ; kg ; 1 ; Skalar ; 250 ; ; ; 9 ; 10
Parameter Fallbeschleunigung ; g ; m/s^2 ; 1 ; Skalar ; 9,81 ; ; ; 12 ; 10
Parameter Federradius ; r'F ; m ; 1 ; Skalar ; 0,05 ; ; ; 16 ; 10
Parameter Windungszahl ; n ; ; 1 ; Skalar ; 4 ; ; ; 16 ; 11
Parameter Kolbenlänge ; l'k ; m ; 1 ; Skalar ; 0,15 ; ; ; 16 ; 12
Parameter Reifenradius ; r'R ; m ; 1 ; Skalar ; 0,2 ; ; ; 16 ; 13
Zwischengröße Einfederung ; x'F ; Formel ; l'0 - s.z + s'Rad.z ; ; ; m ; 1 ; Skalar ; 9 ; 4
Zwischengröße Federkraft ; F'F ; Formel ; D * x'F * e ; ; ; N ; 1 ; Vektor ; 9 ; 6
Zwischengröße Dämpferkraft ; F'D ; Formel ; c * v.z * e ; ; ; N ; 1 ; Vektor ; 9 ; 8
Zwischengröße Beschleunigung ; a ; Formel ; ( F'F - F'D ) / m - g * e ; ; ; m/s^2 ; 1 ; Vektor ; 6 ; 7
Änderung Bewegen ; ds ; Position ; v ; 1 ; 2
Änderung Beschleunigen ; dv ; Geschwindigkeit ; a ; 1 ; 6
Änderung Ticken ; dt ; Zeit ; 1 ; 1 ; 10
Zuordnung v ; Bewegen
Zuordnung a ; Beschleunigen
Zuordnung l'0 ; Einfederung
Zuordnung s ; Einfederung
Zuordnung s'Rad ; Einfederung
Zuordnung D ; Federkraft
Zuordnung x'F ; Federkraft
Zuordnung e ; Federkraft
Zuordnung c ; Dämpferkraft
Zuordnung v ; Dämpferkraft
Zuordnung e ; Dämpferkraft
Zuordnung F'F ; Beschleunigung
Zuordnung F'D ; Beschleunigung
Zuordnung m ; Beschleunigung
Zuordnung g ; Beschleunigung
Zuordnung e ; Beschleunigung
