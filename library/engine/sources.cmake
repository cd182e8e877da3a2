# Sources of this folder: widget-free files go to QUINDEL_CORE_SOURCES.
list(APPEND QUINDEL_CORE_SOURCES
  library/engine/mBerechnung.cpp
)
