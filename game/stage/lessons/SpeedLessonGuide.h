#pragma once
// The line on a game-speed panel that tells the player how to go on. The slider only follows a
// press that starts on it, so a finger still held from steering the ship when the panel opened
// moves nothing: until that finger is lifted the line asks for it, then it says to drag the
// slider and accept.
#include "engine/core/Component.h"

class LanguageLabel;

class SpeedLessonGuide : public engine::Component {
 public:
  static constexpr const char* kDragKey = "txt_tut_speed_drag";
  static constexpr const char* kLiftKey = "txt_tut_speed_lift";

  // ---- scene data ----
  engine::Ref<LanguageLabel> guide;

  void OnEnable() override;
  void Update() override;

 private:
  void Show(const char* key);

  bool heldSinceOpening_ = false;  // a finger was down when the panel opened and still is
};
