kinemora_kerntest(tests_modeleditor
  modeleditor/FormelsatzTest.cpp
  modeleditor/SymbolmalerTest.cpp
  modeleditor/cModellTest.cpp
  modeleditor/cModellBearbeitenTest.cpp
)
# The model editor element with its widgets, in the workbench.
kinemora_test(tests_modeleditor_ui
  modeleditor/sModellTest.cpp
  modeleditor/sModellSzeneTest.cpp
)
target_compile_definitions(tests_modeleditor_ui PRIVATE KINEMORA_BEISPIELE="${PROJECT_SOURCE_DIR}/examples")
