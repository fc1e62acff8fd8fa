/*
 * Start blanks both labels and adds a callback to the enemy's health; the first hit stores the
 * start time, and Update then rewrites the labels from that time and the health values. Nothing
 * here clears started_, so one instance measures a single stretch of time.
 */
#include "game/devtools/probes/Test_Enemy.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "game/devtools/overlays/FixedText.h"
#include "game/enemies/health/Enemy_Health.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/IHealth.h"

void Test_Enemy::Start() {
  for (engine::TextLabel* text : {txtTime.get(), txtDmg.get()})
    if (text) text->SetText("");
  auto* health = gameObject().GetComponent<Enemy_Health>();
  if (!health) {
    engine::Log::Error("Test_Enemy: " + gameObject().name() + " has no enemy health to watch");
    return;
  }
  // The health's list can outlive this component, so the callback goes through a Ref and tests it
  // at each hit instead of capturing a bare this.
  health->hitCallback.push_back([self = engine::Ref<Test_Enemy>(this)] {
    if (Test_Enemy* meter = self.get()) meter->OnHit();
  });
}

void Test_Enemy::OnHit() {
  if (started_) return;
  started_ = true;
  startTime_ = world().time().time();
}

void Test_Enemy::Update() {
  if (!started_) return;
  const double elapsed = world().time().time() - startTime_;
  auto* alive = gameObject().GetComponent<IAlive>();
  auto* health = gameObject().GetComponent<IHealth>();
  // Leaving here does not clear the labels, so the last reading stays on them.
  if (elapsed >= timeToStop || !alive || !alive->IsAlive() || !health) return;
  if (txtTime) txtTime->SetText("TIME: " + devtools::FixedText(elapsed, 1) + " s");
  // Rounded as the platform rounds by default: a half goes to the even neighbour.
  const double damage = std::nearbyint(health->GetStartHealth() - health->GetCurrentHealth());
  if (txtDmg) txtDmg->SetText("DMG: " + devtools::GeneralText(damage));
}
