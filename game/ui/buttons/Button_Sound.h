#pragma once
// Click sounds for a button: one when it is pressed down, one when it is clicked.
#include "engine/core/Component.h"
#include "game/foundation/audio/AllClipName.h"

class Button_Sound : public engine::Component {
 public:
  AllClipName soundClickDown = AllClipName::Sfx_ClickDown;
  AllClipName soundClick = AllClipName::Sfx_ClickUp;

  void Start() override;
};
