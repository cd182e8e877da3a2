# The component library's element copies: thin classes over the workbench's elements.
list(APPEND UI_SOURCES
  library/modeleditor/sHintergrund.h
  library/modeleditor/sLogo.h
  library/modeleditor/sAusgabe.h
  library/modeleditor/sTextfeld.h
  library/modeleditor/sKombiEingabe.h
  library/modeleditor/sFlussdiagramm.h
  library/modeleditor/sPfeil.h
  library/modeleditor/sSteuerung.h
  library/modeleditor/sUhr.h
)
