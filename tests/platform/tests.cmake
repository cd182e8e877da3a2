kinemora_test(tests_platform
  platform/EreignisTest.cpp
  platform/ZahlenTest.cpp
  platform/TexteTest.cpp
  platform/TextdateiTest.cpp
)
