# The floors of the folders, read from the include lines of the source tree.
kinemora_kerntest(tests_schichten
  schichten/SchichtenTest.cpp
)
target_compile_definitions(tests_schichten PRIVATE KINEMORA_WURZEL="${PROJECT_SOURCE_DIR}")
