kinemora_kerntest(tests_platform
  platform/EreignisTest.cpp
  platform/ZahlenTest.cpp
  platform/ZeichenflaecheTest.cpp
  platform/BildZeichenflaecheTest.cpp
  platform/EigenschaftsbeutelTest.cpp
  platform/TexteTest.cpp
  platform/TextdateiTest.cpp
  platform/PdfDateiTest.cpp
  platform/SchreibgrundTest.cpp
  platform/TemporaerdateienTest.cpp
  platform/AlsBenutzerTest.cpp
  platform/OrdnerdateiTest.cpp
  platform/HilfeTest.cpp
  platform/InstallationTest.cpp
  platform/JoystickTest.cpp
  platform/JoystickabfrageTest.cpp
  platform/FesttextTest.cpp
)
# Standard dialogs and fonts need the widget layer.
kinemora_test(tests_platform_oberflaeche
  platform/OberflaecheTest.cpp
)
# Small programs the platform tests start, each known to them by a definition holding its path.
function(kinemora_testprogramm name quelle definition)
  add_executable(${name} ${quelle})
  target_link_libraries(${name} PRIVATE kinemora_platform)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(tests_platform PRIVATE ${definition}="$<TARGET_FILE:${name}>")
  add_dependencies(tests_platform ${name})
endfunction()
# A save and nothing else, which the tests cut off at each of its system calls under strace.
kinemora_testprogramm(speichern_probe platform/speichern_probe.cpp KINEMORA_SPEICHERN_PROBE)
target_sources(tests_platform PRIVATE platform/SpeichernAbbruchTest.cpp)
# A run of its own for the temporary folder's tests: a run decides its folder once, and a forked
# test child keeps its parent's.
kinemora_testprogramm(temporaerlauf platform/Temporaerlauf.cpp KINEMORA_TEMPORAERLAUF)
