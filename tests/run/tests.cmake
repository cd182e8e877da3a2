kinemora_kerntest(tests_run
  run/AblaufsteuerungTest.cpp
  run/AufzeichnungTest.cpp
  run/SzeneAktualisierenTest.cpp
)
