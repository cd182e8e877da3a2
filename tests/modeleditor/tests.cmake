kinemora_test(tests_modeleditor
  modeleditor/mModellraumTest.cpp
)
