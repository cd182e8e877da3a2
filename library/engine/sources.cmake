# Sources of this folder: widget-free files go to QUINDEL_CORE_SOURCES.
list(APPEND QUINDEL_CORE_SOURCES
  library/engine/mBerechnung.cpp
  library/engine/mBerechnungDateien.cpp
  library/engine/mBerechnungZufall.cpp
  library/engine/cGroesse.cpp
  library/engine/cBerechnung.cpp
  library/engine/cBerechnungLesen.cpp
  library/engine/cBerechnungAbfragen.cpp
  library/engine/cBerechnungEigenschaften.cpp
  library/engine/cBerechnungFormeln.cpp
  library/engine/cBerechnungZeitschritt.cpp
  library/engine/cBerechnungPruefung.cpp
  library/engine/cBerechnungSchreiben.cpp
)
