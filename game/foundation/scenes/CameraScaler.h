#pragma once
// Sizes the orthographic cameras so the play field keeps its 10.8 units of width on any
// portrait screen taller than 16:9; on shorter screens the 19.2 units of height stay.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

class CameraScaler : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Camera>> orthographicCameras;

  void ResizeCameras();
  void Awake() override { ResizeCameras(); }
};
