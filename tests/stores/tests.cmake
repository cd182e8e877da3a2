kinemora_kerntest(tests_stores
  stores/mTabellenRaumTest.cpp
  stores/mModellraumTest.cpp
)
