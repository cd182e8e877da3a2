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
                                                    KINEMORA_BEISPIELE="${PROJECT_SOURCE_DIR}/examples")
add_dependencies(tests_bildschirm kinemora)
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
    "TabellenfensterMinimierenSchliesst=Bildschirm/Minimieren.*/Tabellenfenster"
    "InfofensterMinimierenSchliesst=Bildschirm/Minimieren.*/Infofenster"
    "MeldungsfensterMinimierenSchliesst=Bildschirm/Minimieren.*/Meldungsfenster"
    "KastentitelStehtGanzImRahmen=Kastentitel.TitelStehtGanzImRahmen")
  string(REPLACE "=" ";" teile "${fall}")
  list(GET teile 0 name)
  list(GET teile 1 filter)
  add_test(NAME Bildschirm.${name}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/bildschirm/mit_xserver.sh $<TARGET_FILE:tests_bildschirm> ${filter})
  kinemora_frist(120 Bildschirm.${name})
endforeach()
# The main window on screens smaller than itself.
foreach(groesse 800x600 1024x600)
  add_test(NAME Bildschirm.HauptfensterAuf${groesse}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/bildschirm/mit_xserver.sh $<TARGET_FILE:tests_bildschirm>
                   KleinerBildschirm.TitelleisteUndMenuesLiegenAufDemBildschirm ${groesse})
  kinemora_frist(120 Bildschirm.HauptfensterAuf${groesse})
endforeach()
