kinemora_kerntest(tests_platform
  platform/EreignisTest.cpp
  platform/ZahlenTest.cpp
  platform/ZeichenflaecheTest.cpp
  platform/BildZeichenflaecheTest.cpp
  platform/TexteTest.cpp
  platform/TextdateiTest.cpp
)
