# Stores, configuration, run control and recording: widget-free.
kinemora_kerntest(tests_workbench_kern
  workbench/ElementRegisterTest.cpp
  workbench/mKonfigurationFormatTest.cpp
  workbench/mKonfigurationLesenTest.cpp
  workbench/mKonfigurationDateiTest.cpp
  workbench/mImportTest.cpp
)
target_compile_definitions(tests_workbench_kern PRIVATE KINEMORA_BEISPIELE="${PROJECT_SOURCE_DIR}/examples")
# The main window, the start, the messages and what reaches the element controls.
kinemora_test(tests_workbench
  workbench/mTastaturTest.cpp
  workbench/mStartTest.cpp
  workbench/ErstesBildTest.cpp
  workbench/DezimalzeichenTest.cpp
  workbench/fAnwendungTest.cpp
  elements/ElementTestHilfen.cpp
  workbench/KonfigurationAnbindungTest.cpp
  workbench/BeispielTest.cpp
  workbench/KonfigurationMutationTest.cpp
  workbench/ImportMenueTest.cpp
  workbench/fInfoTest.cpp
  workbench/BremswegReglerTest.cpp
  workbench/ElementeZweiTest.cpp
  workbench/LenkenTest.cpp
  workbench/SimulationBeispielTest.cpp
  workbench/VieleElementeTest.cpp
)
target_compile_definitions(tests_workbench PRIVATE KINEMORA_BEISPIELE="${PROJECT_SOURCE_DIR}/examples")
# The workbench from its command line, as a user starts it.
add_test(NAME Werkbank.Befehlszeile
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/workbench/kinemora_befehlszeile_test.sh $<TARGET_FILE:kinemora>
                 ${PROJECT_VERSION})
# Both programs' start and end where the user has no hand in them: a display that does not
# answer or is missing, a file-size limit, the session's end (SIGTERM), the X server going away.
foreach(fall AnzeigeAntwortetNicht AnzeigeAntwortetNichtInWaylandsitzung KeinKernabzugOhneAnzeige Dateigrenze
             SigtermEntferntTemporaerdateien SigintEntferntTemporaerdateien SighupEntferntTemporaerdateien
             SigquitEntferntTemporaerdateien StartEntferntVerlasseneTemporaerdateien
             AnzeigeWegEntferntTemporaerdateien)
  add_test(NAME Programmende.${fall}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/workbench/programmende_test.sh ${fall} $<TARGET_FILE:kinemora>
                   $<TARGET_FILE:quindel-host> ${PROJECT_SOURCE_DIR}/examples)
  kinemora_frist(30 Programmende.${fall})
endforeach()
# A display that does not answer is waited for five seconds by each of the two programs, while
# the test looks for a second process every 50 ms: about 13 s in a full suite, and once, at the
# start of a full suite on a busy machine, more than 30 s.
kinemora_frist(60 Programmende.AnzeigeAntwortetNicht Programmende.AnzeigeAntwortetNichtInWaylandsitzung)
# The toolkit's own platforms: with a Wayland platform among them the Wayland session's case
# cannot be made.
set_tests_properties(Programmende.AnzeigeAntwortetNichtInWaylandsitzung PROPERTIES SKIP_RETURN_CODE 77 ENVIRONMENT
                     "KINEMORA_QT_PLATTFORMEN=${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms")
# The leak checker runs a task of its own at the program's end, which would count as the second
# process these tests look for.
if(KINEMORA_SANITIZE)
  foreach(fall AnzeigeAntwortetNicht AnzeigeAntwortetNichtInWaylandsitzung)
    set_property(TEST Programmende.${fall} APPEND PROPERTY ENVIRONMENT
                 "ASAN_OPTIONS=halt_on_error=1:detect_leaks=0:exitcode=86")
  endforeach()
endif()
# Core files can be seen only where the system writes them into the current folder.
set_tests_properties(Programmende.KeinKernabzugOhneAnzeige PROPERTIES SKIP_RETURN_CODE 77)
# Both programs with a TMPDIR they cannot use: their files go to /tmp, never into "/".
foreach(fall Fehlt Schreibgeschuetzt)
  add_test(NAME Temporaerordner.${fall}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/workbench/temporaerordner_test.sh ${fall} $<TARGET_FILE:kinemora>
                   $<TARGET_FILE:quindel-host> ${PROJECT_SOURCE_DIR}/examples ${KINEMORA_ZEITDEHNUNG})
  kinemora_frist(30 Temporaerordner.${fall})
endforeach()
# Only where the test cannot become an ordinary user.
set_tests_properties(Temporaerordner.Schreibgeschuetzt PROPERTIES SKIP_RETURN_CODE 77)
