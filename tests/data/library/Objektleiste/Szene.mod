'Kinemora
'Modelldatei der Objektleiste: zwei Modelle
[Auto]
Nullpunkt 0 ; 0
[Anhänger]
Nullpunkt 0 ; 0
[Auto]
