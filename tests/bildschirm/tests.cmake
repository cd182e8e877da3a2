# The workbench and its message window on a real X server with a window manager, as a user sees
# them: offscreen every window is painted at once, so these checks cannot run there. Each test
# gets a server of its own (mit_xserver.sh) and reads the screen back from it.
add_executable(tests_bildschirm
  bildschirm/StartfensterTest.cpp
  bildschirm/MeldungsfensterTest.cpp
  bildschirm/ZeichenpauseTest.cpp
  bildschirm/FensterstapelTest.cpp
  bildschirm/KastentitelTest.cpp
  bildschirm/KleinerBildschirmTest.cpp
  bildschirm/XAnzeige.cpp
  ${PROJECT_SOURCE_DIR}/tests/TestMain.cpp)
target_link_libraries(tests_bildschirm PRIVATE applikation_ui GTest::gtest X11::xcb)
target_include_directories(tests_bildschirm PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_definitions(tests_bildschirm PRIVATE KINEMORA_PROGRAMM="$<TARGET_FILE:kinemora>"
                                                    KINEMORA_ZEITDEHNUNG=${KINEMORA_ZEITDEHNUNG}
                                                    KINEMORA_BEISPIELE="${PROJECT_SOURCE_DIR}/examples"
                                                    KINEMORA_TESTDATEN="${PROJECT_SOURCE_DIR}/tests/data")
add_dependencies(tests_bildschirm kinemora)
# name=filter, and =WIDTHxHEIGHT for a screen of another size than 1600x1000
foreach(fall
    "StartfehlerIstWaehrendDerWartezeitZuSehen=Startfenster.FehlerIstWaehrendDerWartezeitZuSehen"
    "MeldungsfensterLiegtAufDemBildschirm=Bildschirm/Meldungsfenster.*"
    "BinaerdateiImMeldungsfenster=Meldungsfenster.BinaerdateiAufDerBefehlszeile"
    "EingabeInDerZeichenpause=Bildschirm/Zeichenpause.*"
    "MeldungsfensterOeffnetNachDemSchliessenMittig=Meldungsfenster.OeffnetNachDemSchliessenMittig"
    "MeldungsfensterEscapeSchliesst=Meldungsfenster.EscapeSchliesst"
    "TabellenfensterBleibtUeberDemHauptfenster=Bildschirm/Fensterstapelfall.*/Tabellenfenster"
    "InfofensterBleibtUeberDemHauptfenster=Bildschirm/Fensterstapelfall.*/Infofenster"
    "MeldungsfensterBleibtUeberDemHauptfenster=Bildschirm/Fensterstapelfall.*/Meldungsfenster"
    "EscapeSchliesstDasInfofenster=Fensterstapel.EscapeSchliesstDasInfofenster"
    "TabellenfensterMinimierenSchliesst=Bildschirm/Minimieren.Schliesst*/Tabellenfenster"
    "InfofensterMinimierenSchliesst=Bildschirm/Minimieren.Schliesst*/Infofenster"
    "MeldungsfensterMinimierenSchliesst=Bildschirm/Minimieren.Schliesst*/Meldungsfenster"
    # Minimised at another program's request while the main window has the keyboard.
    "TabellenfensterAufAnfrageMinimiert=Bildschirm/Minimieren.AufAnfrage*/Tabellenfenster"
    "InfofensterAufAnfrageMinimiert=Bildschirm/Minimieren.AufAnfrage*/Infofenster"
    "MeldungsfensterAufAnfrageMinimiert=Bildschirm/Minimieren.AufAnfrage*/Meldungsfenster"
    "SchliessfrageDesHauptfenstersMinimiert=Bildschirm/Frage.*/Hauptfenster"
    "SchliessfrageDesTabellenfenstersMinimiert=Bildschirm/Frage.*/Tabellenfenster"
    # The main window minimised while a window of the program is open over it.
    "HauptfensterMitSchliessfrageMinimiert=Bildschirm/HauptfensterMinimieren.*/SchliessfrageMitDemMinimierknopf"
    "HauptfensterMitSchliessfrageAufAnfrageMinimiert=Bildschirm/HauptfensterMinimieren.*/SchliessfrageAufAnfrage"
    "HauptfensterMitInfofensterAufAnfrageMinimiert=Bildschirm/HauptfensterMinimieren.*/InfofensterAufAnfrage"
    "StartmeldungLiegtUeberDemHauptfenster=Meldungsfenster.StartmeldungLiegtUeberDemHauptfenster"
    "KastentitelStehtGanzImRahmen=Kastentitel.TitelStehtGanzImRahmen"
    "ErsetzteMeldungBei800x600=Bildschirm/ErsetzteMeldung.*/*Bei800x600=800x600"
    "ErsetzteMeldungBei1600x1000=Bildschirm/ErsetzteMeldung.*/*Bei1600x1000"
    "DruckhinweisInEigenemFenster=Meldungsfenster.DruckhinweisInEigenemFenster"
    # The main window on screens smaller than itself.
    "HauptfensterAuf800x600=KleinerBildschirm.TitelleisteUndMenuesLiegenAufDemBildschirm=800x600"
    "HauptfensterAuf1024x600=KleinerBildschirm.TitelleisteUndMenuesLiegenAufDemBildschirm=1024x600")
  string(REPLACE "=" ";" teile "${fall}")
  list(GET teile 0 name)
  list(GET teile 1 filter)
  list(LENGTH teile anzahl)
  set(groesse "")
  if(anzahl GREATER 2)
    list(GET teile 2 groesse)
  endif()
  add_test(NAME Bildschirm.${name}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/bildschirm/mit_xserver.sh $<TARGET_FILE:tests_bildschirm> ${filter} ${groesse})
  kinemora_frist(120 Bildschirm.${name})
endforeach()
