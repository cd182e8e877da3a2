list(APPEND PLATFORM_SOURCES
  platform/Zahlen.cpp
  platform/Texte.cpp
  platform/Zeichenflaeche.cpp
  platform/MalerZeichenflaeche.cpp
  platform/AufzeichnendeZeichenflaeche.cpp
  platform/Tastatur.cpp
  platform/Joystick.cpp
  platform/Textdatei.cpp
)
