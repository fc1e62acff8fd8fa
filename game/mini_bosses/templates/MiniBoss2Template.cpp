/*
 * Leaves the body and gun turns to BuildFirstGenMiniBoss2, giving it this mini-boss's pool id and
 * sprite and a callback that adds MB2_Director.
 */
#include "game/mini_bosses/templates/MiniBoss2Template.h"

#include "engine/core/GameObject.h"
#include "game/enemies/templates/BossTemplates.h"
#include "game/mini_bosses/mb2/MB2_Director.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"

void BuildMiniBoss2(engine::GameObject& root) {
  BuildFirstGenMiniBoss2(root, MiniBossPoolId(2), "Boss_Mini02_Body",
                         [](engine::GameObject& boss) { boss.AddComponent<MB2_Director>(); });
}
