'Kinemora
'--------------------
'Modelldatei des Getriebes: ein Fahrzeug auf gerader Straße. Der Motor gibt sein Drehmoment
'aus der Motorkennlinie (Tabelle über der Drehzahl), das Getriebe übersetzt es mit der
'Übersetzung des eingelegten Gangs (Tabelle über der Schaltstufe, Gang 0 ist der Leerlauf)
'auf die Räder. Die Kupplung k (0 offen, 1 geschlossen) mischt die Drehzahl, die die Räder
'dem Motor aufzwingen, mit der Drehzahl des frei drehenden Motors.
'Drehzahlen werden in U / min gezeigt und in Umdrehungen je Sekunde gerechnet.
[Fahrzeug]
Nullpunkt 0 ; 0
Einbinden Antrieb
[Antrieb]
Nullpunkt 0 ; 0
Zustand Position ; s ; m ; 1 ; Vektor ; 0 ; 0 ; 0 ; 2 ; 2
Zustand Geschwindigkeit ; v ; km/h ; 3,6 ; Vektor ; 0 ; 0 ; 0 ; 2 ; 6
Zustand Zeit ; t ; s ; 1 ; Skalar ; 0 ; ; ; 2 ; 10
Parameter Richtung ; e ; ; 1 ; Vektor ; 1 ; 0 ; 0 ; 5 ; 2
Parameter Ausdehnung ; V ; m ; 1 ; Vektor ; 4 ; 1,8 ; 1,3 ; 18 ; 12
Parameter Gas ; G ; ; 1 ; Skalar ; 0 ; ; ; 10 ; 2
Parameter Bremse ; B ; ; 1 ; Skalar ; 0 ; ; ; 5 ; 12
Parameter Kupplung ; k ; ; 1 ; Skalar ; 0 ; ; ; 14 ; 2
Parameter Schaltstufe ; N ; ; 1 ; Skalar ; 0 ; ; ; 16 ; 4
Parameter Minimaldrehzahl ; n'min ; U / min ; 60 ; Skalar ; 1000 ; ; ; 8 ; 2
Parameter Maximaldrehzahl ; n'max ; U / min ; 60 ; Skalar ; 6000 ; ; ; 12 ; 2
Parameter Masse ; m ; kg ; 1 ; Skalar ; 1200 ; ; ; 9 ; 12
Parameter Radius ; r ; m ; 1 ; Skalar ; 0,3 ; ; ; 14 ; 12
Parameter Bremsverzögerung ; b'max ; m/s^2 ; 1 ; Skalar ; 9 ; ; ; 3 ; 12
Parameter Luftwiderstand ; c'L ; 1/m ; 1 ; Skalar ; 0,002 ; ; ; 7 ; 12
Zwischengröße Ausrichtung ; w ; Formel ; e ; ; ; ; 1 ; Vektor ; 5 ; 4
Zwischengröße Tempo ; v'B ; Formel ; v.b ; ; ; m/s ; 1 ; Skalar ; 5 ; 7
Zwischengröße Raddrehzahl ; n'Rad ; Formel ; v'B / ( 6,2832 * r ) ; ; ; U / min ; 60 ; Skalar ; 14 ; 9
Zwischengröße Übersetzung ; i ; Tabelle ; Schaltstufe ; Gaenge.tab ; Sportwagen ; ; 1 ; Skalar ; 16 ; 6
Zwischengröße Leerlaufdrehzahl ; n'L ; Formel ; n'min + G * ( n'max - n'min ) * 0,5 ; ; ; U / min ; 60 ; Skalar ; 10 ; 4
Zwischengröße Motordrehzahl ; n'Motor ; Formel ; k * i * n'Rad + ( 1 - k ) * n'L ; ; ; U / min ; 60 ; Skalar ; 12 ; 6
Zwischengröße Motordrehmoment ; M'Motor ; Tabelle ; Motordrehzahl ; Motor.tab ; Sportwagen ; N * m ; 1 ; Skalar ; 10 ; 8
Zwischengröße Raddrehmoment ; M'Rad ; Formel ; G * k * i * M'Motor ; ; ; N * m ; 1 ; Skalar ; 14 ; 8
Zwischengröße Bremswunsch ; a'B ; Formel ; B * b'max ; ; ; m/s^2 ; 1 ; Skalar ; 5 ; 10
Verzweigung Bremsung ; a'b ; m/s^2 ; 1 ; Skalar ; v'B ; > ; 0,1 ; a'B ; 0 ; 7 ; 10
Zwischengröße Beschleunigung ; a ; Formel ; ( M'Rad / ( r * m ) - a'b - c'L * v'B ^ 2 ) * w ; ; ; m/s^2 ; 1 ; Vektor ; 9 ; 10
Änderung Fahren ; ds ; Position ; v ; 1 ; 2
Änderung Beschleunigen ; dv ; Geschwindigkeit ; a ; 1 ; 6
Änderung Ticken ; dt ; Zeit ; 1 ; 1 ; 10
Zuordnung e ; Ausrichtung
Zuordnung v ; Fahren
Zuordnung a ; Beschleunigen
Zuordnung v ; Tempo
Zuordnung v'B ; Raddrehzahl
Zuordnung r ; Raddrehzahl
Zuordnung N ; Übersetzung
Zuordnung n'min ; Leerlaufdrehzahl
Zuordnung n'max ; Leerlaufdrehzahl
Zuordnung G ; Leerlaufdrehzahl
Zuordnung k ; Motordrehzahl
Zuordnung i ; Motordrehzahl
Zuordnung n'Rad ; Motordrehzahl
Zuordnung n'L ; Motordrehzahl
Zuordnung n'Motor ; Motordrehmoment
Zuordnung G ; Raddrehmoment
Zuordnung k ; Raddrehmoment
Zuordnung i ; Raddrehmoment
Zuordnung M'Motor ; Raddrehmoment
Zuordnung B ; Bremswunsch
Zuordnung b'max ; Bremswunsch
Zuordnung v'B ; Bremsung
Zuordnung a'B ; Bremsung
Zuordnung M'Rad ; Beschleunigung
Zuordnung r ; Beschleunigung
Zuordnung m ; Beschleunigung
Zuordnung a'b ; Beschleunigung
Zuordnung c'L ; Beschleunigung
Zuordnung v'B ; Beschleunigung
Zuordnung w ; Beschleunigung
