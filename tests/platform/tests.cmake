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
# A save and nothing else, which the tests cut off at each of its system calls under strace.
add_executable(speichern_probe platform/speichern_probe.cpp)
target_link_libraries(speichern_probe PRIVATE kinemora_platform)
target_include_directories(speichern_probe PRIVATE ${PROJECT_SOURCE_DIR})
target_sources(tests_platform PRIVATE platform/SpeichernAbbruchTest.cpp)
target_compile_definitions(tests_platform PRIVATE KINEMORA_SPEICHERN_PROBE="$<TARGET_FILE:speichern_probe>")
add_dependencies(tests_platform speichern_probe)
