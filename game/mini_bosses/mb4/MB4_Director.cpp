/*
 * Runs a fight paced by animation: the opening routine sets the first trigger, and from then on
 * clip events return through the callbacks wired in Awake and either set the next trigger or start
 * a tail routine. The tail routines share crtIndex, listCoroutines and countTailDie; StartTails
 * resets them, and PullBack and TailDie work on them until the next tail attack. Gun-part deaths
 * arrive separately through OnGunDie, and the last one stops all routines before Die begins.
 */
#include "game/mini_bosses/mb4/MB4_Director.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/enemies/bosses/Boss_Appear.h"
#include "game/enemies/looks/EnemySound.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/mini_bosses/mb4/MB4_Animation.h"
#include "game/ui/effects/VibrateCamera.h"

using engine::Vector3;

void MB4_Director::Awake() {
  if (!animScript) return;
  animScript->onEndTails = [this] { OnEndTails(); };
  animScript->onStartTails = [this] { OnStartTails(); };
  animScript->onStartAttack = [this] { OnStartAttack(); };
  animScript->onEndAttack = [this] { OnEndAttack(); };
}

engine::Routine MB4_Director::WarningBossAppear() {
  co_await Warn();
  Boss_Appear::PlayBossMusic();
  BossAttack1();
}

void MB4_Director::SetTrigger(const char* trigger) {
  if (anim) anim->SetTrigger(trigger);
}

void MB4_Director::BossAttack1() {
  typeAttack = 0;
  countGunCanHit = OpenParts(allGunCanHitTurn1, true);
  for (const auto& gun : allGunHideTurn1)
    if (gun) gun->SetActive(true);
  SetTrigger("Appear");
}

// typeAttack starts at 0, so the first start event picks IdleAttack1; OnEndAttack turns it to 1
// and the next start picks IdleAttack2, then back again.
void MB4_Director::OnStartAttack() { SetTrigger(typeAttack != 0 ? "IdleAttack2" : "IdleAttack1"); }

void MB4_Director::OnEndAttack() {
  typeAttack = typeAttack == 0 ? 1 : 0;
  SetTrigger("Attack1");
}

void MB4_Director::OnStartTails() {
  // Ends leftovers of an earlier tail phase, such as a tail still being drawn back, which would
  // otherwise fight the new movement.
  StopAllRoutines();
  StartRoutine(StartTails());
}

void MB4_Director::OnEndTails() {
  // Also stops a StartTails that is still launching, so no further tail goes out after the
  // pull-back.
  StopAllRoutines();
  StartRoutine(EndTails());
}

// Gives nullptr when the points, the group or the point is absent: in a group of 3 points, tail 3
// has no anchor and isn't launched.
engine::Transform* MB4_Director::Anchor(std::size_t tail) const {
  if (!parentPoints || crtIndex >= parentPoints->childCount()) return nullptr;
  const engine::Transform* group = parentPoints->GetChild(crtIndex);
  return static_cast<int>(tail) < group->childCount() ? group->GetChild(static_cast<int>(tail)) : nullptr;
}

engine::GameObject* MB4_Director::TailPart(std::size_t tail) const {
  const auto& object = allTails[tail];
  return object && object->transform().childCount() > 1 ? &object->transform().GetChild(1)->gameObject() : nullptr;
}

engine::Routine MB4_Director::StartTails() {
  countTailDie = 0;
  // One empty handle per tail, so that slot i can be filled below whichever tails are launched.
  listCoroutines.assign(allTails.size(), {});
  const int groups = parentPoints ? parentPoints->childCount() : 0;
  // Drawn once per attack and kept, so that PullBack returns a tail to the same anchor it left
  // from.
  crtIndex = groups > 0 ? engine::Random::Global().Range(0, groups) : 0;
  co_await engine::WaitForSeconds{kTailGap};
  for (std::size_t i = 0; i < allTails.size(); ++i) {
    if (engine::GameObject* part = TailPart(i)) {
      part->SetActive(true);
      // The handler holds a Ref and tests it, so a part that dies after the director is gone calls
      // nothing.
      if (auto* alive = part->GetComponent<IAlive>())
        alive->SetDieCallback([self = engine::Ref<MB4_Director>(this)](engine::GameObject& dying) {
          if (self) self->TailDie(dying);
        });
    }
    if (const engine::Transform* anchor = Anchor(i))
      listCoroutines[i] = StartRoutine(MoveObject(allTails[i], anchor->position(), anchor->eulerAngles().z));
    co_await engine::WaitForSeconds{kTailGap};
  }
}

