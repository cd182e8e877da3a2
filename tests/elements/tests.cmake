kinemora_test(tests_elements
  elements/ElementTest.cpp
)
