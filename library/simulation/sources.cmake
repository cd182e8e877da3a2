# The traffic view: widget-free parts (drawing module, scene object, settings, layout, object
# file) in the library's core, the control in the library's widget layer.
list(APPEND QUINDEL_CORE_SOURCES
  library/simulation/Bildfeld.cpp
  library/simulation/mZeichnenSzene.cpp
  library/simulation/mSimulationRadaufhaengung.cpp
  library/simulation/cObjekt.cpp
  library/simulation/SimulationEinstellungen.cpp
  library/simulation/SimulationAnordnung.cpp
  library/simulation/ObjektDatei.cpp
)
list(APPEND QUINDEL_SOURCES
  library/simulation/sSimulation.cpp
  library/simulation/sSimulationSzene.cpp
  library/simulation/sSimulationAnsicht.cpp
  library/simulation/sSimulationName.cpp
)
