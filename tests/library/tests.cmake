kinemora_kerntest(tests_library_kern
  library/engine/mBerechnungTest.cpp
  library/engine/mBerechnungDateienTest.cpp
  library/engine/cGroesseTest.cpp
  library/engine/cBerechnungTest.cpp
  library/engine/cBerechnungLesenTest.cpp
  library/engine/cBerechnungAbfragenTest.cpp
  library/engine/cBerechnungEigenschaftenTest.cpp
  library/modeleditor/ModellSymboleTest.cpp
  library/modeleditor/cDiagrammTest.cpp
  library/modeleditor/TabellenzellenTest.cpp
  library/engine/cBerechnungRechnenTest.cpp
  library/engine/cBerechnungSchreibenTest.cpp
  library/engine/FormelFuzzTest.cpp
  library/engine/cBerechnungBoden.cpp
  library/engine/FormelprogrammTest.cpp
  library/components/KurvenfahrtTest.cpp
  library/components/KurvenfahrtLaufTest.cpp
  library/components/StossdaempferTest.cpp
  library/components/AnhaltewegTest.cpp
  library/components/PunktmassenTest.cpp
  library/components/PunktmassenLaufTest.cpp
  library/components/GetriebeTest.cpp
  library/accessories/SeitenmechanikTest.cpp
  library/accessories/FahrzeugdateiTest.cpp
  library/components/BeispielmodelleTest.cpp
  library/components/AnhaltewegLaufTest.cpp
  library/components/AnhaltewegBefehleTest.cpp
)
target_link_libraries(tests_library_kern PRIVATE quindel_core)
target_compile_definitions(tests_library_kern PRIVATE KINEMORA_BEISPIELE="${PROJECT_SOURCE_DIR}/examples")
kinemora_test(tests_library
  library/modeleditor/HintergrundLogoTest.cpp
  library/modeleditor/sGroessenwahlTest.cpp
)
target_link_libraries(tests_library PRIVATE quindel_core)
# The library's widget layer, linked as the shared library.
kinemora_test(tests_quindel
  library/modeleditor/sModellTest.cpp
  library/modeleditor/sModellBearbeitenTest.cpp
  library/modeleditor/sModellSicherungTest.cpp
  library/modeleditor/sModellGrenzenTest.cpp
  library/modeleditor/sDiagrammTest.cpp
  library/modeleditor/BibliothekTachoTest.cpp
  library/modeleditor/BibliothekReglerTest.cpp
  library/modeleditor/sObjektleisteTest.cpp
  library/modeleditor/sTabelleTest.cpp
  library/modeleditor/FehlerkastenTest.cpp
  library/components/BibliotheksbausatzTest.cpp
  library/components/KomponentenElementTest.cpp
  library/components/AnhaltewegSteuerelementeTest.cpp
  library/components/BeschriftungenTest.cpp
  library/components/StossdaempferBausatzTest.cpp
  library/accessories/EigenschaftsseiteTest.cpp
  library/accessories/InformationTest.cpp
  library/accessories/sFahrzeugWahlTest.cpp
  library/components/BeispielordnerTest.cpp
  library/components/GetriebeKennlinieTest.cpp
)
target_link_libraries(tests_quindel PRIVATE quindel)
target_compile_definitions(tests_quindel PRIVATE KINEMORA_BEISPIELE="${PROJECT_SOURCE_DIR}/examples")
# The traffic view: its widget-free parts, and the control in the shared library.
kinemora_kerntest(tests_simulation_kern
  library/simulation/mZeichnenSzeneTest.cpp
  library/simulation/cObjektTest.cpp
  library/simulation/SimulationKernTest.cpp
  library/simulation/KollisionspaareTest.cpp
  library/simulation/SzenenElementeTest.cpp
)
target_link_libraries(tests_simulation_kern PRIVATE quindel_core)
kinemora_test(tests_simulation
  library/simulation/sSimulationTest.cpp
  library/simulation/sSimulationSchrittTest.cpp
  library/simulation/KollisionsPruefungTest.cpp
  library/simulation/sSimulationAufzeichnungTest.cpp
  library/simulation/sSimulationDateienTest.cpp
  library/simulation/sSimulationAbfragenTest.cpp
)
target_link_libraries(tests_simulation PRIVATE quindel)
# The host program from its command line: the components' bags, and the words it answers.
foreach(teil Beutel Aufruf)
  string(TOLOWER ${teil} wort)
  add_test(NAME QuindelHost.Befehlszeile.${teil}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/library/components/quindel_host_test.sh $<TARGET_FILE:quindel-host>
                   ${PROJECT_VERSION} ${wort})
endforeach()
# quindel-host saving over a bag on a full disk, under a file-size limit and on a filled file
# system (skipped with its reason where none can be made).
foreach(art Grenze Dateisystem)
  string(TOLOWER ${art} wort)
  add_test(NAME QuindelHost.VolleDisk.${art}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/library/components/quindel_host_volle_disk_test.sh
                   $<TARGET_FILE:quindel-host> ${wort})
  set_tests_properties(QuindelHost.VolleDisk.${art} PROPERTIES SKIP_RETURN_CODE 77)
endforeach()
