Einkaufsliste:
Milch,Brot
Äpfel
