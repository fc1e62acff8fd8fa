#pragma once
// Mini-boss 10, the plainest path mini-boss: after its warning and "Appear" its part comes
// out, it slides at 2 units a second onto its path's start and there aims, follows the path
// and switches its guns on, which fire on their own settings. The part's death switches the
// guns off and runs the common end.
#include <vector>

#include "engine/core/Object.h"
#include "game/mini_bosses/frame/MiniBossPathDirector.h"

class MB10_Director : public MiniBossPathDirector {
 public:
  std::vector<engine::Ref<engine::GameObject>> allGunAttacks;  // on from the path's start

  void OnGunDie(engine::GameObject&) override { EndOnPartDeath(allGunAttacks); }

 protected:
  engine::Routine WarningBossAppear() override;

 private:
  engine::Routine BossAttack();
};
