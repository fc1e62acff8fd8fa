/*
 * Counts gun deaths against the size of the current turn's list and hands the end of a turn to the
 * animation component. Start hooks the guns of all three turns at once; after that OnTurnDefeat
 * closes turns and NextTurn, called back by the animation, opens them. Both work on the shared
 * count, maxCount and turn.
 */
#include "game/enemies/bosses/Boss_TurnAttack.h"

#include <algorithm>

#include "engine/core/MethodRegistry.h"
#include "game/enemies/bosses/Boss_TurnAnimation.h"
#include "game/enemies/looks/EnemySound.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/pool/IAlive.h"
#include "game/ui/effects/VibrateCamera.h"

namespace {

// The comma expression registers the method by name during static initialisation and leaves true
// as the value.
const bool kCallable =
    (engine::MethodRegistry::Register<Boss_TurnAttack>("CallSoundDie", &Boss_TurnAttack::CallSoundDie), true);

// Gives TurnList something lasting to return by reference when the index is out of range.
const std::vector<engine::Ref<engine::GameObject>> kNoGuns;

}  // namespace

Boss_TurnAttack::~Boss_TurnAttack() { (void)kCallable; }

const std::vector<engine::Ref<engine::GameObject>>& Boss_TurnAttack::TurnList(int index) const {
  switch (index) {
    case 0: return listTurn1;
    case 1: return listTurn2;
    case 2: return listTurn3;
    default: return kNoGuns;
  }
}

void Boss_TurnAttack::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void Boss_TurnAttack::Start() {
  // The callbacks hold this Ref and test it, since they can be called after the component is gone.
  const engine::Ref<Boss_TurnAttack> self(this);
  for (int i = 0; i < 3; ++i)
    for (const engine::Ref<engine::GameObject>& gun : TurnList(i))
      if (IAlive* alive = gun ? gun->GetComponent<IAlive>() : nullptr)
        alive->SetDieCallback([self](engine::GameObject& dying) {
          if (self) self->OnTurnDefeat(dying);
        });
  if (Boss_TurnAnimation* animation = Animation())
    animation->nextTurn = [self] {
      if (self) self->NextTurn();
    };
  count = 0;
  maxCount = static_cast<int>(listTurn1.size());
}

// Opens the turn that the field already names; OnTurnDefeat has advanced it before the transition
// ends.
void Boss_TurnAttack::NextTurn() {
  if (turn < 0 || turn > 2) return;
  const auto& guns = TurnList(turn);
  maxCount = static_cast<int>(guns.size());
  for (const auto& gun : guns) SetActive(gun, true);
  ShowTurn(turn);
}

void Boss_TurnAttack::OnTurnDefeat(engine::GameObject& gun) {
  const auto& guns = TurnList(turn);
  const auto found = std::find_if(guns.begin(), guns.end(), [&gun](const auto& g) { return g.get() == &gun; });
  // A gun that is not in the current list is treated as index 0.
  const int index = found == guns.end() ? 0 : static_cast<int>(found - guns.begin());
  Boss_TurnAnimation* animation = Animation();
  if (animation) animation->SetDefeat(turn, index);
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Destroy6, 1);
  VibrateCamera::ActionVibrateStatic(20, 0.12f);
  EnemySound::PlaySoundGunDie();
  // With three guns the first two deaths stop here at 1 and 2; the third makes count 3 and closes
  // the turn.
  if (++count != maxCount) return;
  if (animation) animation->ClearGuns(turn);
  EndTurn(turn);
  if (turn == 2) Invoke(&Boss_TurnAttack::CallSoundDie, kDieSoundDelay);
  count = 0;
  // Advanced last, because ClearGuns, EndTurn and the test for the final turn all need the number
  // of the turn just cleared.
  ++turn;
}

void Boss_TurnAttack::CallSoundDie() {
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Destroy12, 1);
  EnemySound::PlaySoundBossDie();
}
