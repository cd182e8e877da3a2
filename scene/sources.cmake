# Sources of this folder: widget-free files go to CORE_SOURCES, widget files to UI_SOURCES.
list(APPEND CORE_SOURCES
  scene/mObjektraum.cpp
  scene/mVektorraum.cpp
  scene/mZeichnungsraum.cpp
  scene/mZeichnungsraumGeometrie.cpp
  scene/mZeichnungsraumAuswertung.cpp
  scene/mZeichnungsraumDrehkoerper.cpp
)
list(APPEND UI_SOURCES
)
