kinemora_test(tests_elements
  elements/ElementTestHilfen.cpp
  elements/HauptfensterbindungTest.cpp
  elements/sSchalterTest.cpp
  elements/sLeistePanelTest.cpp
  elements/sKonsoleTest.cpp
  elements/sEingabeTest.cpp
  elements/ElementTest.cpp
  elements/HintergrundLogoTest.cpp
  elements/sAusgabeTest.cpp
  elements/sTextfeldTest.cpp
  elements/sFlussdiagrammTest.cpp
  elements/sKombiEingabeTest.cpp
  elements/sTachoTest.cpp
  elements/sReglerTest.cpp
  elements/sPfeilTest.cpp
  elements/sUhrTest.cpp
  elements/sSteuerungTest.cpp
  elements/sSteuerungAbfrageTest.cpp
  elements/sSimulationTest.cpp
  elements/sGroessenwahlTest.cpp
  elements/mMeldungenTest.cpp
  elements/ZeilenbreiteTest.cpp
  elements/DateidialogTest.cpp
)
# The library editions resolve their colours in the library's own scheme.
target_link_libraries(tests_elements PRIVATE quindel_core)
