kinemora_kerntest(tests_library_kern
  library/engine/mBerechnungTest.cpp
)
target_link_libraries(tests_library_kern PRIVATE quindel_core)
kinemora_test(tests_library
  library/modeleditor/HintergrundLogoTest.cpp
)
target_link_libraries(tests_library PRIVATE quindel_core)
