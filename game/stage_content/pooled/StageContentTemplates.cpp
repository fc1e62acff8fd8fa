#include "game/stage_content/pooled/StageContentTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/stage/effects/Effect_Timer.h"
#include "game/stage/effects/Sub_Effect.h"
#include "game/stage_content/map/Call_Point.h"
#include "game/stage_content/pooled/PooledPickups.h"

namespace {

// The mark stays through the 3 units the point scrolls to the spawn line (3 s at the enemy
// layer's usual speed), in front of what it warns of.
constexpr float kWarningLife = 3;
constexpr float kWarningSize = 1.2f;
constexpr int kWarningOrder = 30;

void BuildWarningMark(engine::GameObject& root) {
  root.AddComponent<ObjectPool>().id = Call_Point::kPoolWarningMark;
  root.AddComponent<Astrapod::Effect::Sub_Effect>();
  root.AddComponent<Astrapod::Effect::Effect_Timer>().lifeTime = kWarningLife;
  auto& sprite = root.AddComponent<engine::SpriteRenderer>("Warning_Mark");
  sprite.SetSize({kWarningSize, kWarningSize});
  sprite.SetSortingOrder(kWarningOrder);
}

}  // namespace

void RegisterStageContentTemplates() {
  RegisterPickupTemplates();
  engine::Resources::RegisterTemplate(std::string(kWarningMarkTemplate), BuildWarningMark);
}
