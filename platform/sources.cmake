list(APPEND PLATFORM_SOURCES
  platform/Zahlen.cpp
  platform/Texte.cpp
  platform/Zeichenflaeche.cpp
  platform/MalerZeichenflaeche.cpp
  platform/BildZeichenflaeche.cpp
  platform/AufzeichnendeZeichenflaeche.cpp
  platform/Tastatur.cpp
  platform/Joystick.cpp
  platform/Textdatei.cpp
  platform/Zufall.cpp
  platform/Schriften.cpp
  platform/Uebersetzung.cpp
  platform/Dateifilter.cpp
  platform/Hilfe.cpp
  platform/Eigenschaftsbeutel.cpp
  platform/Mauszeiger.cpp
)
