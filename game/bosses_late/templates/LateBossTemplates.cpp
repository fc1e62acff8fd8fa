#include "game/bosses_late/templates/LateBossTemplates.h"

#include "engine/core/Resources.h"
#include "game/bosses_late/templates/Boss10Template.h"
#include "game/bosses_late/templates/Boss22Template.h"
#include "game/bosses_late/templates/LateBossBody.h"

void RegisterLateBossTemplates() {
  engine::Resources::RegisterTemplate(LateBossTemplatePath(10), BuildBoss10);
  engine::Resources::RegisterTemplate("PoolingObjects/Bosses/Fx_BulletCircle", BuildBoss10BulletCircle);
  engine::Resources::RegisterTemplate(LateBossTemplatePath(22), BuildBoss22);
}
