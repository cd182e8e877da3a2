kinemora_test(tests_library
  library/engine/mBerechnungTest.cpp
  library/engine/cGroesseTest.cpp
  library/engine/cBerechnungLesenTest.cpp
  library/modeleditor/HintergrundLogoTest.cpp
)
target_link_libraries(tests_library PRIVATE quindel_core)
