list(APPEND PLATFORM_SOURCES
  platform/Zahlen.cpp
  platform/Texte.cpp
  platform/Textdatei.cpp
)
