#pragma once
// Data that the scene-object helpers of MyLib keep on an object: the sprite's own sorting
// order before any offset, and whether the object belongs to a reuse list.
#include "engine/core/Component.h"

class PropertiesSceneObject : public engine::Component {
 public:
  int layer = 0;
  bool pulling = false;
};
