# Sources of this folder: widget-free files go to CORE_SOURCES, widget files to UI_SOURCES.
list(APPEND CORE_SOURCES
  diagram/mGrafikraum.cpp
  diagram/mGrafikraumAchsenkreuz.cpp
  diagram/Diagrammdaten.cpp
  diagram/Punktmaler.cpp
  diagram/Diagrammrahmen.cpp
  diagram/cDiagramm.cpp
  diagram/cDiagrammReihen.cpp
  diagram/cDiagrammPunkte.cpp
  diagram/cDiagrammBeutel.cpp
  diagram/cDiagrammSkalen.cpp
  diagram/Skalenteil.cpp
  diagram/Diagrammachse.cpp
  diagram/cTabelle.cpp
  diagram/cTabelleGrafik.cpp
)
list(APPEND UI_SOURCES
  diagram/sDiagramm.cpp
  diagram/fTabelle.cpp
)
