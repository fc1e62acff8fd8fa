/*
 * Seats a pooled turret at `point` on enabling and forgets it through its die callback.
 */
#include "game/combat/guns/GetGunChild.h"

#include "engine/core/GameObject.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/PoolingManager.h"

// The turret may outlive this component, so its die callback checks a handle before emptying
// `gun`.
void GetGunChild::OnEnable() {
  if (gun) return;
  engine::GameObject* turret = PoolingManager::GetObject(idChild);
  if (!turret) return;
  turret->transform().SetParent(point.get());
  turret->transform().SetLocalPosition({0, 0, 0});
  turret->SetActive(true);
  gun = turret;
  if (auto* alive = turret->GetComponent<IAlive>()) {
    engine::Ref<GetGunChild> self(this);
    alive->SetDieCallback([self](engine::GameObject&) {
      if (self) self->gun = nullptr;
    });
  }
}
