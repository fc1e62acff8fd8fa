/*
 * Enabling the mine starts a per-frame chase that runs until contact clears isChecking.
 */
#include "game/enemies/hazards/Mine.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

constexpr float kMineReach = 1;

}  // namespace

void Mine::OnEnable() {
  isChecking = true;
  target = GP_Datas::Instance().player;
  StartRoutine(CheckTarget());
}

engine::Routine Mine::CheckTarget() {
  while (isChecking) {
    LeftTheBorder();
    if (target) {
      // Measured before the step, so contact is judged by where the frame began, not by where the
      // step ends.
      const float d = DistanceToShip();
      if (d < radius) {
        StepToShip(spd * engine::Time::deltaTime(), true, 0);
        // From 12 to 20 at 0.05 a frame takes about 160 frames in range.
        if (spd < spdMax) spd += spdPlus;
        if (d < kMineReach) OnCollided();
      } else {
        spd = spdStart;
      }
    }
    co_await engine::NextFrame{};
  }
}

void Mine::OnCollided() {
  isChecking = false;
  HurtShip(dmg);
  KillSelf();
}
