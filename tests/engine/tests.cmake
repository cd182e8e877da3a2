kinemora_test(tests_engine
  engine/mBerechnungTest.cpp
  engine/cBerechnungAbfragenTest.cpp
  engine/cBerechnungEigenschaftenTest.cpp
  engine/cObjektTest.cpp
)
