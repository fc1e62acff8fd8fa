#pragma once
// Mini-boss 7: after the frame's warning and entry (its part out with "Appear", the slide onto
// its path, the aim on) it waits 1 s and plays, for good, "Attack1" twice with its gun bank
// firing, then "Attack2" with the bank off. Its clips' OnStartAttack fires one shot of the big
// centre gun. The part's death switches the bank off and runs the common end.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/mini_bosses/frame/MiniBossPathDirector.h"

class Gun_Attack;

class MB7_Director : public MiniBossPathDirector {
 public:
  std::vector<engine::Ref<engine::GameObject>> allGunAttacks1;  // the bank of the "Attack1" clips
  engine::Ref<Gun_Attack> gunBigCenter;                         // its first child is its barrel

  void OnAttackStartEvent() override;
  void OnGunDie(engine::GameObject& part) override;

 protected:
  engine::Routine WarningBossAppear() override;

 private:
  engine::Routine BossAttack1();
  void ActiveGuns(bool active);
};
