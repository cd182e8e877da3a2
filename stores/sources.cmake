# Sources of this folder: widget-free files go to CORE_SOURCES, widget files to UI_SOURCES.
list(APPEND CORE_SOURCES
  stores/mTabellenRaum.cpp
  stores/mModellraum.cpp
  stores/cAufzeichnungsDatei.cpp
  stores/mDefinitionen.cpp
)
list(APPEND UI_SOURCES
)
