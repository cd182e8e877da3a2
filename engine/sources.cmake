# Sources of this folder: widget-free files go to CORE_SOURCES, widget files to UI_SOURCES.
list(APPEND CORE_SOURCES
  engine/Formelcode.cpp
  engine/Formelvorrat.cpp
  engine/cGroesse.cpp
  engine/cGroesseTabelle.cpp
  engine/cGroesseWinkel.cpp
  engine/cAenderung.cpp
  engine/cBerechnung.cpp
  engine/cBerechnungZeilen.cpp
  engine/cBerechnungFehler.cpp
  engine/Fehlertexte.cpp
  engine/Fehlerbuch.cpp
  engine/cBerechnungAbfragen.cpp
  engine/cBerechnungEigenschaftenGroessen.cpp
  engine/cBerechnungEigenschaftenElemente.cpp
  engine/cObjekt.cpp
  engine/cBerechnungFormeln.cpp
  engine/cBerechnungAuswertung.cpp
  engine/cBerechnungZeitschritt.cpp
  engine/cBerechnungProgramm.cpp
  engine/cBerechnungProgrammLauf.cpp
  engine/cBerechnungSchreiben.cpp
  engine/cBerechnungBearbeiten.cpp
  engine/cBerechnungPruefung.cpp
  engine/mBerechnungVektor.cpp
  engine/mBerechnungEinheiten.cpp
  engine/mBerechnungFarben.cpp
  engine/mBerechnungTexte.cpp
  engine/mObjektraumObjekte.cpp
)
list(APPEND UI_SOURCES
)
