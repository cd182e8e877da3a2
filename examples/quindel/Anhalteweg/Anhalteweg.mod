'Kinemora
'--------------------
'Modelldatei des Anhaltewegs: ein Fahrzeug fährt mit seinem Starttempo geradeaus; mit
'Bremse 1 verzögert es mit der Haftgrenze, die die Komponente aus der Eingabe der
'Bremsverzögerung setzt. Die Energie ist die Bewegungsenergie m / 2 * v ^ 2.
[Bewegung]
Nullpunkt 0 ; 0
Zustand Position ; s ; m ; 1 ; Vektor ; 0 ; 0 ; 0 ; 1 ; 2
Zustand Geschwindigkeit ; v ; km/h ; 3,6 ; Vektor ; 70 ; 0 ; 0 ; 1 ; 6
Zustand Zeit ; t ; s ; 1 ; Skalar ; 0 ; ; ; 1 ; 10
Parameter Ausdehnung ; V ; m ; 1 ; Vektor ; 2,2 ; 0,8 ; 1,3 ; 6 ; 10
Parameter Ausrichtung ; w ; 1 ; 1 ; Vektor ; 1 ; 0 ; 0 ; 6 ; 2
Parameter Bremse ; B ; ; 1 ; Skalar ; 0 ; ; ; 4,5 ; 10
Parameter Haftgrenze ; a'Haft ; m/s^2 ; 1 ; Skalar ; 7 ; ; ; 6 ; 6
Parameter Masse ; m ; kg ; 1 ; Skalar ; 250 ; ; ; 3 ; 10
Zwischengröße Verzögerung ; a ; Formel ; - B * a'Haft * w ; ; ; m/s^2 ; 1 ; Vektor ; 3,5 ; 6
Zwischengröße Energie ; E'kin ; Formel ; m / 2 * v ^ 2 ; ; ; J ; 1 ; Skalar ; 2,5 ; 9
Änderung Fahren ; ds ; Position ; v ; 0,5 ; 2
Änderung Bremsen ; dv ; Geschwindigkeit ; a ; 0,5 ; 6
Änderung Ticken ; dt ; Zeit ; 1 ; 0,5 ; 10
Zuordnung v ; Fahren
Zuordnung a ; Bremsen
Zuordnung B ; Verzögerung
Zuordnung a'Haft ; Verzögerung
Zuordnung w ; Verzögerung
Zuordnung m ; Energie
Zuordnung v ; Energie
