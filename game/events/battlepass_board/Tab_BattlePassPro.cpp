/*
 * Stretches the row's connector lines to one height, skipping unset references and keeping their x
 * and z scale.
 */
#include "game/events/battlepass_board/Tab_BattlePassPro.h"

#include "engine/core/GameObject.h"

void Tab_BattlePassPro::SetLineLength(float length) {
  for (const engine::Ref<engine::GameObject>& line : allLines) {
    if (!line) continue;
    const engine::Vector3 scale = line->transform().localScale();
    line->transform().SetLocalScale({scale.x, length, scale.z});
  }
}
