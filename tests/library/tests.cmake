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
)
target_link_libraries(tests_library_kern PRIVATE quindel_core)
kinemora_test(tests_library
  library/modeleditor/HintergrundLogoTest.cpp
  library/modeleditor/sGroessenwahlTest.cpp
)
target_link_libraries(tests_library PRIVATE quindel_core)
# The library's widget layer, linked as the shared library.
kinemora_test(tests_quindel
  library/modeleditor/sModellTest.cpp
  library/modeleditor/sDiagrammTest.cpp
  library/modeleditor/BibliothekTachoTest.cpp
  library/modeleditor/BibliothekReglerTest.cpp
  library/modeleditor/sObjektleisteTest.cpp
  library/modeleditor/sTabelleTest.cpp
)
target_link_libraries(tests_quindel PRIVATE quindel)
