# Sources of this folder: widget-free files go to CORE_SOURCES, widget files to UI_SOURCES.
list(APPEND CORE_SOURCES
  elements/Elementdienste.cpp
  elements/Element.cpp
  elements/Zahlzeichen.cpp
  elements/Zeilenbreite.cpp
)
list(APPEND UI_SOURCES
  elements/Hauptfensterbindung.cpp
  elements/HintergrundFlaeche.cpp
  elements/LogoFlaeche.cpp
  elements/sSchalter.cpp
  elements/SchalterGruppe.cpp
  elements/sLeiste.cpp
  elements/sPanel.cpp
  elements/sKonsole.cpp
  elements/sEingabe.cpp
  elements/sEingabeBearbeiten.cpp
  elements/sEingabeZeichnen.cpp
  elements/sAusgabe.cpp
  elements/sAusgabeAnzeige.cpp
  elements/sTextfeld.cpp
  elements/sKombiEingabe.cpp
  elements/sFlussdiagramm.cpp
  elements/sPfeil.cpp
  elements/sTacho.cpp
  elements/sRegler.cpp
  elements/sUhr.cpp
  elements/sSteuerung.cpp
  elements/sSimulation.cpp
  elements/sSimulationVektoren.cpp
  elements/sSimulationDrucken.cpp
  elements/sGroessenwahl.cpp
  elements/fHinweis.cpp
  elements/mMeldungen.cpp
  elements/Dateidialog.cpp
  elements/Kastentitel.cpp
)
