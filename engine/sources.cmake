# Sources of this folder: widget-free files go to CORE_SOURCES, widget files to UI_SOURCES.
list(APPEND CORE_SOURCES
  engine/mBerechnungVektor.cpp
  engine/mBerechnungEinheiten.cpp
  engine/mBerechnungFarben.cpp
  engine/mBerechnungTexte.cpp
)
list(APPEND UI_SOURCES
)
