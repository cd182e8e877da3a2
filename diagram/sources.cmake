# Sources of this folder: widget-free files go to CORE_SOURCES, widget files to UI_SOURCES.
list(APPEND CORE_SOURCES
  diagram/mTabellenRaum.cpp
)
list(APPEND UI_SOURCES
)
