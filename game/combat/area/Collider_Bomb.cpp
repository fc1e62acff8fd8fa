#include "game/combat/area/Collider_Bomb.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/combat/core/IBullet.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/field/PlayField.h"
#include "game/enemies/data/Enemy_Get_Datas.h"
#include "game/foundation/pool/PoolingManager.h"

void Collider_Bomb::Start() { bltDamager = Damager(Enemy_Get_Datas::GetDamagePowered(bltDamage)); }

void Collider_Bomb::OnEnable() { attack = false; }

void Collider_Bomb::Update() {
  const float x = transform().position().x;
  if (attack || std::abs(x) <= combat::kFieldHalfWidth) return;
  attack = true;
  FireFan(x > 0 ? 1.f : -1.f);
}

// From the right edge the fan starts at 90 (flying left), from the left edge at 180 (down).
void Collider_Bomb::FireFan(float side) {
  const float firstAngle = side > 0 ? 90.f : 180.f;
  const engine::Ref<Collider_Bomb> self(this);  // the fan may outlive the bomb
  for (int a = 0; a < kFanSize; ++a) {
    engine::GameObject* shot = PoolingManager::GetObject(idFragment);
    if (!shot) return;
    const float angle = firstAngle + kFanStep * static_cast<float>(a);
    shot->transform().SetPosition(transform().position());
    shot->transform().SetEulerAngles({0, 0, angle});
    if (auto* bullet = shot->GetComponent<IBullet>())
      bullet->SetBullet(
          BulletForceType::Enemy, nullptr, targetLayer, bltChildSpeed, bltChildLifetime, angle,
          [self](engine::GameObject* o, engine::Vector3 p) {
            if (self) self->OnBulletNormalCollided(o, p);
          },
          [self](engine::GameObject* o, engine::Vector3 p) {
            if (self) self->OnBulletNormalDestroyed(o, p);
          }, false);
    shot->SetActive(true);
  }
}

void Collider_Bomb::OnBulletNormalDestroyed(engine::GameObject* /*obj*/, engine::Vector3 pos) {
  if (idFxDestroy == -1) return;
  if (engine::GameObject* fx = PoolingManager::GetObject(idFxDestroy, pos)) fx->SetActive(true);
}

void Collider_Bomb::OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 /*pos*/) {
  Obj_Collider::Damage(obj, bltDamager);
}
