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
foreach(fall AnzeigeAntwortetNicht KeinKernabzugOhneAnzeige Dateigrenze SigtermEntferntTemporaerdateien
             AnzeigeWegEntferntTemporaerdateien)
  add_test(NAME Programmende.${fall}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/workbench/programmende_test.sh ${fall} $<TARGET_FILE:kinemora>
                   $<TARGET_FILE:quindel-host> ${PROJECT_SOURCE_DIR}/examples)
  kinemora_frist(30 Programmende.${fall})
endforeach()
# The leak checker runs a task of its own at the program's end, which would count as the second
# process this test looks for.
if(KINEMORA_SANITIZE)
  set_tests_properties(Programmende.AnzeigeAntwortetNicht PROPERTIES ENVIRONMENT
                       "ASAN_OPTIONS=halt_on_error=1:detect_leaks=0:exitcode=86")
endif()
# Core files can be seen only where the system writes them into the current folder.
set_tests_properties(Programmende.KeinKernabzugOhneAnzeige PROPERTIES SKIP_RETURN_CODE 77)
