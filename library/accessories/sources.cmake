# Component accessories: property pages as tables with their mechanism, the vehicle file reader
# (widget-free), and the pages, the vehicle chooser and the information panel as widgets.
list(APPEND QUINDEL_CORE_SOURCES
  library/accessories/SeitenTabellen.cpp
  library/accessories/Seitenmechanik.cpp
  library/accessories/Fahrzeugdatei.cpp
)
list(APPEND QUINDEL_SOURCES
  library/accessories/Eigenschaftsseite.cpp
  library/accessories/Zahlenfeld.cpp
  library/accessories/Information.cpp
  library/accessories/sFahrzeugWahl.cpp
)
