kinemora_test(tests_workbench
  workbench/mTastaturTest.cpp
  workbench/ElementRegisterTest.cpp
  workbench/mStartTest.cpp
  workbench/fAnwendungTest.cpp
  workbench/mMeldungenTest.cpp
  elements/ElementTestHilfen.cpp
)
