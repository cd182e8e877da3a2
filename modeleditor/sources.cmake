# Sources of this folder: widget-free files go to CORE_SOURCES, widget files to UI_SOURCES.
list(APPEND CORE_SOURCES
  modeleditor/Bildflaeche.cpp
  modeleditor/mGrafikraumFormel.cpp
  modeleditor/mGrafikraumSymbole.cpp
  modeleditor/mGrafikraumVerbinder.cpp
  modeleditor/cModell.cpp
  modeleditor/cModellTexte.cpp
  modeleditor/cModellDiagramm.cpp
  modeleditor/cModellUeberlagerungen.cpp
  modeleditor/cModellKarten.cpp
  modeleditor/cModellZeiger.cpp
  modeleditor/cModellNeu.cpp
  modeleditor/cModellEditor.cpp
  modeleditor/cModellKurzeingabe.cpp
  modeleditor/cModellAuswahl.cpp
  modeleditor/cModellSzene.cpp
)
list(APPEND UI_SOURCES
  modeleditor/sModell.cpp
  modeleditor/sModellRahmen.cpp
  modeleditor/sModellSzene.cpp
)
