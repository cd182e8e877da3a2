'Kinemora
'--------------------
'Modelldatei: ein Auto auf gerader Strecke, mit Motor als Teilmodell.
'Jede Zeile ist ein Symbol der Modellansicht; die letzten beiden Zahlen sind seine Lage in cm.
[Fahrzeug]
Nullpunkt 0 ; 0
Einbinden Motor
'Zustandsgrößen: Kästen, in die Änderungsraten fließen
Zustand Weg ; s ; m ; 1 ; Skalar ; 0 ; ; ; 4 ; 2
Zustand Geschwindigkeit ; v ; m/s ; 1 ; Skalar ; 10 ; ; ; 4 ; 5
'Parameter: rote Kreise
Parameter Masse ; m ; kg ; 1 ; Skalar ; 1200 ; ; ; 9 ; 5
Parameter Höchstgeschwindigkeit ; v'max ; m/s ; 1 ; Skalar ; 30 ; ; ; 13 ; 9
'Zwischengrößen: schwarz mit Formel, blau mit Tabelle
Zwischengröße Beschleunigung ; a ; Formel ; F/m ; ; ; m/s^2 ; 1 ; Skalar ; 7 ; 7
Zwischengröße Rollwiderstand ; F'R ; Tabelle ; v ; Reifen.tab ; Standard ; N ; 1 ; Skalar ; 9 ; 8
'Verzweigung: Raute
Verzweigung Antrieb ; F ; N ; 1 ; Skalar ; v ; < ; v'max ; F'M ; F'R ; 11 ; 7
'Referenz auf eine Größe des Teilmodells: Fünfeck
Referenz Motorkraft ; F'M ; Motor ; Kraft ; 11 ; 4
'Änderungsraten: Rohr mit Ventil vom Symbolpunkt in den Kasten
Änderung Fahren ; ds ; Weg ; v ; 1 ; 2
Änderung Beschleunigen ; dv ; Geschwindigkeit ; a ; 1 ; 5
Zuordnung v ; ds
Zuordnung a ; dv
[Motor]
Nullpunkt 0 ; 0
Parameter Kraft ; F'M ; N ; 1 ; Skalar ; 3000 ; ; ; 3 ; 3
'Der Wagen der Verkehrsansicht: Position, Ausrichtung und Ausdehnung geben seiner Zeichnung
'Ort, Richtung und Größe (Standard.obj nennt ihn, Standard.drw zeichnet ihn).
[Wagen]
Nullpunkt 0 ; 0
Parameter Position ; r ; m ; 1 ; Vektor ; 4 ; 3 ; 0 ; 2 ; 2
Parameter Ausrichtung ; e ; 1 ; 1 ; Vektor ; 1 ; 0 ; 0 ; 6 ; 2
Parameter Ausdehnung ; l ; m ; 1 ; Vektor ; 4,2 ; 1,8 ; 1,4 ; 10 ; 2
