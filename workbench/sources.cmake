# Sources of this folder: widget-free files go to CORE_SOURCES, widget files to UI_SOURCES.
list(APPEND CORE_SOURCES
  workbench/mDefinitionen.cpp
  workbench/mKonfigurationFormat.cpp
  workbench/mKonfigurationElemente.cpp
  workbench/mKonfigurationLesen.cpp
  workbench/mKonfigurationSchreiben.cpp
)
list(APPEND UI_SOURCES
)
