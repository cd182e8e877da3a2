kinemora_test(tests_engine
  engine/mBerechnungTest.cpp
  engine/FormelcodeTest.cpp
  engine/cGroesseTest.cpp
  engine/ModellZeilenTest.cpp
  engine/ModellEinlesenTest.cpp
  engine/FehlerTexteTest.cpp
)
