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
# A run of its own for the temporary folder's tests: a run decides its folder once, and a forked
# test child keeps its parent's.
add_executable(temporaerlauf platform/Temporaerlauf.cpp)
target_link_libraries(temporaerlauf PRIVATE kinemora_platform)
target_include_directories(temporaerlauf PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_definitions(tests_platform PRIVATE KINEMORA_TEMPORAERLAUF="$<TARGET_FILE:temporaerlauf>")
add_dependencies(tests_platform temporaerlauf)
