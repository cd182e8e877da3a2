# Sources of this folder: widget-free files go to CORE_SOURCES, widget files to UI_SOURCES.
list(APPEND CORE_SOURCES
  workbench/mDefinitionen.cpp
  workbench/mTastatur.cpp
  workbench/cAufzeichnungsDatei.cpp
  workbench/mAblaufsteuerung.cpp
  workbench/mAblaufsteuerungAufzeichnung.cpp
  workbench/mAblaufsteuerungModelle.cpp
  workbench/mAblaufsteuerungSzene.cpp
  workbench/mAblaufsteuerungZeit.cpp
)
list(APPEND UI_SOURCES
  workbench/fHinweis.cpp
  workbench/mMeldungen.cpp
)
