#pragma once
// The entrance of a boss without a director of its own: while a warning runs (the effect
// 90005, the alarm, a camera shake, then the music fading out) the boss's skeleton stands
// still and the hub holds its movement; 3.5 s later the skeleton runs, the hub lets it move
// and one of the five boss musics starts. A boss switched off during the warning never
// appears from that entrance.
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/enemies/controller/Enemy_Appear.h"

namespace engine::anim {
class SkeletonAnimation;
}

class Boss_Appear : public Enemy_Appear {
 public:
  static constexpr int kWarningId = 90005;
  static constexpr float kWarningSeconds = 3, kSilenceSeconds = 0.5f;

  engine::Ref<engine::anim::SkeletonAnimation> skelAnima;
  std::function<void()> onAppeared;

  void Appear(std::function<void()> appeared) override;

  // The warning's start, shared by every boss entrance: the effect, the alarm, the shake.
  static void RaiseWarning(int shakeSteps = 150, float shakeLevel = 0.05f);
  // One of the five boss musics, drawn evenly.
  static void PlayBossMusic();

 private:
  engine::Routine WarningBossAppear();
  void SetSkeletonTimeScale(float scale);
};

// An empty marker that boss templates carry.
class Boss_Actions : public engine::Component {};
