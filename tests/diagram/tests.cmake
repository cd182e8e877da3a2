kinemora_kerntest(tests_diagram
  diagram/mTabellenRaumTest.cpp
  diagram/mGrafikraumTest.cpp
  diagram/cDiagrammTest.cpp
)
# The diagram element with its widgets.
kinemora_test(tests_diagram_ui
  diagram/sDiagrammTest.cpp
)
