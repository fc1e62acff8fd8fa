#pragma once
// Puts the object's rotation back to zero angles each time it is enabled.
#include "engine/core/Component.h"

class SetAngleStart : public engine::Component {
 public:
  void OnEnable() override;
};
