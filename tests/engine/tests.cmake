kinemora_test(tests_engine
  engine/mBerechnungTest.cpp
)
