kinemora_kerntest(tests_modeleditor
  modeleditor/mModellraumTest.cpp
)
