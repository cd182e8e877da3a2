kinemora_kerntest(tests_modeleditor
  modeleditor/mModellraumTest.cpp
  modeleditor/FormelsatzTest.cpp
  modeleditor/SymbolmalerTest.cpp
  modeleditor/cModellTest.cpp
  modeleditor/cModellBearbeitenTest.cpp
)
# The model editor element with its widgets, in the workbench.
kinemora_test(tests_modeleditor_ui
  modeleditor/sModellTest.cpp
  modeleditor/sGroessenwahlTest.cpp
  modeleditor/sModellSzeneTest.cpp
)
target_compile_definitions(tests_modeleditor_ui PRIVATE KINEMORA_BEISPIELE="${PROJECT_SOURCE_DIR}/examples")
