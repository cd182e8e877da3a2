kinemora_test(tests_workbench
  workbench/mTastaturTest.cpp
  workbench/mMeldungenTest.cpp
  elements/ElementTestHilfen.cpp
)
