# Sources of this folder: widget-free files go to CORE_SOURCES, widget files to UI_SOURCES.
list(APPEND CORE_SOURCES
  elements/Element.cpp
)
list(APPEND UI_SOURCES
  elements/ElementFabrik.cpp
  elements/HintergrundFlaeche.cpp
  elements/LogoFlaeche.cpp
  # The library's editions of the background and logo (header-only) build with these until the
  # library has targets of its own.
  library/modeleditor/sHintergrund.h
  library/modeleditor/sLogo.h
)
