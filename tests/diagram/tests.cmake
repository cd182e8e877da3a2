kinemora_test(tests_diagram
  diagram/mTabellenRaumTest.cpp
)
