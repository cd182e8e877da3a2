kinemora_kerntest(tests_library_kern
  library/engine/mBerechnungTest.cpp
  library/engine/mBerechnungDateienTest.cpp
  library/engine/cGroesseTest.cpp
  library/engine/cBerechnungTest.cpp
  library/engine/cBerechnungLesenTest.cpp
  library/engine/cBerechnungAbfragenTest.cpp
  library/engine/cBerechnungEigenschaftenTest.cpp
  library/engine/cBerechnungRechnenTest.cpp
  library/engine/cBerechnungSchreibenTest.cpp
  library/engine/FormelFuzzTest.cpp
  library/engine/cBerechnungBoden.cpp
)
target_link_libraries(tests_library_kern PRIVATE quindel_core)
kinemora_test(tests_library
  library/modeleditor/HintergrundLogoTest.cpp
)
target_link_libraries(tests_library PRIVATE quindel_core)
