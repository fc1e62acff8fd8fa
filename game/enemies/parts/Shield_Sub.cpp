/*
 * Switches a shield's collider and times its hit effect. A collider goes on only when both the
 * request and the ability check allow it, whether the request comes from OnEnable or through
 * Shield_Events. Hits and burns meet in OnHit, where isCheckHit drops repeats until the delayed
 * HideHit opens it again.
 */
#include "game/enemies/parts/Shield_Sub.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/physics/Collider2D.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

using engine::MethodRegistry;

// The comma chain runs each registration while statics are initialised, and its final true is the
// value stored.
const bool kCallable = (MethodRegistry::Register<Shield_Events>("ShieldsOn", &Shield_Events::ShieldsOn),
                        MethodRegistry::Register<Shield_Events>("ShieldsOff", &Shield_Events::ShieldsOff),
                        MethodRegistry::Register<Shield_Events>("ShieldOn1", &Shield_Events::ShieldOn1),
                        MethodRegistry::Register<Shield_Events>("ShieldOff1", &Shield_Events::ShieldOff1),
                        MethodRegistry::Register<Shield_Events>("ShieldOn2", &Shield_Events::ShieldOn2),
                        MethodRegistry::Register<Shield_Events>("ShieldOff2", &Shield_Events::ShieldOff2), true);

bool ShieldsAllowed() { return GP_Datas::GetNumberAbility(Shield_Sub::kShieldsOffAbility) < 1; }

void SetBox(const engine::Ref<Shield_Sub>& shield, bool active) {
  if (shield) shield->SetBoxShield(active);
}

}  // namespace

Shield_Sub::~Shield_Sub() = default;
// Mentions kCallable so that the constant, which nothing else reads, counts as used.
Shield_Events::~Shield_Events() { (void)kCallable; }

void Shield_Sub::OnEnable() {
  if (auto* box = GetComponent<engine::Collider2D>()) {
    // Read before the next line overwrites the collider's state.
    defaultActive = box->enabled();
    box->SetEnabled(ShieldsAllowed() && defaultActive);
  }
  HideHit();
}

// A pending HideHit is not needed after disabling, because OnEnable calls it itself.
void Shield_Sub::OnDisable() { CancelInvoke(&Shield_Sub::HideHit); }

void Shield_Sub::HideHit() {
  isCheckHit = true;
  if (objHit) objHit->SetActive(false);
}

void Shield_Sub::OnHit() {
  // A hit during the effect returns before Invoke, so it does not lengthen the effect.
  if (!isCheckHit) return;
  isCheckHit = false;
  if (objHit) objHit->SetActive(true);
  Invoke(&Shield_Sub::HideHit, kHitEffectSeconds);
}

void Shield_Sub::Burn(float, float, float) { OnHit(); }

void Shield_Sub::SetBoxShield(bool active) {
  if (auto* box = GetComponent<engine::Collider2D>()) box->SetEnabled(ShieldsAllowed() && active);
}

void Shield_Events::ShieldsOn() {
  ShieldOn1();
  ShieldOn2();
}
void Shield_Events::ShieldsOff() {
  ShieldOff1();
  ShieldOff2();
}
void Shield_Events::ShieldOn1() { SetBox(shield1, true); }
void Shield_Events::ShieldOff1() { SetBox(shield1, false); }
void Shield_Events::ShieldOn2() { SetBox(shield2, true); }
void Shield_Events::ShieldOff2() { SetBox(shield2, false); }
