kinemora_test(tests_workbench
  workbench/mTastaturTest.cpp
  workbench/ElementRegisterTest.cpp
  workbench/mStartTest.cpp
  workbench/fAnwendungTest.cpp
  workbench/mMeldungenTest.cpp
  elements/ElementTestHilfen.cpp
  workbench/mKonfigurationFormatTest.cpp
  workbench/mKonfigurationLesenTest.cpp
  workbench/mKonfigurationDateiTest.cpp
  workbench/KonfigurationAnbindungTest.cpp
  workbench/AblaufsteuerungTest.cpp
  workbench/AufzeichnungTest.cpp
  workbench/SzeneAktualisierenTest.cpp
  workbench/BeispielTest.cpp
  workbench/KonfigurationMutationTest.cpp
)
target_compile_definitions(tests_workbench PRIVATE KINEMORA_BEISPIELE="${PROJECT_SOURCE_DIR}/examples")
