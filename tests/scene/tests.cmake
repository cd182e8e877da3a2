kinemora_kerntest(tests_scene
  scene/mObjektraumTest.cpp
  scene/mVektorraumTest.cpp
  scene/mZeichnungsraumTest.cpp
  scene/ZeichnungsZeileTest.cpp
  scene/SzenenansichtTest.cpp
  scene/SzenenbildTest.cpp
)
