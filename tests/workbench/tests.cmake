kinemora_test(tests_workbench
  workbench/mTastaturTest.cpp
)
