kinemora_test(tests_diagram
  diagram/mTabellenRaumTest.cpp
  diagram/mGrafikraumTest.cpp
  diagram/cDiagrammTest.cpp
  diagram/sDiagrammTest.cpp
)
