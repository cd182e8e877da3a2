'Kinemora
'--------------------
'Modelldatei des Getriebes: ein Wagen (Fahrzeug) mit Motor, Kupplung und Schaltgetriebe
'(Antrieb). Kupplung 0 heißt eingekuppelt, 1 ganz getreten: dazwischen mischt sich die
'Drehzahl, die das Rad über Getriebe und Achse vorgibt, mit der frei drehenden des Motors.
'Das Motordrehmoment ist die Volllast-Kennlinie bei der momentanen Drehzahl (Tabelle über der
'Tourenzahl in 1/min); am Rad kommt davon der Anteil Gas mal eingekuppelt an, übersetzt.
'Zuordnungen nennen ihr Ziel beim Namen; Formeln kennen nur Namen ohne Umlaute.
[Fahrzeug]
Nullpunkt 0 ; 0
Einbinden Antrieb
Zustand Position ; s ; m ; 1 ; Vektor ; 15 ; 0 ; 1,75 ; 1 ; 2
Zustand Geschwindigkeit ; v ; km/h ; 3,6 ; Vektor ; 0 ; 0 ; 0 ; 1 ; 6
Zustand Zeit ; t ; s ; 1 ; Skalar ; 0 ; ; ; 1 ; 11
Parameter Ausdehnung ; V ; m ; 1 ; Vektor ; 4,2 ; 1,8 ; 1,3 ; 5,5 ; 11
Parameter Fahrtrichtung ; e ; 1 ; 1 ; Vektor ; 1 ; 0 ; 0 ; 5,5 ; 2
Parameter Bremse ; B ; ; 1 ; Skalar ; 0 ; ; ; 4,5 ; 11
Parameter Masse ; m ; kg ; 1 ; Skalar ; 1200 ; ; ; 2,5 ; 11
Parameter Bremskraft ; F'Bmax ; N ; 1 ; Skalar ; 10000 ; ; ; 4,5 ; 12
Parameter Luftwiderstand ; c'L ; kg/m ; 1 ; Skalar ; 0,4 ; ; ; 3,5 ; 12
Zwischengröße Ausrichtung ; w ; Formel ; e ; ; ; ; 1 ; Vektor ; 5,5 ; 4
Referenz Zugkraft ; F'Z ; Antrieb ; Antriebskraft ; 4,5 ; 6
Zwischengröße Tempo ; v'B ; Formel ; v.b ; ; ; m/s ; 1 ; Skalar ; 2,5 ; 4
Zwischengröße Bremswunsch ; F'BW ; Formel ; B * F'Bmax ; ; ; N ; 1 ; Skalar ; 4,5 ; 10
Verzweigung Bremskraftwirkung ; F'B ; N ; 1 ; Skalar ; v'B ; > ; 0,1 ; F'BW ; 0 ; 4 ; 9
Zwischengröße Beschleunigung ; a ; Formel ; ( F'Z - F'B - c'L * v'B ^ 2 ) / m * w ; ; ; m/s^2 ; 1 ; Vektor ; 2,5 ; 8
Änderung Fahren ; ds ; Position ; v ; 0,5 ; 2
Änderung Beschleunigen ; dv ; Geschwindigkeit ; a ; 0,5 ; 6
Änderung Ticken ; dt ; Zeit ; 1 ; 0,5 ; 11
Zuordnung v ; Fahren
Zuordnung a ; Beschleunigen
Zuordnung e ; Ausrichtung
Zuordnung v ; Tempo
Zuordnung B ; Bremswunsch
Zuordnung F'Bmax ; Bremswunsch
Zuordnung v'B ; Bremskraftwirkung
Zuordnung F'BW ; Bremskraftwirkung
Zuordnung F'Z ; Beschleunigung
Zuordnung F'B ; Beschleunigung
Zuordnung c'L ; Beschleunigung
Zuordnung v'B ; Beschleunigung
Zuordnung m ; Beschleunigung
Zuordnung w ; Beschleunigung
[Antrieb]
Nullpunkt 0 ; 0
Parameter Gas ; G ; ; 1 ; Skalar ; 0 ; ; ; 1 ; 2
Parameter Kupplung ; k ; ; 1 ; Skalar ; 0 ; ; ; 1 ; 5
Parameter Schaltstufe ; N ; ; 1 ; Skalar ; 1 ; ; ; 1 ; 8
Parameter Minimaldrehzahl ; n'min ; U/min ; 60 ; Skalar ; 1000 ; ; ; 7 ; 2
Parameter Maximaldrehzahl ; n'max ; U/min ; 60 ; Skalar ; 6000 ; ; ; 7 ; 3
Parameter Leerlaufdrehzahl ; n'L ; U/min ; 60 ; Skalar ; 800 ; ; ; 2,5 ; 2
Parameter Höchstdrehzahl ; n'H ; U/min ; 60 ; Skalar ; 6500 ; ; ; 3,5 ; 2
Parameter Achsübersetzung ; i'A ; ; 1 ; Skalar ; 3,5 ; ; ; 5,5 ; 10
Parameter Reifenradius ; r'R ; m ; 1 ; Skalar ; 0,3 ; ; ; 7 ; 10
Referenz Fahrzeugtempo ; v'F ; Fahrzeug ; Tempo ; 7 ; 12
Zwischengröße Raddrehzahl ; n'Rad ; Formel ; v'F / ( 2 * 3,14159265358979 * r'R ) ; ; ; U/min ; 60 ; Skalar ; 5,5 ; 12
Zwischengröße Übersetzung ; i ; Tabelle ; Schaltstufe ; Übersetzung.tab ; Sportwagen ; ; 1 ; Skalar ; 2,5 ; 8
Zwischengröße Kopplungsdrehzahl ; n'K ; Formel ; n'Rad * i * i'A ; ; ; U/min ; 60 ; Skalar ; 4 ; 10
Zwischengröße Freidrehzahl ; n'F ; Formel ; n'L + G * ( n'H - n'L ) ; ; ; U/min ; 60 ; Skalar ; 2,5 ; 4
Zwischengröße Motordrehzahl ; n'Motor ; Formel ; ( 1 - k ) * n'K + k * n'F ; ; ; U/min ; 60 ; Skalar ; 2,5 ; 6
Zwischengröße Tourenzahl ; n'T ; Formel ; n'Motor * 60 ; ; ; 1/min ; 1 ; Skalar ; 4 ; 4
Zwischengröße Motordrehmoment ; M'Motor ; Tabelle ; Tourenzahl ; Motordrehmoment.tab ; Sportwagen ; N*m ; 1 ; Skalar ; 4 ; 6
Zwischengröße Raddrehmoment ; M'Rad ; Formel ; G * M'Motor * i * i'A * ( 1 - k ) ; ; ; N*m ; 1 ; Skalar ; 5,5 ; 7
Zwischengröße Antriebskraft ; F'A ; Formel ; M'Rad / r'R ; ; ; N ; 1 ; Skalar ; 7 ; 7
Zuordnung v'F ; Raddrehzahl
Zuordnung r'R ; Raddrehzahl
Zuordnung N ; Übersetzung
Zuordnung n'Rad ; Kopplungsdrehzahl
Zuordnung i ; Kopplungsdrehzahl
Zuordnung i'A ; Kopplungsdrehzahl
Zuordnung n'L ; Freidrehzahl
Zuordnung G ; Freidrehzahl
Zuordnung n'H ; Freidrehzahl
Zuordnung k ; Motordrehzahl
Zuordnung n'K ; Motordrehzahl
Zuordnung n'F ; Motordrehzahl
Zuordnung n'Motor ; Tourenzahl
Zuordnung n'T ; Motordrehmoment
Zuordnung G ; Raddrehmoment
Zuordnung M'Motor ; Raddrehmoment
Zuordnung i ; Raddrehmoment
Zuordnung i'A ; Raddrehmoment
Zuordnung k ; Raddrehmoment
Zuordnung M'Rad ; Antriebskraft
Zuordnung r'R ; Antriebskraft
'Das Fahrzeug der Fahrzeugauswahl: es steht; Position, Ausrichtung und Ausdehnung geben
'seiner Zeichnung Ort, Richtung und Größe, die übrigen Werte nennen die Einheiten der
'Beschreibung.
[Bewegung]
Nullpunkt 0 ; 0
Parameter Position ; r ; m ; 1 ; Vektor ; 0 ; 0 ; 0 ; 2 ; 2
Parameter Ausrichtung ; e ; 1 ; 1 ; Vektor ; 1 ; 0 ; 0 ; 6 ; 2
Parameter Ausdehnung ; l ; m ; 1 ; Vektor ; 4,2 ; 1,8 ; 1,3 ; 10 ; 2
Parameter Masse ; m ; kg ; 1 ; Skalar ; 1200 ; ; ; 2 ; 6
Parameter Luftwiderstand ; c'L ; kg/m ; 1 ; Skalar ; 0,4 ; ; ; 6 ; 6
