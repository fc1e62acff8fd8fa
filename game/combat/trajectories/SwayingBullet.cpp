/*
 * The base point is kept apart from the visible position: each frame advances the base and places
 * the bullet at a sine offset from it, so the sway never feeds back into the line of flight.
 */
#include "game/combat/trajectories/SwayingBullet.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/pool/PoolingManager.h"

void SwayingBullet::OnSetBullet() {
  SingleHitBullet::OnSetBullet();
  CaptureLine();
  lifeTime = 0;
}

void SwayingBullet::CaptureLine() {
  pos = transform().position();
  axis = transform().right();
}

void SwayingBullet::Update() {
  if (collided) return;
  const float dt = engine::Time::deltaTime();
  lifeTime += dt;
  pos += transform().up() * (dt * MoveSpeed);
  // At 10 radians per second the first peak comes after about 0.16 s.
  const float d = std::sin(lifeTime * frequency) * magnitude;
  transform().SetPosition(Mirrored() ? pos - axis * d : pos + axis * d);
}

void SwayingBullet::DestroyedEffect(engine::GameObject* fxParent, engine::Vector3 fxPosition) {
  engine::GameObject* fx = PoolingManager::GetObject(fxDestroyIndex, fxPosition);
  if (!fx) return;
  // Attached before activation, so the effect already belongs to the target when it appears.
  if (fxParent) fx->transform().SetParent(&fxParent->transform(), true);
  fx->SetActive(true);
}
