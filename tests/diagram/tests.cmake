kinemora_kerntest(tests_diagram
  diagram/mGrafikraumTest.cpp
  diagram/cDiagrammTest.cpp
  diagram/cDiagrammSkalenTest.cpp
  diagram/DiagrammachseTest.cpp
  diagram/DiagrammdatenTest.cpp
  diagram/cDiagrammAbspielenTest.cpp
  diagram/cTabelleTest.cpp
)
# The diagram element with its widgets.
kinemora_test(tests_diagram_ui
  diagram/sDiagrammTest.cpp
)
# The table window.
kinemora_test(tests_tabelle_ui
  diagram/fTabelleTest.cpp
)
