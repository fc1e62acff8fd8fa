#pragma once
// Mini-boss 3: after its warning (and 3 s more) it slides onto the start of its path at 2 units
// a second; there its aim starts, its one turn of gun parts and its other guns come out and it
// follows the path. The last part's death hides the guns and runs the common end.
#include <vector>

#include "engine/core/Object.h"
#include "game/foundation/paths/SampledPath.h"
#include "game/mini_bosses/frame/MiniBossDirector.h"

class MB3_Director : public MiniBossDirector {
 public:
  static constexpr float kEntrySpeed = 2, kFirstAttackDelay = 3;

  engine::Ref<Enemy_Movement> moveScript;
  SampledPath path;
  engine::Ref<Enemy_LookAtPlayer> lookatPlayer;
  std::vector<engine::Ref<engine::GameObject>> allGunCanHitTurn1;
  std::vector<engine::Ref<engine::GameObject>> allGunHideTurn1;  // shown for the turn
  int countGunCanHit = 0;

  void OnGunDie(engine::GameObject& part) override;

 protected:
  engine::Routine WarningBossAppear() override;

 private:
  engine::Routine BossAttack1();
};
