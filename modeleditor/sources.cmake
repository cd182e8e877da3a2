# Sources of this folder: widget-free files go to CORE_SOURCES, widget files to UI_SOURCES.
list(APPEND CORE_SOURCES
  modeleditor/mModellraum.cpp
)
list(APPEND UI_SOURCES
)
