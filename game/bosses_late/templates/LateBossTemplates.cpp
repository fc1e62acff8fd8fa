/*
 * Pairs each late boss's template path, and the paths of the objects used in its fight, with the
 * function that builds it. The builders are handed over here, not called. In the test fixture this
 * runs after the combat and enemy registrations and before the PoolingManager is created, so the
 * paths are known by the time the pool is asked for an object.
 */
#include "game/bosses_late/templates/LateBossTemplates.h"

#include <string>

#include "engine/core/Resources.h"
#include "game/bosses_late/templates/Boss10Template.h"
#include "game/bosses_late/templates/Boss11Template.h"
#include "game/bosses_late/templates/Boss12Template.h"
#include "game/bosses_late/templates/Boss15Template.h"
#include "game/bosses_late/templates/Boss16Template.h"
#include "game/bosses_late/templates/Boss17Template.h"
#include "game/bosses_late/templates/Boss18Template.h"
#include "game/bosses_late/templates/Boss22Template.h"
#include "game/bosses_late/templates/LateBossBody.h"

void RegisterLateBossTemplates() {
  engine::Resources::RegisterTemplate(LateBossTemplatePath(10), BuildBoss10);
  // The path is a plain string key, so whatever looks this template up must spell it exactly the
  // same way.
  engine::Resources::RegisterTemplate("PoolingObjects/Bosses/Fx_BulletCircle", BuildBoss10BulletCircle);
  engine::Resources::RegisterTemplate(LateBossTemplatePath(11), BuildBoss11);
  engine::Resources::RegisterTemplate("PoolingObjects/Bosses/Boss11_Tentacle", BuildBoss11Tentacle);
  engine::Resources::RegisterTemplate("PoolingObjects/Bosses/Boss11_TentacleStrike", BuildBoss11StrikingTentacle);
  engine::Resources::RegisterTemplate(LateBossTemplatePath(12), BuildBoss12);
  engine::Resources::RegisterTemplate(LateBossTemplatePath(13), BuildBoss13);
  // One builder serves four ids, giving paths such as Boss12_Child_90047. The lambda captures the
  // id by value, as the loop variable is gone once the loop ends.
  for (int child : {90047, 90048, 90050, 90051})
    engine::Resources::RegisterTemplate("PoolingObjects/Bosses/Boss12_Child_" + std::to_string(child),
                                        [child](engine::GameObject& root) { BuildBoss12Child(root, child); });
  engine::Resources::RegisterTemplate("PoolingObjects/Bosses/Boss12_Clone", BuildBoss12Clone);
  engine::Resources::RegisterTemplate("PoolingObjects/Bosses/Boss12_BeamMarker", BuildBoss12BeamMarker);
  engine::Resources::RegisterTemplate("PoolingObjects/Bosses/Boss12_CircleAttack", BuildBoss12CircleAttack);
  engine::Resources::RegisterTemplate(LateBossTemplatePath(15), BuildBoss15);
  engine::Resources::RegisterTemplate("PoolingObjects/Bosses/Boss15_Drain", BuildBoss15DrainEffect);
  engine::Resources::RegisterTemplate("PoolingObjects/Bosses/Boss15_LaserEnd", BuildBoss15LaserEnd);
  engine::Resources::RegisterTemplate(LateBossTemplatePath(16), BuildBoss16);
  // Each egg has its own path ending in its id, and its builder receives that same id.
  for (int egg : {90054, 90055})
    engine::Resources::RegisterTemplate("PoolingObjects/Bosses/Boss16_Egg_" + std::to_string(egg),
                                        [egg](engine::GameObject& root) { BuildBoss16Egg(root, egg); });
  engine::Resources::RegisterTemplate(LateBossTemplatePath(17), BuildBoss17);
  engine::Resources::RegisterTemplate(LateBossTemplatePath(18), BuildBoss18);
  // The upper bound is included: 90056 to 90059 makes four marks, the same four ids the content
  // test takes for boss 18.
  for (int mark = 90056; mark <= 90059; ++mark)
    engine::Resources::RegisterTemplate("PoolingObjects/Bosses/Boss18_TargetMark_" + std::to_string(mark),
                                        [mark](engine::GameObject& root) { BuildBoss18TargetMark(root, mark); });
  engine::Resources::RegisterTemplate(LateBossTemplatePath(22), BuildBoss22);
}
