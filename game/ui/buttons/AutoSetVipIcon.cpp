/*
 * Shows the badge of the player's VIP level on enabling, and holds its animation at speed 0 until
 * a routine releases it 0.2 seconds later.
 */
#include "game/ui/buttons/AutoSetVipIcon.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/foundation/store/GameDatas.h"

namespace {

constexpr float kAnimationDelay = 0.2f;  // game seconds

}  // namespace

void AutoSetVipIcon::OnEnable() {
  const int level = GameDatas::PlayerVipLevel();
  if (level <= 0) return;
  engine::Transform* shown = nullptr;
  for (int i = 0; i < parentVipPlayers->childCount(); ++i) {
    engine::Transform& badge = *parentVipPlayers->GetChild(i);
    // Child 0 is level 1, so level 3 shows child 2; a level beyond the last child hides them all.
    badge.gameObject().SetActive(level == i + 1);
    if (level == i + 1) shown = &badge;
  }
  if (!shown) return;
  auto* animator = shown->gameObject().GetComponentInChildren<engine::anim::Animator>();
  if (!animator) return;
  animator->SetTrigger("Action");
  animator->SetSpeed(0);
  StartRoutine(StartBadgeAnimation(animator));
}

engine::Routine AutoSetVipIcon::StartBadgeAnimation(engine::Ref<engine::anim::Animator> animator) {
  co_await engine::WaitForSeconds{kAnimationDelay};
  // Checked again, as the animator may be gone after the wait.
  if (animator) animator->SetSpeed(1);
}
