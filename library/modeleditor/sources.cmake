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
  library/modeleditor/sGroessenwahl.h
)
# The model element: widget-free drawing helpers in the library's core, the element itself in
# the library's widget layer.
list(APPEND QUINDEL_CORE_SOURCES
  library/modeleditor/Bildflaeche.cpp
  library/modeleditor/mZeichnen.cpp
  library/modeleditor/mModell.cpp
  library/modeleditor/cDiagramm.cpp
  library/modeleditor/cDiagrammPunkte.cpp
  library/modeleditor/cDiagrammSkalen.cpp
  library/modeleditor/cDiagrammBindung.cpp
  library/modeleditor/Tabellenzellen.cpp
)
list(APPEND QUINDEL_SOURCES
  library/modeleditor/sModell.cpp
  library/modeleditor/sModellAnordnen.cpp
  library/modeleditor/sModellZeichnen.cpp
  library/modeleditor/sModellUeberlagerungen.cpp
  library/modeleditor/sModellZeiger.cpp
  library/modeleditor/sModellEditierfeld.cpp
  library/modeleditor/sModellKurzeingabe.cpp
  library/modeleditor/sDiagramm.cpp
  library/modeleditor/Fehlerkasten.cpp
)
# The library's own small controls: clock dial, lever, object bar and grid table.
list(APPEND QUINDEL_SOURCES
  library/modeleditor/sTacho.cpp
  library/modeleditor/sRegler.cpp
  library/modeleditor/sObjektleiste.cpp
  library/modeleditor/sTabelle.cpp
)
