'Kinemora
'--------------------
'Modelldatei des Stoßdämpfers: ein Viertel eines Wagens (Masse m) auf Feder und Dämpfer über
'einem Rad. Die Komponente schreibt die Höhe der Straße unter dem Rad in Radposition.z; die
'Feder drückt den Aufbau auf Ruhelänge über das Rad, der Dämpfer bremst seine Bewegung.
'Die Schwerkraft ist weggelassen: in Ruhe steht der Aufbau um l'0 über dem Rad.
[Stoßdämpfer]
Nullpunkt 0 ; 0
Zustand Position ; s ; m ; 1 ; Vektor ; 0 ; 0 ; 0,8 ; 1,5 ; 2
Zustand Geschwindigkeit ; v ; m/s ; 1 ; Vektor ; 0 ; 0 ; 0 ; 1,5 ; 6
Zustand Zeit ; t ; s ; 1 ; Skalar ; 0 ; ; ; 1,5 ; 11
Parameter Radposition ; s'Rad ; m ; 1 ; Vektor ; 0 ; 0 ; 0,3 ; 6 ; 2
Parameter Federradius ; r'F ; m ; 1 ; Skalar ; 0,075 ; ; ; 7,5 ; 9
Parameter Windungszahl ; n ; ; 1 ; Skalar ; 6 ; ; ; 7,5 ; 10
Parameter Kolbenlänge ; l'k ; m ; 1 ; Skalar ; 0,2 ; ; ; 7,5 ; 11
Parameter Ruhelänge ; l'0 ; m ; 1 ; Skalar ; 0,5 ; ; ; 6 ; 5
Parameter Reifenradius ; r'R ; m ; 1 ; Skalar ; 0,3 ; ; ; 7,5 ; 12
Parameter Straßenhöhe ; s'0 ; m ; 1 ; Skalar ; 0 ; ; ; 7,5 ; 13
Parameter Federkonstante ; D ; N/m ; 1 ; Skalar ; 20000 ; ; ; 6 ; 8
Parameter Dämpfung ; k'D ; N*s/m ; 1 ; Skalar ; 1500 ; ; ; 4,5 ; 11
Parameter Masse ; m ; kg ; 1 ; Skalar ; 300 ; ; ; 3 ; 11
Parameter Hochrichtung ; e'z ; 1 ; 1 ; Vektor ; 0 ; 0 ; 1 ; 0,5 ; 9
Zwischengröße Federkraft ; F'F ; Formel ; D * ( s'Rad.z + l'0 - s.z ) ; ; ; N ; 1 ; Skalar ; 4,5 ; 5
Zwischengröße Dämpferkraft ; F'D ; Formel ; k'D * v.z ; ; ; N ; 1 ; Skalar ; 3,5 ; 8
Zwischengröße Beschleunigung ; a ; Formel ; ( F'F - F'D ) / m * e'z ; ; ; m/s^2 ; 1 ; Vektor ; 3 ; 6
Änderung Bewegen ; ds ; Position ; v ; 0,5 ; 2
Änderung Beschleunigen ; dv ; Geschwindigkeit ; a ; 0,5 ; 6
Änderung Ticken ; dt ; Zeit ; 1 ; 0,5 ; 11
Zuordnung v ; Bewegen
Zuordnung a ; Beschleunigen
Zuordnung s'Rad ; Federkraft
Zuordnung l'0 ; Federkraft
Zuordnung s ; Federkraft
Zuordnung D ; Federkraft
Zuordnung k'D ; Dämpferkraft
Zuordnung v ; Dämpferkraft
Zuordnung F'F ; Beschleunigung
Zuordnung F'D ; Beschleunigung
Zuordnung m ; Beschleunigung
Zuordnung e'z ; Beschleunigung
