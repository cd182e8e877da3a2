kinemora_kerntest(tests_platform
  platform/EreignisTest.cpp
  platform/ZahlenTest.cpp
  platform/ZeichenflaecheTest.cpp
  platform/BildZeichenflaecheTest.cpp
  platform/EigenschaftsbeutelTest.cpp
  platform/TexteTest.cpp
  platform/TextdateiTest.cpp
  platform/OrdnerdateiTest.cpp
  platform/HilfeTest.cpp
  platform/InstallationTest.cpp
  platform/JoystickTest.cpp
  platform/FesttextTest.cpp
)
# Standard dialogs and fonts need the widget layer.
kinemora_test(tests_platform_oberflaeche
  platform/OberflaecheTest.cpp
)
