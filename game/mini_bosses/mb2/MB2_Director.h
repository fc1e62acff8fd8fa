#pragma once
// Mini-boss 2 only announces itself: a short warning (a lighter shake, 1 s), then the hub may
// move it; on stage 14 the boss fight's game-speed lesson starts (it shows once per device);
// then one of the boss musics. Its gun turns, death and drops are its enemy components'.
#include "game/mini_bosses/frame/MiniBossDirector.h"

class MB2_Director : public MiniBossDirector {
 public:
  static constexpr int kLessonStage = 14;
  static constexpr int kShakeSteps = 50;
  static constexpr float kShakeLevel = 0.05f, kWarningSeconds = 1;

 protected:
  engine::Routine WarningBossAppear() override;
};
