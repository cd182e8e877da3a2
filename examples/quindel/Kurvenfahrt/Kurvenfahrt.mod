'Kinemora
'--------------------
'Modelldatei der Kurvenfahrt: ein Auto, das Gas, Bremse und Lenkung aus der Steuerung
'bekommt. Der Kurs k dreht sich mit dem Lenkeinschlag; die Geschwindigkeit folgt ihm, weil
'die Querbeschleunigung sie mit derselben Winkelgeschwindigkeit dreht.
'Formeln kennen nur Namen aus Buchstaben ohne Umlaute: die Straßenhaftung steht daher im
'Teilmodell Straße und kommt über die Referenz h in die Formeln.
'Eine Zuordnung nennt ihr Ziel beim Namen: ein Formelzeichen, das auch als Argument einer
'Verzweigung vorkommt, würde die Verzweigung treffen.
[Fahrzeug]
Nullpunkt 0 ; 0
Einbinden Straße
Zustand Position ; s ; m ; 1 ; Vektor ; 0 ; 0 ; 0 ; 1 ; 2
Zustand Geschwindigkeit ; v ; km/h ; 3,6 ; Vektor ; 0 ; 0 ; 0 ; 1 ; 6
Zustand Zeit ; t ; s ; 1 ; Skalar ; 0 ; ; ; 1 ; 10
Zustand Kurs ; k ; 1 ; 1 ; Vektor ; 1 ; 0 ; 0 ; 6 ; 2
Parameter Ausdehnung ; V ; m ; 1 ; Vektor ; 4 ; 1,8 ; 1,3 ; 8 ; 10
Parameter Gas ; G'User ; ; 1 ; Skalar ; 0 ; ; ; 4,5 ; 9
Parameter Bremse ; B ; ; 1 ; Skalar ; 0 ; ; ; 3 ; 10
Parameter Lenkung ; L ; ; 1 ; Skalar ; 0 ; ; ; 7 ; 7
Parameter Wendekreis ; R ; m ; 1 ; Skalar ; 5 ; ; ; 8 ; 7
Parameter Bremsverzögerung ; b'max ; m/s^2 ; 1 ; Skalar ; 9 ; ; ; 2 ; 12
Parameter Luftwiderstand ; c'L ; 1/m ; 1 ; Skalar ; 0,002 ; ; ; 5 ; 12
Referenz Haftung ; h ; Straße ; Straßenhaftung ; 7 ; 4
Zwischengröße Ausrichtung ; w ; Formel ; k.w ; ; ; ; 1 ; Vektor ; 6 ; 5
Zwischengröße Tempo ; v'B ; Formel ; v.b ; ; ; m/s ; 1 ; Skalar ; 3 ; 4
Zwischengröße Antrieb ; a'A ; Tabelle ; Tempo ; Kurvenfahrt.tab ; Sportwagen ; m/s^2 ; 1 ; Skalar ; 4,5 ; 6
Zwischengröße Bremswunsch ; a'B ; Formel ; B * b'max ; ; ; m/s^2 ; 1 ; Skalar ; 3 ; 12
Verzweigung Bremsung ; a'b ; m/s^2 ; 1 ; Skalar ; v'B ; > ; 0,1 ; a'B ; 0 ; 4 ; 11
Zwischengröße Parallelbeschleunigung ; a'p ; Formel ; ( G'User * a'A - a'b - c'L * v'B ^ 2 ) * w ; ; ; m/s^2 ; 1 ; Vektor ; 4,5 ; 8
Zwischengröße Querbeschleunigung ; a'q ; Formel ; v'B ^ 2 * L / R * w.s ; ; ; m/s^2 ; 1 ; Vektor ; 6 ; 8
Zwischengröße Haftwert ; a'H ; Formel ; h * 9,81 ; ; ; m/s^2 ; 1 ; Skalar ; 7 ; 2
Verzweigung Haftgrenze ; a'Haft ; m/s^2 ; 1 ; Skalar ; h ; > ; 0 ; a'H ; 0 ; 8 ; 2
Änderung Fahren ; ds ; Position ; v ; 0,5 ; 2
Änderung Beschleunigen ; dv ; Geschwindigkeit ; a'p + a'q ; 0,5 ; 6
Änderung Ticken ; dt ; Zeit ; 1 ; 0,5 ; 10
Änderung Drehen ; dk ; Kurs ; v'B * L / R * k.s ; 5,5 ; 2
Zuordnung v ; Fahren
Zuordnung a'p ; Beschleunigen
Zuordnung a'q ; Beschleunigen
Zuordnung v'B ; Drehen
Zuordnung L ; Drehen
Zuordnung R ; Drehen
Zuordnung k ; Drehen
Zuordnung k ; Ausrichtung
Zuordnung v ; Tempo
Zuordnung v'B ; Antrieb
Zuordnung B ; Bremswunsch
Zuordnung b'max ; Bremswunsch
Zuordnung G'User ; Parallelbeschleunigung
Zuordnung a'A ; Parallelbeschleunigung
Zuordnung a'b ; Parallelbeschleunigung
Zuordnung c'L ; Parallelbeschleunigung
Zuordnung v'B ; Parallelbeschleunigung
Zuordnung w ; Parallelbeschleunigung
Zuordnung v'B ; Querbeschleunigung
Zuordnung L ; Querbeschleunigung
Zuordnung R ; Querbeschleunigung
Zuordnung w ; Querbeschleunigung
Zuordnung h ; Haftwert
Zuordnung v'B ; Bremsung
Zuordnung a'B ; Bremsung
Zuordnung h ; Haftgrenze
Zuordnung a'H ; Haftgrenze
[Straße]
Nullpunkt 7 ; 0
Parameter Straßenhaftung ; h'Straße ; ; 1 ; Skalar ; 0,8 ; ; ; 1,5 ; 2
'Das Fahrzeug der Fahrzeugauswahl: es steht; Position, Ausrichtung und Ausdehnung geben
'seiner Zeichnung Ort, Richtung und Größe, die übrigen Werte nennen die Einheiten der
'Beschreibung.
[Bewegung]
Nullpunkt 0 ; 0
Parameter Position ; r ; m ; 1 ; Vektor ; 0 ; 0 ; 0 ; 2 ; 2
Parameter Ausrichtung ; e ; 1 ; 1 ; Vektor ; 1 ; 0 ; 0 ; 6 ; 2
Parameter Ausdehnung ; l ; m ; 1 ; Vektor ; 4,2 ; 1,8 ; 1,3 ; 10 ; 2
Parameter Wendekreis ; R ; m ; 1 ; Skalar ; 5 ; ; ; 2 ; 6
Parameter Bremsverzögerung ; b'max ; m/s^2 ; 1 ; Skalar ; 9 ; ; ; 6 ; 6
Parameter Luftwiderstand ; c'L ; 1/m ; 1 ; Skalar ; 0,002 ; ; ; 10 ; 6
