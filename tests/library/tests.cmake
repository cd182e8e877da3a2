kinemora_test(tests_library
  library/engine/mBerechnungTest.cpp
)
target_link_libraries(tests_library PRIVATE quindel_core)
