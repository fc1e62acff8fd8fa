/*
 * Shows gun losses by changing skeleton slots, plays one of two endings, and switches the hidden
 * guns on and off with the turns. Turns and gun indexes count from 0 here, so turn 0 is the wing
 * guns.
 */
#include "game/enemies/bosses/Boss_1.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ui/effects/VibrateCamera.h"

namespace {

// The wing a destroyed turn-1 gun leaves: the slot that shows the broken wing, its picture,
// and the two slots that go blank.
struct BrokenWing {
  const char* slot;
  const char* attachment;
  const char* cleared[2];
};

// Rows follow the gun's index within the turn, so reordering them would break the wrong wing.
constexpr BrokenWing kBrokenWings[] = {
    {"Wing1.11", "Wing1.6", {"Gun2", "Wing1.2"}},
    {"Wing1.16", "Wing1.8", {"Gun3", "Wing1.4"}},
    {"Wing1.15", "Wing1.8", {"Gun4", "Wing1.3"}},
    {"Wing1.7", "Wing1.6", {"Gun", "Wing1.1"}},
};
constexpr const char* kShieldSlots[] = {"Shield2", "Shield"};

}  // namespace

void Boss_1_Animation::SetDefeat(int turn, int index) {
  // Gun 1 of turn 0 puts "Wing1.8" into slot "Wing1.16" and blanks "Gun3" and "Wing1.4". An index
  // outside the table changes nothing.
  if (turn == 0 && index >= 0 && index < static_cast<int>(std::size(kBrokenWings))) {
    const BrokenWing& wing = kBrokenWings[index];
    SetSlot(wing.slot, wing.attachment);
    for (const char* slot : wing.cleared) ClearSlot(slot);
  } else if (turn == 1 && index >= 0 && index < static_cast<int>(std::size(kShieldSlots))) {
    ClearSlot(kShieldSlots[index]);
  }
}

void Boss_1_Animation::OnTurnCleared() { VibrateCamera::ActionVibrateStatic(15, 0.1f); }

void Boss_1_Animation::RunAway() {
  // The fleeing body can no longer be touched through this collider.
  if (hitCol) hitCol->SetEnabled(false);
  PlayOnce(stateRunAway);
  BeginEnding();
}

void Boss_1_Animation::Die() {
  BeginEnding();
  if (hitCol) hitCol->SetEnabled(false);
  PlayOnce(stateDie);
  VibrateCamera::ActionVibrateStatic(200, 0.1f);
  engine::Vector3 at = transform().position();
  // Shifted half a unit in depth, so the explosion does not lie on the body's own plane.
  at.z -= 0.5f;
  if (engine::GameObject* explosion = PoolingManager::GetObject(kDeathExplosionId, at)) explosion->SetActive(true);
}

void Boss_1_Attack::ShowTurn(int turn) {
  const engine::Ref<engine::GameObject> hidden[] = {hidenGun1, hidenGun2, hidenGun3};
  // Indexed without a check, so the turn must be 0 to 2; EndTurn accepts other values and ignores
  // them.
  SetActive(hidden[turn], true);
}

void Boss_1_Attack::EndTurn(int turn) {
  const engine::Ref<engine::GameObject> hidden[] = {hidenGun1, hidenGun2, hidenGun3};
  if (turn >= 0 && turn <= 2) SetActive(hidden[turn], false);
}
