kinemora_kerntest(tests_diagram
  diagram/mTabellenRaumTest.cpp
)
