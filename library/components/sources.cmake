# The learning components: the frame (property table, bag handling), the children's interfaces
# with their recording stand-ins, and the components themselves.
list(APPEND QUINDEL_CORE_SOURCES
  library/components/Komponente.cpp
  library/components/Rahmenkomponente.cpp
  library/components/AufzeichnendeKinder.cpp
  library/components/Ausgabefeld.cpp
  library/components/Kurvenfahrt.cpp
  library/components/Stossdaempfer.cpp
  library/components/StossdaempferLayout.cpp
  library/components/Anhalteweg.cpp
  library/components/AnhaltewegSzene.cpp
  library/components/AnhaltewegAnordnen.cpp
  library/components/AnhaltewegLauf.cpp
  library/components/Punktmassen.cpp
  library/components/Tabellenbau.cpp
  library/components/Getriebe.cpp
  library/components/GetriebeAntrieb.cpp
  library/components/GetriebeAnordnen.cpp
  library/components/Komponentenfabrik.cpp
  library/components/AnhaltewegBefehle.cpp
)
# The children as the library's own controls; the component as the property pages see it.
list(APPEND QUINDEL_SOURCES
  library/components/Bibliotheksbausatz.cpp
  library/components/KomponentenElement.cpp
)
