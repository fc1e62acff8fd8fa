#pragma once
// One mission line: its text in the done or pending colour, its reward and the animator state
// for a collected, pending or just-cleared mission.
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/TextLabel.h"

class Stage_Mission : public engine::Component {
 public:
  engine::Ref<engine::anim::Animator> anim;
  engine::Ref<engine::TextLabel> textInfo;
  engine::Ref<engine::TextLabel> textBonus;
  std::array<engine::Color, 2> colors{engine::Color{1, 0.85f, 0.3f, 1}, engine::Color::white()};  // done, pending

  void InitMission(bool collected, const std::string& info, const std::string& bonus);
  void ClearMission(const std::string& bonus);

 private:
  void Trigger(const char* name);
};
