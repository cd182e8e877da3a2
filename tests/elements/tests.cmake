kinemora_test(tests_elements
  elements/ElementTestHilfen.cpp
  elements/sSchalterTest.cpp
  elements/sLeistePanelTest.cpp
  elements/sKonsoleTest.cpp
  elements/ElementTest.cpp
  elements/HintergrundLogoTest.cpp
)
