# Configures the consumer project (which takes this project in with add_subdirectory) and
# compiles its own file: the paths of the sub-project and the usage requirements of
# applikation_core must hold. The libraries themselves are not built, to keep the test short:
# the Makefile target "/fast" compiles the one file without the targets it depends on.
# -DWURZEL=<this project> -DBAU=<build folder>
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WURZEL}/tests/unterprojekt -B ${BAU} -G "Unix Makefiles"
                        -DKINEMORA_WURZEL=${WURZEL} -DCMAKE_BUILD_TYPE=Release
                RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "Das Nutzerprojekt lässt sich nicht einrichten.")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BAU} --target nutzer_objekte/fast
                RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "Das Nutzerprojekt lässt sich nicht übersetzen.")
endif()
