# The traffic view: widget-free parts (drawing module, scene object and elements, figures,
# settings, layout, object file) in the library's core, the control in the library's widget
# layer.
list(APPEND QUINDEL_CORE_SOURCES
  library/simulation/Bildfeld.cpp
  library/simulation/mZeichnenSzene.cpp
  library/simulation/mSimulationFiguren.cpp
  library/simulation/mSimulationStatus.cpp
  library/simulation/cObjekt.cpp
  library/simulation/cAmpel.cpp
  library/simulation/cStrasse.cpp
  library/simulation/cGegenstand.cpp
  library/simulation/cVektor.cpp
  library/simulation/cLinearkombi.cpp
  library/simulation/SimulationEinstellungen.cpp
  library/simulation/SimulationAnordnung.cpp
  library/simulation/ObjektDatei.cpp
  library/simulation/Kollisionspaare.cpp
  library/simulation/Kopplungsbuch.cpp
  library/simulation/AufzeichnungsPruefung.cpp
  library/simulation/SzenarioWoerter.cpp
  library/simulation/DruckMassstab.cpp
)
list(APPEND QUINDEL_SOURCES
  library/simulation/sSimulation.cpp
  library/simulation/sSimulationSzene.cpp
  library/simulation/sSimulationAnsicht.cpp
  library/simulation/sSimulationSchritt.cpp
  library/simulation/sSimulationName.cpp
  library/simulation/sSimulationAufzeichnung.cpp
  library/simulation/sSimulationDateien.cpp
  library/simulation/sSimulationAbfragen.cpp
  library/simulation/sSimulationDrucken.cpp
  library/simulation/sSimulationBedienung.cpp
)
