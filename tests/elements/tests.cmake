kinemora_test(tests_elements
  elements/ElementTestHilfen.cpp
  elements/sSchalterTest.cpp
  elements/ElementTest.cpp
)
