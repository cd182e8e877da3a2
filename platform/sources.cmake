list(APPEND PLATFORM_SOURCES
  platform/Zahlen.cpp
  platform/Texte.cpp
  platform/Zeichenflaeche.cpp
  platform/MalerZeichenflaeche.cpp
  platform/BildZeichenflaeche.cpp
  platform/AufzeichnendeZeichenflaeche.cpp
  platform/Tastatur.cpp
  platform/Textdatei.cpp
  platform/Zufall.cpp
  platform/Eigenschaftsbeutel.cpp
)
