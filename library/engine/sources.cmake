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
# The time step runs in this file: the dispatch loop of the compiled formulas and the step code
# around it. Their speed depends on where they lie relative to the processor's fetch blocks: the
# same machine code ran a chain of formulas 1.16 times slower when unrelated code elsewhere moved
# it by a quarter of a cache line. Every function here starts on a cache line, so neither code
# linked before this file nor an edit of another function in it changes where a function's loops
# lie within their cache lines.
set_source_files_properties(library/engine/cBerechnungZeitschritt.cpp PROPERTIES COMPILE_OPTIONS -falign-functions=64)
