# Sources of this folder: widget-free files go to CORE_SOURCES, widget files to UI_SOURCES.
list(APPEND CORE_SOURCES
  workbench/mKonfigurationFormat.cpp
  workbench/mKonfigurationElemente.cpp
  workbench/mKonfigurationLesen.cpp
  workbench/mKonfigurationSchreiben.cpp
  workbench/KonfigurationAnbindung.cpp
  workbench/mTastatur.cpp
  workbench/ElementRegister.cpp
  workbench/ElementAnordnung.cpp
  workbench/ElementdiensteAnbindung.cpp
  workbench/mStartPfade.cpp
  workbench/mImport.cpp
)
list(APPEND UI_SOURCES
  workbench/fAnwendung.cpp
  workbench/fAnwendungMenues.cpp
  workbench/fAnwendungDatei.cpp
  workbench/fAnwendungAnbindung.cpp
  workbench/fAnwendungImport.cpp
  workbench/fSplash.cpp
  workbench/mStart.cpp
  workbench/fInfo.cpp
  workbench/ElementFabrik.cpp
)
