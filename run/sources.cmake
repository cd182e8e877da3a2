# Sources of this folder: widget-free files go to CORE_SOURCES, widget files to UI_SOURCES.
list(APPEND CORE_SOURCES
  run/mAblaufsteuerung.cpp
  run/mAblaufsteuerungAufzeichnung.cpp
  run/mAblaufsteuerungModelle.cpp
  run/mAblaufsteuerungSzene.cpp
  run/mAblaufsteuerungZeit.cpp
  run/mModellraumAktualisieren.cpp
  run/mObjektraumEntfernen.cpp
)
list(APPEND UI_SOURCES
)
