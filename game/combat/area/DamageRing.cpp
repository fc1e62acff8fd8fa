/*
 * Sets a ring up afresh on each enabling and turns trigger contact into damage. The derived rings
 * call GrowBy from LateUpdate and ReturnToPool once scaleValue equals endScale.
 */
#include "game/combat/area/DamageRing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/LayerTest.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/ui/effects/Rotate.h"

void DamageRing::OnEnable() {
  // Scaled once for the whole life; a change to damage counts from the next enabling.
  damager = Damager(Enemy_Get_Datas::GetDamagePowered(damage));
  engine::Random& random = engine::Random::Global();
  transform().SetEulerAngles({0, 0, random.Range(minAngle, maxAngle)});
  if (rotateScript) rotateScript->SetSpeed(random.Range(0, 2) == 0 ? 1.f : -1.f);
  scaleValue = startScale;
  ApplyScale();
}

void DamageRing::OnTriggerStay2D(engine::Collider2D& other) {
  if (!IsInLayerMask(other.gameObject(), layerMask)) return;
  Obj_Collider::Damage(&other.gameObject(), damager);
}

void DamageRing::GrowBy(float step) {
  // MoveTowards stops exactly on endScale, never past it, so the derived rings can compare the two
  // floats for equality.
  scaleValue = engine::Mathf::MoveTowards(scaleValue, endScale, step);
  ApplyScale();
}

void DamageRing::ApplyScale() { transform().SetLocalScale({scaleValue, scaleValue, scaleVector.z}); }

void DamageRing::ReturnToPool() { PoolingManager::PoolObject(&gameObject()); }
