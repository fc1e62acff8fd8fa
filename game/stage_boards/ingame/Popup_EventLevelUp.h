#pragma once
// The ability-event popup shown over the end of a run.
#include "engine/core/Component.h"
#include "engine/render/TextLabel.h"

class Popup_EventLevelUp : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> textLevel;  // "txt_level": the event level + 1

  // Fills the popup for the event's current level.
  void SetPopup();
};