engine::Routine MB4_Director::MoveObject(engine::Ref<engine::GameObject> tail, Vector3 position, float angle) {
  if (!tail) co_return;
  tail->transform().SetPosition(position);
  tail->transform().SetRotation(engine::Quaternion::Euler({0, 0, angle}));
  // The distance is summed from the steps: 20 units at 10 a second take about 2 s, longer than the
  // 1.5 s gap, so two tails can be on their way at once. The last step may pass 20 by less than
  // one frame's travel. The tail is tested again after each wait because it may have gone
  // meanwhile.
  for (float moved = 0; moved < kTailReach && tail;) {
    const float step = kTailSpeed * engine::Time::deltaTime();
    tail->transform().SetPosition(tail->transform().position() + tail->transform().up() * step);
    moved += step;
    co_await engine::NextFrame{};
  }
}

engine::Routine MB4_Director::DrawBack(engine::Ref<engine::GameObject> tail, Vector3 position) {
  // The exact comparison relies on MoveTowards landing on the target itself instead of passing it.
  // A full 20 units at 30 a second take about 0.67 s.
  while (tail && tail->transform().position() != position) {
    tail->transform().SetPosition(
        Vector3::MoveTowards(tail->transform().position(), position, kDrawBackSpeed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
}

void MB4_Director::PullBack(std::size_t tail) {
  // The list is still empty if an end event comes before any tail attack; growing it keeps the
  // index valid.
  if (tail >= listCoroutines.size()) listCoroutines.resize(allTails.size());
  // The outward move has to end first, or two routines would push the tail in opposite directions.
  StopRoutine(listCoroutines[tail]);
  const engine::Transform* anchor = Anchor(tail);
  listCoroutines[tail] = anchor ? StartRoutine(DrawBack(allTails[tail], anchor->position())) : engine::RoutineHandle{};
}

void MB4_Director::TailDie(engine::GameObject& part) {
  for (std::size_t i = 0; i < allTails.size(); ++i) {
    // The dying part is matched to its tail by its parent transform, so the part must stay a
    // direct child of the tail.
    if (!allTails[i] || part.transform().parent() != &allTails[i]->transform()) continue;
    ++countTailDie;
    PullBack(i);
  }
  if (countTailDie == static_cast<int>(allTails.size())) SetTrigger("DrawBack");
}

engine::Routine MB4_Director::EndTails() {
  for (std::size_t i = 0; i < allTails.size(); ++i) {
    if (engine::GameObject* part = TailPart(i)) part->SetActive(false);
    PullBack(i);
  }
  // Nothing here waits; co_return makes the function a coroutine, as StartRoutine needs.
  co_return;
}

void MB4_Director::OnGunDie(engine::GameObject&) {
  VibrateCamera::ActionVibrateStatic(20, 0.12f);
  if (countGunCanHit > 0) --countGunCanHit;
  if (countGunCanHit > 0) return;
  for (const auto& gun : allGunHideTurn1)
    if (gun) gun->SetActive(false);
  // Has to precede StartRoutine, since it would stop Die too.
  StopAllRoutines();  // the tails stay where they are
  StartRoutine(Die());
}

engine::Routine MB4_Director::Die() {
  if (anim) anim->SetEnabled(false);  // the body freezes
  VibrateCamera::ActionVibrateStatic(100, 0.15f);
  if (dieFxPoint)
    if (engine::GameObject* blast = PoolingManager::GetObject(kExplosionId)) {
      blast->transform().SetPosition(dieFxPoint->position());
      blast->SetActive(true);
    }
  // The defeat is reported only after this wait, so the blast is seen before the fight counts as
  // over.
  co_await engine::WaitForSeconds{kDieSeconds};
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Destroy6, 1);
  VibrateCamera::ActionVibrateStatic(30, 0.2f);
  EnemySound::PlaySoundBossDie();
  ReportDefeat();
}
