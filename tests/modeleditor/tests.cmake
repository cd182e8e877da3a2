kinemora_kerntest(tests_modeleditor
  modeleditor/mModellraumTest.cpp
)
# The model editor element with its widgets, in the workbench.
kinemora_test(tests_modeleditor_ui
  modeleditor/sModellTest.cpp
)
target_compile_definitions(tests_modeleditor_ui PRIVATE KINEMORA_BEISPIELE="${PROJECT_SOURCE_DIR}/examples")
