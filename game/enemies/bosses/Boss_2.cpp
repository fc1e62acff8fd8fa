/*
 * The animation class empties gun slots and times the death explosion, while the attack class
 * switches guns with the turns and runs the flame cycle. The flames are lit by a routine, but
 * their damage arrives separately through particle collision callbacks. Ending the third turn
 * therefore has to stop both the routine and the particles already playing.
 */
#include "game/enemies/bosses/Boss_2.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/area/FlameParticles.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

namespace {

const bool kCallable =
    (engine::MethodRegistry::Register<Boss_Animation2>("BossDefeatEffect", &Boss_Animation2::BossDefeatEffect), true);

// The slot a destroyed gun of each turn empties, by its index in the turn.
constexpr const char* kGunSlots[3][3] = {{"Gun6", "Gun5", "Gun4"}, {"Gun", "Gun2", "Gun3"}, {"Gun7", "Gun8", nullptr}};

// One step takes 2 + 6 + 3 = 11 s, so three steps make the 33 s cycle. The first flame comes 4 + 2
// = 6 s after the third turn begins.
constexpr float kFirstFire = 4, kCharge = 2, kBurn = 6, kRest = 3;

}  // namespace

Boss_Animation2::~Boss_Animation2() { (void)kCallable; }

void Boss_Animation2::SetDefeat(int turn, int index) {
  if (turn < 0 || turn > 2 || index < 0 || index > 2) return;
  // The third turn has two guns, so its last entry is null and index 2 clears nothing.
  if (const char* slot = kGunSlots[turn][index]) ClearSlot(slot);
}

void Boss_Animation2::RunAway() {
  PlayOnce(stateRunAway);
  BeginEnding();
}

void Boss_Animation2::Die() {
  PlayOnce(stateDie);
  BeginEnding();
  Invoke(&Boss_Animation2::BossDefeatEffect, kDefeatEffectDelay);
}

void Boss_Animation2::BossDefeatEffect() {
  if (!parentEffect) return;
  // Kept after the first call, so a repeated call reuses the same explosion instead of taking
  // another from the pool.
  if (!dieFx) dieFx = PoolingManager::GetObject(kDeathExplosionId, parentEffect->position());
  if (!dieFx) return;
  dieFx->transform().SetParent(parentEffect.get(), true);
  dieFx->SetActive(true);
}

void Boss_Animation2::BossDefeat() {
  // Detached before the base class handles the defeat, so the explosion no longer hangs on the
  // boss by then.
  if (dieFx) dieFx->transform().SetParent(nullptr, true);
  Boss_TurnAnimation::BossDefeat();
}

void Boss_Attack2::Start() {
  Boss_TurnAttack::Start();
  for (const engine::Ref<FlameParticles>& flame : flameParticles)
    if (flame) flame->collisionCallback.AddListener(*this, [this](engine::GameObject& hit) { OnFlameHit(hit); });
}

void Boss_Attack2::OnFlameHit(engine::GameObject& hit) {
  Obj_Collider* adapter = Obj_Collider::Of(&hit);
  IDamageable* target = adapter ? adapter->GetIDamageable() : nullptr;
  if (!target) return;
  // Built anew for each collision, so the damage uses the scaling in force at that moment.
  Damager burn(Enemy_Get_Datas::GetDamagePowered(fireDamage));
  target->TakeDamage(burn, false);
}

void Boss_Attack2::ShowTurn(int turn) {
  // The third turn has no hidden gun, only a rotating one and the flames.
  const engine::Ref<engine::GameObject> hidden[] = {hidenGun1, hidenGun2, nullptr};
  const engine::Ref<engine::GameObject> rotating[] = {rotateGun1, rotateGun2, rotateGun3};
  SetActive(hidden[turn], true);
  SetActive(rotating[turn], true);
  if (turn == 2) StartRoutine(FireAttack());
}

void Boss_Attack2::EndTurn(int turn) {
  if (turn == 2) {
    SetActive(rotateGun3, false);
    // The fire stops with the fight: no flame burns on over a dying boss.
    StopAllRoutines();
    // Must follow the stop of the routine, which could otherwise light a flame again at its next
    // step.
    StopFlames();
  } else if (turn == 1) {
    SetActive(hidenGun2, false);
    SetActive(rotateGun2, false);
  } else if (turn == 0) {
    SetActive(hidenGun1, false);
    SetActive(rotateGun1, false);
  }
}

void Boss_Attack2::OnDisable() { StopFlames(); }

void Boss_Attack2::StopFlames() {
  for (const auto& fire : fireParticles)
    if (fire && fire->isPlaying()) fire->Stop();
  for (const auto& charge : flameChargeEfx) SetActive(charge, false);
}

engine::Routine Boss_Attack2::FireAttack() {
  co_await engine::WaitForSeconds{kFirstFire};
  int step = 0;
  // Step 0 acts on thrower 0, step 1 on thrower 1 and step 2 on both.
  const auto each = [this](int cycleStep, auto&& what) {
    for (int i = 0; i < 2; ++i)
      if (cycleStep == 2 || cycleStep == i) what(i);
  };
  while (true) {
    each(step, [this](int i) {
      // The size checks let a boss with fewer effects or throwers run the same cycle, skipping
      // what it lacks.
      if (i < static_cast<int>(flameChargeEfx.size())) SetActive(flameChargeEfx[i], true);
    });
    co_await engine::WaitForSeconds{kCharge};
    each(step, [this](int i) {
      // The charge effect goes out in the same moment as its flame starts.
      if (i < static_cast<int>(flameChargeEfx.size())) SetActive(flameChargeEfx[i], false);
      if (i < static_cast<int>(fireParticles.size()) && fireParticles[i]) fireParticles[i]->Play();
    });
    co_await engine::WaitForSeconds{kBurn};
    // Runs 0, 1, 2 and back to 0. The stop below looks at what is playing, not at the step, so
    // moving on first does no harm.
    step = (step + 1) % 3;
    for (const auto& fire : fireParticles)
      if (fire && fire->isPlaying()) fire->Stop();
    co_await engine::WaitForSeconds{kRest};
  }
}
