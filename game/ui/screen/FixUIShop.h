#pragma once
// Places a shop label by platform when it starts: on iOS the pack name is shown and the
// label sits at `yIOS`; everywhere else the label sits at `yAndroid` and the pack name is
// hidden. The label's x and depth stay.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class FixUIShop : public engine::Component {
 public:
  engine::Ref<engine::GameObject> packName;  // optional
  engine::Ref<engine::Transform> textObject;
  float yIOS = 0;
  float yAndroid = 0;

  void Start() override;
};
