kinemora_test(tests_workbench
  workbench/AblaufsteuerungTest.cpp
  workbench/AufzeichnungTest.cpp
  workbench/SzeneAktualisierenTest.cpp
)
