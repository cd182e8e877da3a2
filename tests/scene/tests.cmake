kinemora_test(tests_scene
  scene/mObjektraumTest.cpp
)
