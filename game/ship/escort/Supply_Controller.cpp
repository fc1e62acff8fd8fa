/*
 * Drives the crate from one routine that starts on activation and calls Step until the crate is
 * collected. Step compares the planar distance with the radius, moves between the states kept in
 * isSupplying and isBreak, and updates circle, line and animation. Once the circle is full, the
 * end is handed to the rotation's callback, and Collected and Pool finish the crate.
 */
#include "game/ship/escort/Supply_Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/stage/datas/GP_Datas.h"

namespace Astrapod {

namespace {

float PlanarDistance(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

}  // namespace

void Supply_Controller::OnEnable() {
  // Crates are reused from the pool, so progress, flags and the ship's reference must start afresh
  // on each activation.
  player = nullptr;
  isBreak = isSupplying = isSuccess = false;
  supplyTime = 0;
  SetLine(kLineHidden, kLineHidden);
  StartRoutine(CheckSupply());
}

engine::Routine Supply_Controller::CheckSupply() {
  while (!isSuccess) {
    Step();
    co_await engine::WaitForSeconds{kStep};
  }
}

void Supply_Controller::Step() {
  // The step that finds the ship does nothing else, so contact counts from the next step on.
  if (!player) {
    player = GP_Datas::Instance().player;
    return;
  }
  const engine::Vector3 ship = player->position();
  const engine::Vector3 crate = transform().position();
  const bool inside = PlanarDistance(crate, ship) <= radius;
  const float now = static_cast<float>(engine::Time::time());
  if (isSupplying) {
    if (inside) {
      // Progress counts steps, not clock time: 2 s at 0.02 take about 100 steps, and longer in
      // real time when frames delay them.
      supplyTime += kStep;
      SetFill(supplyTime / timeGetSupply);
      if (supplyTime >= timeGetSupply) {
        isSuccess = true;
        Trigger("Done");
        if (rotateScript) {
          // The callback may come after the crate is gone, so it holds a checked reference.
          rotateScript->SetToAngle(0, [self = engine::Ref<Supply_Controller>(*this)] {
            if (self) self->Collected();
          });
        } else {
          Collected();
        }
      }
    } else {
      isBreak = true;
      isSupplying = false;
      breakTime = now + timeBreak;
      Trigger("PreBreak");
    }
  } else if (inside) {
    isSupplying = true;
    if (isBreak) {
      isBreak = false;
    } else {
      Trigger("Touch");
    }
  } else if (isBreak && now >= breakTime) {
    Trigger("Break");
    isBreak = isSupplying = false;
    supplyTime = 0;
    SetFill(0);
  }
  if (isSupplying || isBreak) {
    SetLine(ship, crate);
  } else {
    SetLine(kLineHidden, kLineHidden);
  }
}

void Supply_Controller::Collected() {
  const engine::Transform& spin = rotateScript ? rotateScript->transform() : transform();
  if (engine::GameObject* burst = PoolingManager::GetObject(kPoolBurst, spin)) {
    // A crate scaled 1.5 with a spinning part scaled 2 gives a burst scaled 3.
    const float s = transform().localScale().x * spin.localScale().x;
    burst->transform().SetLocalScale({s, s, 1});
    burst->SetActive(true);
  }
  Pool();
}

void Supply_Controller::Pool() {
  PoolingManager::PoolObject(&gameObject());
  EventDispatcherExtension::PostEvent(*this, EventID::OnPoolEnemy, &gameObject());
  EventDispatcherExtension::PostEvent(*this, EventID::GetSupply);
}

void Supply_Controller::SetFill(float fraction) {
  if (circleLoader) circleLoader->material().SetFloat(engine::Material::kFillPercentage, fraction);
}

void Supply_Controller::Trigger(const char* name) {
  if (anim) anim->SetTrigger(name);
}

void Supply_Controller::SetLine(engine::Vector3 ship, engine::Vector3 crate) {
  if (!lineRenderer) return;
  lineRenderer->SetPosition(0, ship);
  lineRenderer->SetPosition(1, crate);
}

}  // namespace Astrapod
