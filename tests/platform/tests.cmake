kinemora_kerntest(tests_platform
  platform/EreignisTest.cpp
  platform/ZahlenTest.cpp
  platform/ZeichenflaecheTest.cpp
  platform/TexteTest.cpp
  platform/TextdateiTest.cpp
  platform/JoystickTest.cpp
)
